#include "net/FileDownloader.h"

#include "log/Logger.h"
#include "net/NetworkManager.h"
#include "net/TransferTexts.h"
#include "net/UserAgent.h"
#include "util/FileHelpers.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QSslConfiguration>
#include <QTimer>

namespace {

constexpr qint64 kReadBufferSize = 10485760;
constexpr int kTwelveHours = 43200;

} // namespace

FileDownloader::FileDownloader(NetworkManager* networkManager, const QByteArray& sessionTicket, QUrl url,
                               QString localFilePath, int timeoutSeconds, QObject* parent)
    : QObject(parent), m_networkManager(networkManager), m_sessionTicket(sessionTicket), m_url(std::move(url)),
      m_localFilePath(std::move(localFilePath)), m_timeoutSeconds(timeoutSeconds)
{
}

FileDownloader::~FileDownloader()
{
    stopWatchdog();
    delete m_file;
}

QString FileDownloader::FormatSize(qint64 bytes)
{
    return ::FormatSize(bytes);
}

QString FileDownloader::FormatSpeed(qint64 bytesPerSecond)
{
    return ::FormatSpeed(bytesPerSecond);
}

void FileDownloader::SetSslCheck(const QString& organization, const QStringList& fingerprints)
{
    m_expectedOrganization = organization;
    m_trustedFingerprints = fingerprints;
}

QDateTime FileDownloader::LastModified() const
{
    if (!m_reply)
        return m_lastModified;
    return m_reply->header(QNetworkRequest::LastModifiedHeader).toDateTime();
}

QString FileDownloader::SpeedText() const
{
    const qint64 elapsed = elapsedMilliseconds();
    return ::FormatSpeed(elapsed > 0 ? m_lastReceived * 1000 / elapsed : 0);
}

qint64 FileDownloader::elapsedMilliseconds() const
{
    return m_startTime.isValid() ? m_startTime.elapsed() : 0;
}

void FileDownloader::Download()
{
    m_reportedProgress = 0;
    m_reportedWritten = 0;
    m_resumeOffset = 0;
    m_checkRangePending = false;
    m_rangeNotSatisfiable = false;

    QNetworkAccessManager* manager = prepareRequest();
    m_certificateAccepted = true;

    const QString folder = DirectoryOf(m_localFilePath);
    if (!folder.isEmpty() && !QDir(folder).exists())
        QDir().mkpath(folder);

    if (!openLocalFile()) {
        LOG_ERROR() << "FileDownloader::Could not open local file: " << m_url << " >> " << m_localFilePath;
        const bool existed = QFile::exists(m_localFilePath);
        emit error(m_reply, QNetworkReply::UnknownContentError,
                   existed ? QStringLiteral("FileDownloader::Could not open local file, check_file exists.")
                           : QStringLiteral("FileDownloader::Could not open local file, check_file does not exists."));
        return;
    }
    Send(manager);
}

QNetworkAccessManager* FileDownloader::prepareRequest()
{
    m_request = QNetworkRequest(m_url);
    // Bounds the phase before the first byte, which the watchdog does not cover. Slightly longer than
    // the watchdog so that, once data has flowed, a silent reply is reported as our own time-out.
    m_request.setTransferTimeout(m_timeoutSeconds * 1000 + 500);
    const QString userAgent = UserAgent::text();
    if (!userAgent.isEmpty())
        m_request.setHeader(QNetworkRequest::UserAgentHeader, userAgent.toUtf8());

    if (m_url.toString().startsWith(QLatin1String("https://"))) {
        m_accessManager = m_networkManager->nextSecureManager();
        QSslConfiguration configuration = m_request.sslConfiguration();
        configuration.setSslOption(QSsl::SslOptionDisableSessionPersistence, false);
        if (!m_sessionTicket.isEmpty())
            applySessionTicket(configuration);
        m_request.setSslConfiguration(configuration);
        m_tlsChecks = true;
    } else {
        m_accessManager = m_networkManager->nextPlainManager();
    }
    return m_accessManager;
}

