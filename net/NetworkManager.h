#pragma once

// Owner of the program's HTTP machinery: a pool of access managers for https addresses and one for
// everything else, the process-wide transfer-failure counter that shrinks the secure pool while
// transfers keep failing, pre-connecting to the update host, and the single request for the CDN's
// information record.
//
// Every transfer takes a request slot (acquireSlot) before it sends: at most MaxRequestsPerOrigin requests per
// access manager and origin are in flight, the rest wait in our own first-in-first-out line (see
// ConnectionSlots), because the toolkit fails every request of its own queue when one connection fails.
// Clearing an access manager's cache ends the toolkit's transfer thread of that manager, so preconnect and
// abortCDNInfo leave managers alone while a transfer of ours runs on them.
//
// Lives on the main thread. Only the failure counter is touched from other threads (atomically).
// The clock is injectable so the quiet-time rules can be tested without real waits.

#include <QAtomicInt>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QSslError>
#include <QUrl>

#include <functional>

class ConnectionSlots;
class QNetworkAccessManager;
class QTimer;

class NetworkManager : public QObject
{
    Q_OBJECT
public:
    using Clock = std::function<qint64()>; // milliseconds on a monotonic scale

    explicit NetworkManager(QObject* parent = nullptr, QUrl cdnInfoUrl = defaultCdnInfoUrl(), Clock clock = Clock());
    ~NetworkManager() override;

    static QUrl defaultCdnInfoUrl();

    void init(int secureCount, int plainCount);
    QNetworkAccessManager* nextSecureManager();
    QNetworkAccessManager* nextPlainManager();

    static int failureCount();
    void reportFailure();
    // A download met TLS handshake errors it will not retry: tlsErrorsReported tells the window.
    void reportTlsErrors(const QString& descriptions) { emit tlsErrorsReported(descriptions); }
    bool failureNoticed() const { return m_failureNoticed; }
    void clearFailureNoticed() { m_failureNoticed = false; }
    int effectiveSecureSize() const { return m_effectiveSecureSize; }

    void preconnect(const QString& address);
    void requestCDNInfo();
    void abortCDNInfo(bool keepPlainPool);
    void shutdown();

    // The CDN information request fails (empty answer) when it has not finished within this time.
    void setCdnInfoTimeout(int milliseconds) { m_cdnInfoTimeoutMs = milliseconds; }
    int cdnInfoTimeout() const { return m_cdnInfoTimeoutMs; }

    // The toolkit's connection count per host: the most requests of one manager and origin in flight.
    static constexpr int MaxRequestsPerOrigin = 6;
    // Takes a request slot of manager for url's origin, see ConnectionSlots::acquire: when *granted is set
    // the caller may send at once, otherwise onGranted runs (on the event loop) once it may. The returned
    // ticket is given back with releaseSlot when the reply is gone, or to leave the line.
    quint64 acquireSlot(QNetworkAccessManager* manager, const QUrl& url, std::function<void()> onGranted,
                        bool* granted);
    void releaseSlot(quint64 ticket);
    int requestsInFlight(QNetworkAccessManager* manager, const QUrl& url) const;
    int requestsWaiting(QNetworkAccessManager* manager, const QUrl& url) const;

    // A transfer got an answer (any HTTP status) from the origin ("scheme://host:port") of url: transfers
    // waiting out a back-off for that origin may try again at once.
    void noteOriginAnswered(const QUrl& url);

signals:
    void onCDNInfoFinished(QString sCDNServerInfo);
    void originAnswered(QString origin);
    void tlsErrorsReported(QString descriptions);

private slots:
    void onSslErrors(QList<QSslError> errors);
    void onFinishedCDNInfo();
    void onError(QNetworkReply::NetworkError eError);

private:
    qint64 millisecondsSinceLastFailure() const;
    void releaseCdnReply();
    void failCdnRequest(bool stopReply);
    void resetManagers(const QList<QNetworkAccessManager*>& pool);
    bool managerIsBusy(QNetworkAccessManager* manager) const;

    static QAtomicInt s_failureCount;

    QList<QNetworkAccessManager*> m_securePool;
    QList<QNetworkAccessManager*> m_plainPool;
    int m_secureCursor = 0;
    int m_plainCursor = 0;
    Clock m_clock;
    qint64 m_lastFailureAt = 0;
    QNetworkReply* m_cdnReply = nullptr;
    bool m_failureNoticed = false;
    int m_effectiveSecureSize = 50;
    QUrl m_cdnInfoUrl;
    ConnectionSlots* m_slots;
    QTimer* m_cdnTimer;
    int m_cdnInfoTimeoutMs = 15000;
};

// "Server(Server IP),City,Country" from a CDN information record; empty fields stay empty.
QString FormatCdnInfo(const QString& json);
