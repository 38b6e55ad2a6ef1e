#include "ui/NewsPage.h"

#include "log/Logger.h"
#include "ui/ElidingLabel.h"
#include "ui/LauncherWebPage.h"
#include "ui/LinkPolicy.h"
#include "ui/VardenWebView.h"
#include "ui/WindowRules.h"
#include "update/ServerSelection.h"

#include <QAuthenticator>
#include <QTimer>
#include <QWebEngineProfile>

namespace {

// The page's own credentials for the news sites of our environments.
const char* const kNewsUser = "varden";
const char* const kNewsPassword = "Qm4TzL8wRp2VhK6sNd3J";

} // namespace

NewsPage::NewsPage(VardenWebView* view, ElidingLabel* noConnectionHint, ServerSelection& selection,
                   std::function<QString()> languageCode, QObject* parent)
    : QObject(parent), m_view(view), m_noConnectionHint(noConnectionHint), m_selection(selection),
      m_languageCode(std::move(languageCode))
{
    QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
    profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    auto* page = new LauncherWebPage(profile, m_view);
    m_page = page;
    connect(page, &LauncherWebPage::pageLoadFinished, this, &NewsPage::onLoadFinished);
    connect(m_page, &QWebEnginePage::authenticationRequired, this, &NewsPage::onAuthenticationRequired);
    connect(page, &LauncherWebPage::linkClicked, this, &NewsPage::onLinkClicked);
    m_view->setPage(m_page);
    m_page->setBackgroundColor(QColor(19, 19, 19));
    m_view->setStyleSheet(QStringLiteral("background:transparent"));
}

QUrl NewsPage::newsUrl() const
{
    return m_selection.NewsPageUrl(m_languageCode());
}

void NewsPage::loadNews()
{
    m_view->load(newsUrl());
}

void NewsPage::loadNewsIfFailed()
{
    if (m_pageFailed)
        loadNews();
}

void NewsPage::setManifestFailed(bool failed)
{
    m_manifestFailed = failed;
    m_noConnectionHint->setVisible(failed && m_pageFailed);
}

void NewsPage::pauseReloads()
{
    if (m_reloadTimer)
        m_reloadTimer->stop();
}

void NewsPage::resumeReloads()
{
    if (m_reloadTimer)
        m_reloadTimer->start();
}

void NewsPage::restartReloads(int intervalMs)
{
    if (!m_reloadTimer)
        return;
    m_reloadTimer->stop();
    m_reloadTimer->start(intervalMs);
}

void NewsPage::onLoadFinished(bool success)
{
    if (m_reloadTimer)
        m_reloadTimer->stop();
    emit loadFinished(success);
    m_pageFailed = !success;
    m_view->setVisible(success);
    m_noConnectionHint->setVisible(!success && m_manifestFailed);
    if (!m_reloadTimer) {
        m_reloadTimer = new QTimer(this);
        connect(m_reloadTimer, &QTimer::timeout, m_view, &VardenWebView::reload);
    }
    if (!success) {
        LOG_ERROR() << m_view->url().toString() + QStringLiteral(" could not be loaded");
        const QUrl newsPage = newsUrl();
        if (m_view->url() != newsPage)
            m_view->load(newsPage);
        else
            m_reloadTimer->start(RetryMs);
        return;
    }
    m_reloadTimer->start(RefreshMs);
}

// A link followed on the page: links below our own news bases load in the view, other web links open in
// the system browser, anything else (scripts, files, custom schemes) is ignored. A drag of the window that
// began on a link ends on it too: that is no click.
void NewsPage::onLinkClicked(const QUrl& url)
{
    if (m_view->takeReleaseEndedDrag()) {
        LOG_DEBUG() << "Link after a drag not opened: " << url.toString();
        return;
    }
    switch (LinkPolicy::decide(url, {m_selection.launcherBase(), m_selection.newsboxBase()})) {
    case LinkPolicy::Action::StayInView:
        m_view->load(url);
        break;
    case LinkPolicy::Action::OpenExternally:
        emit externalLinkClicked(url);
        break;
    case LinkPolicy::Action::Ignore:
        LOG_WARN() << "Ignored link " << url.toString();
        break;
    }
}

void NewsPage::onAuthenticationRequired(const QUrl& requestUrl, QAuthenticator* auth)
{
    LOG_DEBUG() << "Authentication required for " << requestUrl;
    // Only our own environments' hosts get the credentials, whatever else the address contains.
    if (!IsOwnEnvironmentHost(requestUrl, m_selection.environments()))
        return;
    auth->setUser(QLatin1String(kNewsUser));
    auth->setPassword(QLatin1String(kNewsPassword));
}