void FileDownloader::applySessionTicket(QSslConfiguration& configuration)
{
    const int hint = configuration.sessionTicketLifeTimeHint();
    if (hint <= 0) {
        qDebug() << "no life time hint given, falling back to life time hint of 1 day.";
        configuration.setSessionTicket(m_sessionTicket);
    } else if (hint >= kTwelveHours) {
        configuration.setSessionTicket(m_sessionTicket);
    } else {
        LOG_WARN() << "Lifetimehint is lower than 12 hours: " << hint << " seconds";
    }
}

bool FileDownloader::openLocalFile()
{
    delete m_file;
    m_file = new QFile(m_localFilePath);
    if (m_file->exists()) {
        if (m_file->open(QIODevice::Append | QIODevice::Unbuffered)) {
            m_resumeOffset = m_file->size();
            m_reportedProgress = m_resumeOffset;
            m_request.setRawHeader("Range", "bytes=" + QByteArray::number(m_resumeOffset) + "-");
            m_checkRangePending = true;
            return true;
        }
        m_file->remove();
    }
    if (m_file->open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return true;
    delete m_file;
    m_file = nullptr;
    return false;
}

void FileDownloader::Send(QNetworkAccessManager* manager)
{
    m_startTime.start();
    LOG_DEBUG() << "FileDownloader::Download: " << m_request.url();
    m_plainResponseLogged = false;
    m_reply = manager->get(m_request);
    m_reply->setReadBufferSize(kReadBufferSize);
    connect(m_reply, &QNetworkReply::readyRead, this, &FileDownloader::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &FileDownloader::onFinished);
    connect(m_reply, &QNetworkReply::sslErrors, this, &FileDownloader::onSslErrors);
    connect(m_reply, &QNetworkReply::errorOccurred, this, &FileDownloader::onError);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &FileDownloader::onProgress);
    m_downloading = true;
}

void FileDownloader::Abort()
{
    StopTransfer();
    m_downloading = false;
}

void FileDownloader::armWatchdog()
{
    // Restarting a timer for every chunk is costly at loopback speeds: note the moment of activity
    // instead and let the timer, when it fires, wait out whatever silence remains.
    m_lastActivity.start();
    if (!m_timeoutTimer) {
        m_timeoutTimer = new QTimer(this);
        m_timeoutTimer->setSingleShot(true);
        connect(m_timeoutTimer, &QTimer::timeout, this, &FileDownloader::onWatchdog);
        m_timeoutTimer->start(m_timeoutSeconds * 1000);
    }
}

void FileDownloader::onWatchdog()
{
    const qint64 silence = m_lastActivity.elapsed();
    const qint64 interval = qint64(m_timeoutSeconds) * 1000;
    if (silence < interval) {
        m_timeoutTimer->start(int(interval - silence));
        return;
    }
    m_timeoutTimer->start(int(interval));
    onTimeout();
}

void FileDownloader::stopWatchdog()
{
    if (m_timeoutTimer) {
        m_timeoutTimer->stop();
        m_timeoutTimer->deleteLater();
        m_timeoutTimer = nullptr;
    }
}

void FileDownloader::onProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    armWatchdog();
    m_reportedProgress += bytesReceived;
    m_lastReceived = bytesReceived;
    const qint64 elapsed = elapsedMilliseconds();
    if (elapsed > 0)
        m_bytesPerSecond = m_lastReceived * 1000 / elapsed;
    emit progress(bytesReceived, bytesTotal, m_bytesPerSecond);
}

bool FileDownloader::responseIsUsable() const
{
    if (!m_reply)
        return false;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return (status == 200 || status == 206) && m_reply->error() == QNetworkReply::NoError;
}

