#pragma once

// The news page of the launcher window. Links the player follows on it are not loaded by the page
// itself: every link of the main frame, and every window a link or a script asks for (target="_blank",
// window.open), is reported by linkClicked() and refused, so the window decides where it goes (LinkPolicy:
// inside the view, the system browser, or nowhere). Loads the window asks for itself (load(), reload,
// redirects, history) and navigation inside frames go ahead as usual.
//
// pageLoadFinished() is loadFinished() without the failed load the engine reports for every navigation
// the page refused: the page on screen stays as it was then. Main thread only.

#include <QUrl>
#include <QWebEnginePage>

class LauncherWebPage : public QWebEnginePage
{
    Q_OBJECT
public:
    explicit LauncherWebPage(QWebEngineProfile* profile, QObject* parent = nullptr);

signals:
    void linkClicked(const QUrl& url);
    void pageLoadFinished(bool ok);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;

private:
    // A page for one requested window: reports its first address through the page that asked and goes.
    LauncherWebPage(QWebEngineProfile* profile, LauncherWebPage* opener);
    void onLoadFinished(bool ok);

    bool m_windowRequest = false;
    bool m_refusedNavigation = false;
};
