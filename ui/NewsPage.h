#pragma once

// The news page of the launcher window: the web page in the window's view, its loads and timed reloads, the
// links followed on it and the credentials of our own news sites, and the "no connection" hint shown in its
// place while both the page and the update manifest failed.
//
// The reload timer exists from the first finished load on; until then pausing or restarting reloads does
// nothing.

#include <QObject>
#include <QUrl>

#include <functional>

class ElidingLabel;
class QAuthenticator;
class QTimer;
class QWebEnginePage;
class ServerSelection;
class VardenWebView;

class NewsPage : public QObject
{
    Q_OBJECT
public:
    // A news page that failed to load is loaded again this soon.
    static constexpr int RetryMs = 5000;
    // A loaded news page is reloaded this often.
    static constexpr int RefreshMs = 300000;
    // After an environment switch the next reload waits this long.
    static constexpr int AfterSwitchMs = 180000;
    // After the CDN information of a failed download arrived the next reload waits this long.
    static constexpr int AfterDiagnosticsMs = 60000;

    // languageCode: the window's current language, which picks the page's address.
    NewsPage(VardenWebView* view, ElidingLabel* noConnectionHint, ServerSelection& selection,
             std::function<QString()> languageCode, QObject* parent);

    QWebEnginePage* page() const { return m_page; }
    // Loads the current environment's news page in the current language.
    void loadNews();
    // Loads it only when the last load failed (a manifest arrived: the connection is back).
    void loadNewsIfFailed();
    // The manifest download failed (true) or a new pass starts (false).
    void setManifestFailed(bool failed);
    // No reload while the player edits the settings; resume starts the timer again with its last interval.
    void pauseReloads();
    void resumeReloads();
    // The next reload comes intervalMs from now.
    void restartReloads(int intervalMs);

signals:
    // A load finished, before the page reacts to it (retry, reload timer).
    void loadFinished(bool success);
    // A web link the page does not show itself: the window opens it in the system browser.
    void externalLinkClicked(const QUrl& url);

private slots:
    void onLoadFinished(bool success);
    void onLinkClicked(const QUrl& url);
    void onAuthenticationRequired(const QUrl& requestUrl, QAuthenticator* auth);

private:
    QUrl newsUrl() const;

    VardenWebView* m_view;
    ElidingLabel* m_noConnectionHint;
    ServerSelection& m_selection;
    std::function<QString()> m_languageCode;
    QWebEnginePage* m_page = nullptr;
    QTimer* m_reloadTimer = nullptr;
    bool m_pageFailed = false;
    bool m_manifestFailed = false;
};