void FileDownloader::onReadyRead()
{
    if (m_timeoutTimer)
        m_dataWasFlowing = m_lastActivity.elapsed() < 100;
    armWatchdog();
    onReply();

    if (m_tlsChecks && !m_certificateAccepted) {
        const QString text = QStringLiteral("%1 download failed due to ssl error").arg(m_localFilePath);
        LOG_ERROR() << text;
        stopWatchdog();
        emit sslError(text);
        return;
    }
    if (m_rangeNotSatisfiable) {
        // The local file is already complete (or larger than the remote one): start over from zero.
        StopTransfer();
        QFile::remove(m_localFilePath);
        if (!TryRetry(QNetworkReply::UnknownServerError))
            failWithInternalError(QStringLiteral("%1 download failed due to internal error").arg(m_localFilePath));
        return;
    }
    if (!m_file || !m_reply)
        return;
    if (!CheckPartialResponse()) {
        if (!TryRetry(QNetworkReply::UnknownServerError))
            failWithInternalError(QStringLiteral("%1 download failed due to internal error").arg(m_localFilePath));
        return;
    }
    writeAvailableData();
}

void FileDownloader::writeAvailableData()
{
    if (!m_file || !m_reply)
        return;
    // Error pages and other bodies that are not the file must never land in it.
    if (!responseIsUsable()) {
        m_reply->readAll();
        return;
    }
    const QByteArray data = m_reply->readAll();
    if (data.isEmpty())
        return;
    m_file->write(data);
    const qint64 elapsed = elapsedMilliseconds();
    if (elapsed > 0)
        m_bytesPerSecond = qint64(data.size()) * 1000 / elapsed;
    m_reportedWritten += data.size();
    emit bytesWritten(data.size(), m_bytesPerSecond);
}

void FileDownloader::failWithInternalError(const QString& reason)
{
    LOG_ERROR() << reason;
    stopWatchdog();
    emit sslError(reason);
}

void FileDownloader::onReply()
{
    const int status = m_reply ? m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    if (status == 416) {
        m_rangeNotSatisfiable = true;
        return;
    }
    if (!responseIsUsable())
        return;
    if (!m_tlsChecks) {
        // Once per response, not for every chunk: at loopback speeds a line per chunk costs more than
        // the transfer itself.
        if (!m_plainResponseLogged) {
            m_plainResponseLogged = true;
            LOG_ERROR() << "onReply: " << m_url << " StatusCode: " << status;
        }
        return;
    }
    const QSslCertificate certificate = m_reply->sslConfiguration().peerCertificate();
    if (certificate.isNull())
        m_certificateAccepted = false;
    else if (!checkCertificate(certificate))
        m_certificateAccepted = false;
    if (m_certificateAccepted)
        m_sessionTicket = m_reply->sslConfiguration().sessionTicket();
}

bool FileDownloader::checkCertificate(const QSslCertificate& certificate)
{
    bool accepted = true;
    const QString digest = QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex());
    const bool pinned = m_trustedFingerprints.isEmpty() ||
                        m_trustedFingerprints.contains(digest, Qt::CaseInsensitive);
    if (!pinned) {
        accepted = false;
        LOG_ERROR() << "FileDownloader::onReply: SSL digest mismatch, is " << digest << " but should be "
                    << m_trustedFingerprints << " for " << m_url;
    }
    if (!m_expectedOrganization.isEmpty()) {
        const QStringList organizations = certificate.subjectInfo(QSslCertificate::Organization);
        if (organizations.size() != 1 || organizations.first() != m_expectedOrganization) {
            accepted = false;
            LOG_ERROR() << "FileDownloader::onReply: SSL Organization mismatch, " << m_url.toString() << ", "
                        << m_localFilePath;
            const QList<QSslCertificate> chain = m_reply->sslConfiguration().peerCertificateChain();
            for (const QSslCertificate& link : chain)
                LogCertificateInfos(link);
        }
    }
    return accepted;
}

bool FileDownloader::CheckPartialResponse()
{
    if (!m_checkRangePending)
        return true;
    const QByteArray contentRange = m_reply->rawHeader("Content-Range");
    if (m_resumeOffset <= 0) {
        m_checkRangePending = false;
        return true;
    }
    QString start = QString::fromLatin1(contentRange);
    start = start.left(start.indexOf(QLatin1Char('-'))).remove(QStringLiteral("bytes "));
    const qint64 firstByte = start.toLongLong();
    if (firstByte != m_resumeOffset) {
        LOG_WARN() << "No Partial download supported, deleting old file and downloading full file, " << m_url;
        m_file->close();
        m_file->remove();
        delete m_file;
        m_file = nullptr;
        return false;
    }
    LOG_INFO() << "Partial download supported for " << m_url;
    m_reportedProgress = m_resumeOffset;
    m_reportedWritten = m_resumeOffset;
    emit progress(m_resumeOffset, m_resumeOffset, m_bytesPerSecond);
    emit bytesWritten(m_resumeOffset, m_bytesPerSecond);
    m_checkRangePending = false;
    return true;
}

