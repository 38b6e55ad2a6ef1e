#pragma once

// Owner of the program's HTTP machinery: a pool of access managers for https addresses and one for
// everything else, the process-wide transfer-failure counter that shrinks the secure pool while
// transfers keep failing, pre-connecting to the update host, and the single request for the CDN's
// information record.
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

class QNetworkAccessManager;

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

signals:
    void onCDNInfoFinished(QString sCDNServerInfo);
    void tlsErrorsReported(QString descriptions);

private slots:
    void onSslErrors(QList<QSslError> errors);
    void onFinishedCDNInfo();
    void onError(QNetworkReply::NetworkError eError);

private:
    qint64 millisecondsSinceLastFailure() const;
    void releaseCdnReply();
    void failCdnRequest();
    void resetManagers(const QList<QNetworkAccessManager*>& pool);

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
};

// "Server(Server IP),City,Country" from a CDN information record; empty fields stay empty.
QString FormatCdnInfo(const QString& json);
