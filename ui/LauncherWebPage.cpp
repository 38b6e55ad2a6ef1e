/*
 * A page made by createWindow() exists only to catch the first navigation of the requested window.
 * It reports that address through the opener's linkClicked() and then deletes itself. The main
 * page reports each main-frame link click and refuses it. It also flags the refusal so
 * onLoadFinished() can swallow the failed load that follows.
 */
#include "ui/LauncherWebPage.h"

LauncherWebPage::LauncherWebPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent)
{
    connect(this, &QWebEnginePage::loadFinished, this, &LauncherWebPage::onLoadFinished);
}

LauncherWebPage::LauncherWebPage(QWebEngineProfile* profile, LauncherWebPage* opener)
    : QWebEnginePage(profile, opener), m_windowRequest(true)
{
    // A signal-to-signal connection, so whoever listens on the opener also hears the window page's
    // address.
    connect(this, &LauncherWebPage::linkClicked, opener, &LauncherWebPage::linkClicked);
}

bool LauncherWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    if (m_windowRequest) {
        emit linkClicked(url);
        // deleteLater() postpones deletion to the event loop, so the object still exists while
        // this handler returns false.
        deleteLater();
        return false;
    }
    // Only link clicks in the main frame are refused; loads, reloads, redirects, history and frame
    // navigation return true.
    if (type != NavigationTypeLinkClicked || !isMainFrame)
        return true;
    m_refusedNavigation = true;
    emit linkClicked(url);
    return false;
}

QWebEnginePage* LauncherWebPage::createWindow(WebWindowType)
{
    return new LauncherWebPage(profile(), this);
}

void LauncherWebPage::onLoadFinished(bool ok)
{
    // The engine ends a refused navigation with a failed load of its own; the page shown is untouched.
    const bool refused = m_refusedNavigation;
    m_refusedNavigation = false;
    // Only a failed load right after a refusal is swallowed. The flag is cleared either way, so a
    // later genuine failure is still reported.
    if (refused && !ok)
        return;
    emit pageLoadFinished(ok);
}