void FileDownloader::onFinished()
{
    stopWatchdog();
    if (!m_file || !m_reply || (m_tlsChecks && !m_certificateAccepted)) {
        emit error(m_reply, QNetworkReply::UnknownContentError, QString());
        return;
    }
    LOG_DEBUG() << QStringLiteral("%1 finished download").arg(m_localFilePath);
    // A finished reply may still hold data no readyRead delivered; it goes through the same checks,
    // which may also restart the transfer with a new reply.
    QNetworkReply* finishedReply = m_reply;
    if (m_reply->bytesAvailable() > 0)
        onReadyRead();
    if (!m_file || m_reply != finishedReply)
        return;
    m_file->flush();
    const qint64 size = m_file->size();
    m_file->close();
    delete m_file;
    m_file = nullptr;
    if (endedEarly(size))
        return;
    QNetworkReply* reply = m_reply;
    reply->deleteLater();
    if (m_expectedSize > 0 && m_expectedSize != size) {
        LOG_ERROR() << "Wrong downloaded size of file " << m_localFilePath << ", should be " << m_expectedSize
                    << ", but is " << size;
        emit error(reply, QNetworkReply::UnknownContentError,
                   QStringLiteral("Downloaded file has wrong file size! \n") + lastUrlSections());
        return;
    }
    // The owner reads the time of the finished file in its downloaded handler, when the reply is gone.
    m_lastModified = reply->header(QNetworkRequest::LastModifiedHeader).toDateTime();
    m_reply = nullptr;
    // The file is complete: a later Abort() has no transfer to take back.
    m_reportedProgress = 0;
    m_reportedWritten = 0;
    emit downloaded(this);
}

// A connection cut mid-body can end a reply without an error: the body is then shorter than the
// response announced. That is a failed transfer (retried or reported; the partial file is kept for
// resuming), never a finished download.
bool FileDownloader::endedEarly(qint64 fileSize)
{
    if (!responseIsUsable() || !m_reply->hasRawHeader("Content-Length"))
        return false;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    const qint64 expected = (status == 206 ? m_resumeOffset : 0) + announced;
    if (fileSize >= expected)
        return false;
    LOG_WARN() << "Transfer ended early: " << m_url << " delivered " << fileSize << " of " << expected << " bytes";
    if (TryRetry(QNetworkReply::RemoteHostClosedError))
        return true;
    QNetworkReply* reply = m_reply;
    reply->deleteLater();
    m_reply = nullptr;
    disconnect(this, &FileDownloader::downloaded, nullptr, nullptr);
    emit error(reply, QNetworkReply::RemoteHostClosedError, lastUrlSections());
    return true;
}

QString FileDownloader::lastUrlSections() const
{
    return m_url.toString().section(QLatin1Char('/'), -2);
}

void FileDownloader::onError(QNetworkReply::NetworkError eError)
{
    LOG_INFO() << "Error on download " << eError << " url: " << m_url;
    if (eError == QNetworkReply::ContentAccessDenied || eError == QNetworkReply::ContentOperationNotPermittedError) {
        disconnect(this, &FileDownloader::downloaded, nullptr, nullptr);
        emit error(m_reply, eError, lastUrlSections());
    } else {
        if (TryRetry(eError))
            return;
        LOG_ERROR() << "FileDownloader::onError NetworkError " << (m_reply ? m_reply->errorString() : QString())
                    << "(" << eError << ") on file " << m_url;
        LogHeaderList();
        disconnect(this, &FileDownloader::downloaded, nullptr, nullptr);
        emit error(m_reply, eError, lastUrlSections());
    }
    // The finished notification that follows still runs onFinished; downloaded reaches no one now.
    // The cancellation that abort() reports is our own doing and must not start a retry.
    if (m_reply) {
        disconnect(m_reply, &QNetworkReply::errorOccurred, this, &FileDownloader::onError);
        abortReply(m_reply);
    }
}

