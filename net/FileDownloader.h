#pragma once

// Fetches one remote file over HTTP(S) into one local file.
//
// Resumes a partial local file with a Range request (If-Range with the validator of an earlier answer of
// this transfer) and checks every partial answer's Content-Range; an answer that does not fit restarts the
// file from zero. HTTPS certificates are checked against SHA-256 fingerprints and an expected Organization
// as soon as the handshake is done, before the request (which carries the User-Agent password) is sent.
// A TLS session ticket is carried from one transfer to the next. Redirects are followed within the same
// scheme or from http to https, at most five hops, and never to another origin while pins are set.
//
// Failed attempts are retried on a timer with exponential back-off and full jitter (TransferPolicy), honouring
// Retry-After, within maxRetries counted retries and the policy's time budget. An attempt that failed at the
// connection without an HTTP status and without a byte does not count against maxRetries. A body cut while
// data was flowing resumes where it stopped. Silence for timeoutSeconds, or fewer bytes than the policy's
// minimum rate, is a stall: it is retried and reported to the network manager as a failure.
// Statuses 408, 429 and 5xx are retried; every other answer that is not the file (3xx not followed, 204,
// 304, 4xx) ends the transfer with error at once and never reaches the local file. TLS handshake errors and
// a rejected certificate end it with sslError at once; a failed or short write to the local file with error.
//
// Every Download() ends in exactly one of downloaded, error or sslError (unless Abort() comes first), and
// failureCause() tells the owner why it failed without reading texts. Download() never emits anything
// before it returns, so owners may call it while holding locks.
//
// Each attempt takes a request slot from the network manager first (at most six requests per access
// manager and origin are in flight; the others wait in line), so the toolkit never queues a request.
//
// With a memory target the body goes to a shared buffer instead of the local file (nothing is written to disk;
// restarts and resumes work alike, the expected size caps the buffer).
//
// One object serves one URL and one local path; the owner creates a new object per file and deletes
// it (after Abort() when a transfer may still run). Main thread only. bytesWritten reports every chunk
// written, and takes back the written total (negative figure) when a transfer is restarted, so a consumer
// summing it always ends with the file's size.

#include "net/TransferPolicy.h"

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

#include <functional>
#include <memory>

#include "net/NetworkManager.h"

class QNetworkAccessManager;
class QTimer;

class FileDownloader : public QObject
{
    Q_OBJECT
public:
    enum class FailureCause
    {
        None,
        Network,     // connection failures, stalls, cuts and wrong sizes, after the retries
        HttpStatus,  // an answer that is not the file, or a redirect that is not followed
        Certificate, // TLS handshake errors or a rejected certificate (reported with sslError)
        LocalWrite,  // the local file could not be opened or written
        NoSpace,     // the local file could not be written because its volume is full
        Cancelled    // Abort(), or the transfer was cancelled from outside
    };
    Q_ENUM(FailureCause)

    // How one chunk reached the local file. written is the number of bytes written; noSpace tells that the
    // volume is full.
    struct WriteOutcome
    {
        qint64 written = 0;
        bool noSpace = false;
        QString error;
    };
    using ChunkWriter = std::function<WriteOutcome(QFile& file, const QByteArray& data)>;

    FileDownloader(NetworkManager* networkManager, const QByteArray& sessionTicket, QUrl url, QString localFilePath,
                   int timeoutSeconds, QObject* parent = nullptr);
    ~FileDownloader() override;

    void Download();
    void Abort();
    bool IsDownloading() const { return m_downloading; }
    void SetSslCheck(const QString& organization, const QStringList& fingerprints);
    void SetExpectedSize(qint64 size) { m_expectedSize = size; }
    // Keeps the body in buffer (shared with the owner, who reads it after downloaded) instead of writing the
    // local file. Needs an expected size: a body that would grow past it ends the transfer at once as a wrong
    // size, so the buffer never holds more.
    void SetMemoryTarget(std::shared_ptr<QByteArray> buffer) { m_memory = std::move(buffer); }
    QByteArray SessionTicket() const { return m_sessionTicket; }
    QUrl Url() const { return m_url; }
    QString LocalFilePath() const { return m_localFilePath; }
    bool IsSslOk() const { return !m_tlsChecks || m_certificateAccepted; }
    QDateTime LastModified() const;
    QString SpeedText() const;

    // Why the transfer failed; set before error or sslError is emitted, None while it runs or after success.
    FailureCause failureCause() const { return m_failureCause; }
    // Requests sent since the last Download() (redirects and retries included).
    int attemptCount() const { return m_attemptCount; }

    // The policy of downloaders created from now on (process-wide, main thread), and of this one.
    static void setDefaultPolicy(const TransferPolicy& policy);
    static TransferPolicy defaultPolicy();
    void setPolicy(const TransferPolicy& policy) { m_policy = policy; }
    const TransferPolicy& policy() const { return m_policy; }
    // Replaces how chunks are written to the local file (tests simulate failing or full disks with it).
    void setChunkWriter(ChunkWriter writer);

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
    void onEncrypted();
    void onMetaData();
    void onReadyRead();
    void onFinished();
    void onTimeout();
    void onWatchdog();
    void onProgress(qint64 bytesReceived, qint64 bytesTotal);

private:
    enum class BodyUse
    {
        Pending, // no status yet
        Write,   // the file's bytes: written to the local file
        Discard, // not the file: read and dropped, decided on when the reply finishes
        Restart  // a partial answer that does not fit: the file starts again from zero
    };

