// The news page of the launcher window: loading and reloading, links and authentication.

#include "ui/MainDialog.h"

#include "log/Logger.h"
#include "ui/LauncherWebPage.h"
#include "ui/LinkPolicy.h"
#include "ui/ElidingLabel.h"
#include "ui/MainDialogUi.h"
#include "ui/VardenWebView.h"
#include "update/ServerSelection.h"
#include "update/UpdateFlow.h"

#include <QAuthenticator>
#include <QLabel>
#include <QScreen>
#include <QSplashScreen>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>

namespace {

// The page's own credentials for the news sites of our environments.
const char* const kNewsUser = "varden";
const char* const kNewsPassword = "Qm4TzL8wRp2VhK6sNd3J";

} // namespace

void MainDialog::setupWebPage()
{
    QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
    profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    auto* page = new LauncherWebPage(profile, m_ui->webView);
    m_page = page;
    connect(page, &LauncherWebPage::pageLoadFinished, this, &MainDialog::onWebpageLoaded);
    connect(m_page, &QWebEnginePage::linkHovered, this, &MainDialog::onLinkHovered);
    connect(m_page, &QWebEnginePage::authenticationRequired, this, &MainDialog::onAuthenticationRequired);
    connect(page, &LauncherWebPage::linkClicked, this, &MainDialog::onLinkClicked);
    m_ui->webView->setPage(m_page);
    m_page->setBackgroundColor(QColor(19, 19, 19));
    m_ui->webView->setStyleSheet(QStringLiteral("background:transparent"));
}

QStringList MainDialog::ownNewsBases() const
{
    return {m_selection->launcherBase(), m_selection->newsboxBase()};
}

void MainDialog::onWebpageLoaded(bool success)
{
    if (m_reloadTimer)
        m_reloadTimer->stop();
    if (m_startupPhase) {
        MoveToMiddleOfCurrentScreen();
        show();
        m_startupTimer->disconnect(this);
        m_startupTimer->stop();
        if (m_splash)
            m_splash->close();
        m_startupPhase = false;
        m_flow->BeginStartup();
    }
    m_pageFailed = !success;
    m_ui->webView->setVisible(success);
    m_ui->webError->setVisible(!success && m_manifestFailed);
    if (!m_reloadTimer) {
        m_reloadTimer = new QTimer(this);
        connect(m_reloadTimer, &QTimer::timeout, this, &MainDialog::onReloadWebsite);
    }
    if (!success) {
        LOG_ERROR() << m_ui->webView->url().toString() + QStringLiteral(" could not be loaded");
        const QUrl newsPage = m_selection->NewsPageUrl(m_languageCode);
        if (m_ui->webView->url() != newsPage)
            m_ui->webView->load(newsPage);
        else
            m_reloadTimer->start(5000);
        return;
    }
    update();
    m_reloadTimer->start(300000);
}

void MainDialog::onReloadWebsite()
{
    m_ui->webView->reload();
}

void MainDialog::onStartupTimeout()
{
    MoveToMiddleOfCurrentScreen();
    show();
}

void MainDialog::onLinkHovered(const QString& link)
{
    m_hoveredLink = link;
}

// A link followed on the page: links below our own news bases load in the view, other web links open in
// the system browser, anything else (scripts, files, custom schemes) is ignored. A drag of the window that
// began on a link ends on it too: that is no click.
void MainDialog::onLinkClicked(const QUrl& url)
{
    if (m_ui->webView->takeReleaseEndedDrag()) {
        LOG_DEBUG() << "Link after a drag not opened: " << url.toString();
        return;
    }
    switch (LinkPolicy::decide(url, ownNewsBases())) {
    case LinkPolicy::Action::StayInView:
        m_ui->webView->load(url);
        break;
    case LinkPolicy::Action::OpenExternally:
        openUrl(url);
        break;
    case LinkPolicy::Action::Ignore:
        LOG_WARN() << "Ignored link " << url.toString();
        break;
    }
}

void MainDialog::onAuthenticationRequired(const QUrl& requestUrl, QAuthenticator* auth)
{
    LOG_DEBUG() << "Authentication required for " << requestUrl;
    // Only our own environments' hosts get the credentials, whatever else the address contains.
    if (!IsOwnEnvironmentHost(requestUrl, m_selection->environments()))
        return;
    auth->setUser(QLatin1String(kNewsUser));
    auth->setPassword(QLatin1String(kNewsPassword));
}