void FileDownloader::onTimeout()
{
    LOG_WARN() << QStringLiteral("%1 run into timeout").arg(m_url.toString());
    m_networkManager->reportFailure();
    LogHeaderList();
    if (TryRetry(QNetworkReply::TimeoutError))
        return;
    LOG_ERROR() << QStringLiteral("%1 download failed due to timeout").arg(m_url.toString());
    stopWatchdog();
    emit error(m_reply, QNetworkReply::UnknownContentError, QStringLiteral("Timeout"));
}

void FileDownloader::onSslErrors(QList<QSslError> errors)
{
    if (TryRetry(QNetworkReply::SslHandshakeFailedError))
        return;
    QString text;
    for (const QSslError& sslError : errors)
        text += sslError.errorString() + QLatin1Char(' ');
    LOG_ERROR() << "FileDownloader::onSslErrors: SSL errors: " + text;
    // The errors are never ignored. The window shows them in a message box (through the network
    // manager, which every downloader shares); the owner gets sslError.
    m_networkManager->reportTlsErrors(text);
    emit sslError(text);
}

bool FileDownloader::TryRetry(QNetworkReply::NetworkError eError)
{
    if (m_dataWasFlowing &&
        (eError == QNetworkReply::RemoteHostClosedError || eError == QNetworkReply::HostNotFoundError))
        return false;
    if (m_retryCount >= maxRetries)
        return false;
    if (m_retrying)
        return true;
    LOG_DEBUG() << QStringLiteral("%1 retrying download!").arg(m_localFilePath);
    m_retrying = true;
    StopTransfer();
    Download();
    ++m_retryCount;
    m_retrying = false;
    return true;
}

void FileDownloader::StopTransfer()
{
    if (m_reportedProgress > 0) {
        emit progress(-m_reportedProgress, -m_reportedProgress, 0);
        m_reportedProgress = 0;
    }
    if (m_reportedWritten > 0) {
        emit bytesWritten(-m_reportedWritten, m_bytesPerSecond);
        m_reportedWritten = 0;
    }
    CancelReply();
    if (m_file) {
        m_file->close();
        delete m_file;
        m_file = nullptr;
    }
}

void FileDownloader::CancelReply()
{
    if (!m_reply)
        return;
    m_reply->disconnect(this);
    stopWatchdog();
    if (m_file && m_file->isOpen() && responseIsUsable() && !m_checkRangePending &&
        (!m_tlsChecks || m_certificateAccepted))
        m_file->write(m_reply->readAll());
    abortReply(m_reply);
    m_reply->deleteLater();
    m_reply = nullptr;
}

// A reply that already failed is finishing on its own; aborting it again makes the toolkit report the
// failure a second time.
void FileDownloader::abortReply(QNetworkReply* reply)
{
    if (reply->error() == QNetworkReply::NoError)
        reply->abort();
}

void FileDownloader::LogCertificateInfos(const QSslCertificate& certificate)
{
    const QString digest = QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex());
    LOG_ERROR() << "LogCertificateInfos: CommonName: " << certificate.subjectInfo(QSslCertificate::CommonName)
                << "Organization" << certificate.subjectInfo(QSslCertificate::Organization)
                << "Fingerprint: " << digest;
}

void FileDownloader::LogHeaderList()
{
    if (!m_reply || m_reply->rawHeaderPairs().isEmpty())
        return;
    QString text;
    for (const QNetworkReply::RawHeaderPair& header : m_reply->rawHeaderPairs())
        text += QString::fromLatin1(header.first) + QStringLiteral(": ") + QString::fromLatin1(header.second) +
                QLatin1Char('\n');
    LOG_ERROR() << "FileDownloader::LogHeaderList: " << text;
}