    // A failed attempt: retried when the rules allow it, else reported with error, text and cause.
    struct Failure
    {
        Failure(QNetworkReply::NetworkError error, QString text, FailureCause cause = FailureCause::Network,
                bool counted = true, qint64 retryAfterMs = -1, QString failureText = QString())
            : error(error), text(std::move(text)), cause(cause), counted(counted), retryAfterMs(retryAfterMs),
              failureText(std::move(failureText))
        {
        }
        QNetworkReply::NetworkError error;
        QString text;
        FailureCause cause;
        bool counted;        // uses up one of maxRetries
        qint64 retryAfterMs; // the server's Retry-After, -1 for none
        QString failureText; // set on the reply for ReplyErrorText
    };

    // Attempts (FileDownloader.cpp).
    void startTransfer(quint64 generation);
    void startAttempt();
    bool openLocalFile();
    void prepareRequest(const QUrl& url);
    void addRangeHeaders();
    void applySessionTicket(QSslConfiguration& configuration);
    void requestSlot();
    void send(QNetworkAccessManager* manager, quint64 generation);
    void runQueued(void (FileDownloader::*step)());
    void failAttempt(const Failure& failure);
    bool retryAllowed(const Failure& failure, int* delayMs);
    void restartFromZero(const QString& reason);
    void followRedirect(const QUrl& target);
    void finishWithError(const Failure& failure);
    void finishWithSslError(const QString& text);
    void finishDownloaded();
    void StopTransfer();
    QNetworkReply* takeReply(bool stop);
    void releaseSlotTicket();
    void closeFile();
    bool hasSink() const { return m_file || m_memoryOpen; }
    qint64 sinkSize() const;

    // Replies (FileDownloaderReply.cpp).
    void classifyAnswer(int status);
    bool acceptPartialAnswer();
    void rememberValidator();
    bool checkCertificate(const QSslCertificate& certificate);
    bool certificateRejected();
    void rejectCertificate(bool beforeRequest);
    void keepSessionTicket();
    bool writeAvailableData();
    bool readIntoMemory(qint64& length);
    bool writeChunk(const QByteArray& data);
    void handleFinishedAnswer(int status, QNetworkReply::NetworkError eError);
    void handleFailedAnswer(int status, QNetworkReply::NetworkError eError);
    bool endedEarly(qint64 fileSize);
    void armWatchdog();
    void stopWatchdog();
    void noteActivity(qint64 bytes);
    qint64 elapsedMilliseconds() const;
    QString lastUrlSections() const;
    void LogCertificateInfos(const QSslCertificate& certificate);
    void LogHeaderList();

    QPointer<NetworkManager> m_networkManager;
    QNetworkAccessManager* m_accessManager = nullptr;
    QTimer* m_timeoutTimer = nullptr;
    QByteArray m_sessionTicket;
    qint64 m_reportedProgress = 0;
    qint64 m_reportedWritten = 0;
    qint64 m_lastReceived = 0;
    QElapsedTimer m_startTime;
    QElapsedTimer m_lastActivity;
    QElapsedTimer m_rateWindow;
    qint64 m_rateWindowBytes = 0;
    QUrl m_url;
    QUrl m_requestUrl;
    QString m_localFilePath;
    QNetworkRequest m_request;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QFile> m_file;
    std::shared_ptr<QByteArray> m_memory;
    bool m_memoryOpen = false; // the memory target takes the body of the current attempt
    qint64 m_resumeOffset = 0;
    qint64 m_bytesPerSecond = 0;
    bool m_tlsChecks = false;
    bool m_certificateAccepted = false;
    bool m_certificateChecked = false;
    QString m_expectedOrganization;
    QStringList m_trustedFingerprints;
    int m_retryCount = 0;
    int m_failureCount = 0;
    qint64 m_firstFailureAt = -1;
    int m_redirectCount = 0;
    int m_attemptCount = 0;
    quint64 m_generation = 0;
    // Identifies the retry waiting out its back-off; the timer and an earlier wake-up start it at most once.
    quint64 m_retryToken = 0;
    QMetaObject::Connection m_wakeConnection;
    quint64 m_slotTicket = 0;
    bool m_downloading = false;
    bool m_finished = false;
    qint64 m_expectedSize = 0;
    bool m_rangeAsked = false;
    BodyUse m_bodyUse = BodyUse::Pending;
    qint64 m_bytesReceived = 0;
    int m_timeoutSeconds;
    bool m_dataWasFlowing = false;
    QByteArray m_validator;
    QString m_sslErrorText;
    FailureCause m_failureCause = FailureCause::None;
    TransferPolicy m_policy;
    ChunkWriter m_chunkWriter;
    // Last-Modified of the finished transfer, kept when its reply is released.
    QDateTime m_lastModified;
};
