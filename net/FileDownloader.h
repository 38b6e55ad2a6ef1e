#pragma once

// Fetches one remote file over HTTP(S) into one local file.
//
// Resumes a partial local file with a Range request (and restarts from zero when the server does not
// honour it), checks HTTPS certificates against SHA-256 fingerprints and an expected Organization,
// carries a TLS session ticket from one transfer to the next, restarts a stalled or failed transfer
// up to maxRetries times and optionally checks the final size.
//
// One object serves one URL and one local path; the owner creates a new object per file and deletes
// it (after Abort() when a transfer may still run). Main thread only; all reporting is by signals,
// never synchronously from the constructor. Only bodies of 200/206 responses reach the local file.
// bytesWritten reports every chunk written, and takes back the written total (negative figure) when a
// transfer is restarted, so a consumer summing it always ends with the file's size.

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QSslError>
#include <QStringList>
#include <QUrl>

class NetworkManager;
class QNetworkAccessManager;
class QTimer;

class FileDownloader : public QObject
{
    Q_OBJECT
public:
    FileDownloader(NetworkManager* networkManager, const QByteArray& sessionTicket, QUrl url, QString localFilePath,
                   int timeoutSeconds, QObject* parent = nullptr);
    ~FileDownloader() override;

    void Download();
    void Abort();
    bool IsDownloading() const { return m_downloading; }
    void SetSslCheck(const QString& organization, const QStringList& fingerprints);
    void SetExpectedSize(qint64 size) { m_expectedSize = size; }
    QByteArray SessionTicket() const { return m_sessionTicket; }
    QUrl Url() const { return m_url; }
    QString LocalFilePath() const { return m_localFilePath; }
    bool IsSslOk() const { return !m_tlsChecks || m_certificateAccepted; }
    QDateTime LastModified() const;
    QString SpeedText() const;

    static QString FormatSize(qint64 bytes);
    static QString FormatSpeed(qint64 bytesPerSecond);

    int maxRetries = 20;

signals:
    void downloaded(FileDownloader* pFileDownloader);
    void error(QNetworkReply* pReply, QNetworkReply::NetworkError eError, QString sOptionalError);
    void sslError(QString sError);
    void progress(qint64 bytesReceived, qint64 bytesTotal, qint64 bytesPerSecond);
    void bytesWritten(qint64 bytesReceived, qint64 bytesPerSecond);

private slots:
    void onSslErrors(QList<QSslError> errors);
    void onReadyRead();
    void onFinished();
    void onTimeout();
    void onWatchdog();
    void onError(QNetworkReply::NetworkError eError);
    void onProgress(qint64 bytesReceived, qint64 bytesTotal);

private:
    QNetworkAccessManager* prepareRequest();
    void applySessionTicket(QSslConfiguration& configuration);
    bool openLocalFile();
    void Send(QNetworkAccessManager* manager);
    void onReply();
    bool checkCertificate(const QSslCertificate& certificate);
    bool CheckPartialResponse();
    void writeAvailableData();
    bool TryRetry(QNetworkReply::NetworkError eError);
    void StopTransfer();
    void CancelReply();
    static void abortReply(QNetworkReply* reply);
    void armWatchdog();
    void stopWatchdog();
    void failWithInternalError(const QString& reason);
    bool responseIsUsable() const;
    bool endedEarly(qint64 fileSize);
    qint64 elapsedMilliseconds() const;
    QString lastUrlSections() const;
    void LogCertificateInfos(const QSslCertificate& certificate);
    void LogHeaderList();

    NetworkManager* m_networkManager;
    QNetworkAccessManager* m_accessManager = nullptr;
    QTimer* m_timeoutTimer = nullptr;
    QByteArray m_sessionTicket;
    qint64 m_reportedProgress = 0;
    qint64 m_reportedWritten = 0;
    qint64 m_lastReceived = 0;
    QElapsedTimer m_startTime;
    QElapsedTimer m_lastActivity;
    QUrl m_url;
    QString m_localFilePath;
    QNetworkRequest m_request;
    QPointer<QNetworkReply> m_reply;
    QFile* m_file = nullptr;
    qint64 m_resumeOffset = 0;
    qint64 m_bytesPerSecond = 0;
    bool m_tlsChecks = false;
    bool m_certificateAccepted = false;
    QString m_expectedOrganization;
    QStringList m_trustedFingerprints;
    int m_retryCount = 0;
    bool m_retrying = false;
    bool m_downloading = false;
    qint64 m_expectedSize = 0;
    bool m_checkRangePending = false;
    bool m_rangeNotSatisfiable = false;
    int m_timeoutSeconds;
    bool m_dataWasFlowing = false;
    bool m_plainResponseLogged = false;
    // Last-Modified of the finished transfer, kept when its reply is released.
    QDateTime m_lastModified;
};
