// The reply half of FileDownloader: the certificate check, what an answer's status means for the local file,
// writing the data, the end of a reply, and the watchdog that turns silence and trickles into stalls.

#include "net/FileDownloader.h"

#include "log/Logger.h"
#include "net/TransferRules.h"
#include "net/TransferTexts.h"

#include <QSslConfiguration>
#include <QTimer>

#include <limits>

namespace {

constexpr int kFlowingGapMs = 100;

} // namespace

// Emitted after the TLS handshake and before the request is sent: a rejected certificate never sees the
// request (nor the password it carries).
void FileDownloader::onEncrypted()
{
    if (!m_reply || !m_tlsChecks)
        return;
    m_certificateChecked = true;
    if (certificateRejected())
        rejectCertificate(true);
}

bool FileDownloader::certificateRejected()
{
    const QSslCertificate certificate = m_reply->sslConfiguration().peerCertificate();
    if (certificate.isNull() || !checkCertificate(certificate))
        m_certificateAccepted = false;
    return !m_certificateAccepted;
}

void FileDownloader::rejectCertificate(bool beforeRequest)
{
    const QString text = QStringLiteral("%1 download failed due to ssl error").arg(m_localFilePath);
    LOG_ERROR() << text << (beforeRequest ? " (request not sent)" : "");
    // Aborted inside the notification, so that the toolkit drops the request before it goes out.
    if (QNetworkReply* reply = takeReply(true)) {
        reply->setProperty(ReplyFailureTextProperty, QStringLiteral("Certificate rejected"));
        reply->deleteLater();
    }
    stopWatchdog();
    closeFile();
    // Reported on the event loop: the handshake notification blocks the toolkit's network thread.
    const quint64 generation = m_generation;
    QMetaObject::invokeMethod(
        this,
        [this, generation, text] {
            if (generation == m_generation)
                finishWithSslError(text);
        },
        Qt::QueuedConnection);
}

bool FileDownloader::checkCertificate(const QSslCertificate& certificate)
{
    bool accepted = true;
    const QString digest = QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex());
    const bool pinned = m_trustedFingerprints.isEmpty() || m_trustedFingerprints.contains(digest, Qt::CaseInsensitive);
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

void FileDownloader::keepSessionTicket()
{
    if (!m_reply || !m_tlsChecks || !m_certificateChecked || !m_certificateAccepted)
        return;
    // A connection without a ticket (e.g. one opened ahead of time) must not wipe the one we carry.
    const QByteArray ticket = m_reply->sslConfiguration().sessionTicket();
    if (!ticket.isEmpty())
        m_sessionTicket = ticket;
}

void FileDownloader::onMetaData()
{
    if (!m_reply || m_bodyUse != BodyUse::Pending)
        return;
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return;
    if (m_networkManager && status.toInt() < 500)
        m_networkManager->noteOriginAnswered(m_requestUrl);
    // A kept-alive connection has no handshake of its own: its certificate is checked here.
    if (m_tlsChecks && !m_certificateChecked) {
        m_certificateChecked = true;
        if (certificateRejected()) {
            rejectCertificate(false);
            return;
        }
    }
    classifyAnswer(status.toInt());
}

void FileDownloader::classifyAnswer(int status)
{
    if ((status == 200 || status == 206) && !m_tlsChecks) {
        LOG_ERROR() << "onReply: " << m_requestUrl << " StatusCode: " << status;
    }
    if (status == 200 && m_rangeAsked) {
        m_bodyUse = BodyUse::Restart;
        restartFromZero(QStringLiteral("No Partial download supported, deleting old file and downloading full file, "));
        return;
    }
    if (status == 206 && m_rangeAsked && !acceptPartialAnswer()) {
        m_bodyUse = BodyUse::Restart;
        restartFromZero(QStringLiteral("Partial answer does not fit, deleting old file and downloading full file, "));
        return;
    }
    if (status == 200 || (status == 206 && m_rangeAsked)) {
        m_bodyUse = BodyUse::Write;
        rememberValidator();
        return;
    }
    // A 416 to our range: the local file is complete or longer than the remote one. The toolkit reports the
    // status as an error of its own, so the restart waits for the end of this reply.
    m_bodyUse = status == 416 && m_rangeAsked ? BodyUse::Restart : BodyUse::Discard;
}

bool FileDownloader::acceptPartialAnswer()
{
    const ContentRange range = ParseContentRange(m_reply->rawHeader("Content-Range"));
    const qint64 length = m_reply->hasRawHeader("Content-Length")
                              ? m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong()
                              : -1;
    if (!PartialAnswerMatches(range, m_resumeOffset, m_expectedSize, length)) {
        LOG_WARN() << "Partial answer for " << m_url << " from " << m_resumeOffset << ": Content-Range "
                   << m_reply->rawHeader("Content-Range") << ", Content-Length " << length;
        return false;
    }
    LOG_INFO() << "Partial download supported for " << m_url;
    m_reportedProgress = m_resumeOffset;
    m_reportedWritten = m_resumeOffset;
    emit progress(m_resumeOffset, m_resumeOffset, m_bytesPerSecond);
    emit bytesWritten(m_resumeOffset, m_bytesPerSecond);
    return true;
}

void FileDownloader::rememberValidator()
{
    m_validator = ResumeValidator(m_reply->rawHeader("ETag"), m_reply->rawHeader("Last-Modified"));
}

void FileDownloader::onReadyRead()
{
    if (m_reply && m_bodyUse == BodyUse::Pending)
        onMetaData();
    if (!m_reply)
        return;
    noteActivity(m_reply->bytesAvailable());
    keepSessionTicket();
    if (m_bodyUse == BodyUse::Write && hasSink()) {
        writeAvailableData();
        return;
    }
    // Error pages, redirect bodies and other answers that are not the file never reach it.
    m_bytesReceived += m_reply->readAll().size();
}

bool FileDownloader::writeAvailableData()
{
    qint64 length = 0;
    if (m_memoryOpen) {
        if (!readIntoMemory(length))
            return false;
    } else {
        const QByteArray data = m_reply->readAll();
        length = data.size();
        m_bytesReceived += length;
        if (!data.isEmpty() && !writeChunk(data))
            return false;
    }
    if (length == 0)
        return true;
    const qint64 elapsed = elapsedMilliseconds();
    if (elapsed > 0)
        m_bytesPerSecond = length * 1000 / elapsed;
    m_reportedWritten += length;
    emit bytesWritten(length, m_bytesPerSecond);
    return true;
}

// The body goes from the reply straight into the memory target (reserved by its owner), with no chunk copied
// in between. A body that would grow past the expected size ends the transfer before it is kept.
bool FileDownloader::readIntoMemory(qint64& length)
{
    const qint64 available = m_reply->bytesAvailable();
    const qint64 start = m_memory->size();
    if (available <= 0)
        return true;
    if (start + available > m_expectedSize) {
        m_bytesReceived += available;
        LOG_ERROR() << "Wrong downloaded size of file " << m_localFilePath << ", should be " << m_expectedSize
                    << ", but is more than " << start + available;
        finishWithError({QNetworkReply::UnknownContentError,
                         QStringLiteral("Downloaded file has wrong file size! \n") + lastUrlSections()});
        return false;
    }
    m_memory->resize(int(start + available));
    length = qMax<qint64>(m_reply->read(m_memory->data() + start, available), 0);
    m_memory->resize(int(start + length));
    m_bytesReceived += length;
    return true;
}

// A failed or short write ends the transfer at once: the file on disk is not what was received.
bool FileDownloader::writeChunk(const QByteArray& data)
{
    const WriteOutcome outcome = m_chunkWriter(*m_file, data);
    if (outcome.written == data.size())
        return true;
    const QString reason = outcome.noSpace ? QStringLiteral("the disk is full")
                                           : (outcome.error.isEmpty() ? QStringLiteral("short write") : outcome.error);
    LOG_ERROR() << "FileDownloader: could not write " << m_localFilePath << " (" << outcome.written << " of "
                << data.size() << " bytes): " << reason;
    finishWithError({QNetworkReply::UnknownContentError,
                     QStringLiteral("Could not write %1: %2").arg(m_localFilePath, reason),
                     outcome.noSpace ? FailureCause::NoSpace : FailureCause::LocalWrite, true, -1,
                     outcome.noSpace ? QStringLiteral("Disk full") : QStringLiteral("Could not write the file")});
    return false;
}

void FileDownloader::onProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    m_lastActivity.start();
    if (m_bodyUse != BodyUse::Write)
        return;
    m_reportedProgress += bytesReceived;
    m_lastReceived = bytesReceived;
    const qint64 elapsed = elapsedMilliseconds();
    if (elapsed > 0)
        m_bytesPerSecond = m_lastReceived * 1000 / elapsed;
    emit progress(bytesReceived, bytesTotal, m_bytesPerSecond);
}

void FileDownloader::onSslErrors(QList<QSslError> errors)
{
    // The errors are never ignored: the toolkit fails the handshake and the reply ends with it.
    m_sslErrorText.clear();
    for (const QSslError& sslError : errors)
        m_sslErrorText += sslError.errorString() + QLatin1Char(' ');
    LOG_ERROR() << "FileDownloader::onSslErrors: SSL errors: " + m_sslErrorText;
}

void FileDownloader::onFinished()
{
    if (!m_reply)
        return;
    stopWatchdog();
    const QVariant statusAttribute = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (m_bodyUse == BodyUse::Pending && statusAttribute.isValid()) {
        onMetaData();
        if (!m_reply)
            return;
    }
    if (m_bodyUse == BodyUse::Write && hasSink() && m_reply->bytesAvailable() > 0 && !writeAvailableData())
        return;
    keepSessionTicket();
    handleFinishedAnswer(statusAttribute.toInt(), m_reply->error());
}

void FileDownloader::handleFinishedAnswer(int status, QNetworkReply::NetworkError eError)
{
    if (m_bodyUse == BodyUse::Restart) {
        restartFromZero(QStringLiteral("Range not satisfiable, deleting old file and downloading full file, "));
        return;
    }
    if (eError == QNetworkReply::NoError && m_bodyUse == BodyUse::Write && hasSink()) {
        LOG_DEBUG() << QStringLiteral("%1 finished download").arg(m_localFilePath);
        const qint64 size = sinkSize();
        if (endedEarly(size))
            return;
        closeFile();
        if (m_expectedSize > 0 && m_expectedSize != size) {
            LOG_ERROR() << "Wrong downloaded size of file " << m_localFilePath << ", should be " << m_expectedSize
                        << ", but is " << size;
            finishWithError({QNetworkReply::UnknownContentError,
                             QStringLiteral("Downloaded file has wrong file size! \n") + lastUrlSections()});
            return;
        }
        finishDownloaded();
        return;
    }
    if (eError == QNetworkReply::NoError && IsRedirectStatus(status) && m_reply->hasRawHeader("Location")) {
        followRedirect(m_requestUrl.resolved(QUrl::fromEncoded(m_reply->rawHeader("Location"))));
        return;
    }
    handleFailedAnswer(status, eError);
}

void FileDownloader::handleFailedAnswer(int status, QNetworkReply::NetworkError eError)
{
    const QString sections = lastUrlSections();
    if (eError == QNetworkReply::OperationCanceledError) {
        finishWithError({eError, sections, FailureCause::Cancelled});
        return;
    }
    if (eError == QNetworkReply::SslHandshakeFailedError) {
        // A certificate that failed verification will fail again: reported at once, never retried.
        const QString text = m_sslErrorText.isEmpty() ? m_reply->errorString() : m_sslErrorText;
        m_certificateAccepted = false;
        if (m_networkManager)
            m_networkManager->reportTlsErrors(text);
        finishWithSslError(text);
        return;
    }
    // Failures below the HTTP layer (the proxy ones included), whether or not a status came first.
    if (status == 0 || (eError != QNetworkReply::NoError && int(eError) < 200)) {
        const bool counted = m_bytesReceived > 0 || m_dataWasFlowing || status != 0 || !IsConnectionFailure(eError);
        failAttempt({eError, sections, FailureCause::Network, counted});
        return;
    }
    if (status >= 400 && IsTransientStatus(status)) {
        const qint64 retryAfter = RetryAfterMs(m_reply->rawHeader("Retry-After"), QDateTime::currentDateTimeUtc());
        failAttempt({eError, sections, FailureCause::HttpStatus, true, retryAfter});
        return;
    }
    if (status >= 400) {
        LOG_ERROR() << "FileDownloader: " << m_url << " answered with status " << status;
        finishWithError({eError, sections, FailureCause::HttpStatus});
        return;
    }
    // 1xx, 204, 304, a redirect without a target, a 206 nobody asked for: not the file.
    LOG_ERROR() << "FileDownloader: " << m_url << " answered with status " << status << ", which is not the file";
    finishWithError({eError == QNetworkReply::NoError ? QNetworkReply::UnknownContentError : eError,
                     sections + QStringLiteral(" (HTTP status %1)").arg(status), FailureCause::HttpStatus});
}

// A connection cut mid-body can end a reply without an error: the body is then shorter than the response
// announced. That is a failed attempt (resumed), never a finished download.
bool FileDownloader::endedEarly(qint64 fileSize)
{
    if (!m_reply->hasRawHeader("Content-Length"))
        return false;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    const qint64 expected = (status == 206 ? m_resumeOffset : 0) + announced;
    if (fileSize >= expected)
        return false;
    LOG_WARN() << "Transfer ended early: " << m_url << " delivered " << fileSize << " of " << expected << " bytes";
    failAttempt({QNetworkReply::RemoteHostClosedError, lastUrlSections(), FailureCause::Network, true});
    return true;
}

// ------------------------------------------------------------------------------------------- watchdog

void FileDownloader::noteActivity(qint64 bytes)
{
    m_dataWasFlowing = m_lastActivity.isValid() && m_lastActivity.elapsed() < kFlowingGapMs;
    m_lastActivity.start();
    m_rateWindowBytes += bytes;
}

// Runs from the moment the request is sent, so a server that never answers is a stall too.
void FileDownloader::armWatchdog()
{
    m_lastActivity.start();
    m_rateWindow.start();
    m_rateWindowBytes = 0;
    if (!m_timeoutTimer) {
        m_timeoutTimer = new QTimer(this);
        m_timeoutTimer->setSingleShot(true);
        connect(m_timeoutTimer, &QTimer::timeout, this, &FileDownloader::onWatchdog);
    }
    qint64 first = std::numeric_limits<qint64>::max();
    if (m_timeoutSeconds > 0)
        first = qint64(m_timeoutSeconds) * 1000;
    if (m_policy.stallWindowMs > 0)
        first = qMin<qint64>(first, m_policy.stallWindowMs);
    if (first != std::numeric_limits<qint64>::max())
        m_timeoutTimer->start(int(first));
}

// Restarting a timer for every chunk is costly at loopback speeds: activity is noted instead and the timer,
// when it fires, waits out whatever remains of the silence interval and of the rate window.
void FileDownloader::onWatchdog()
{
    if (!m_reply)
        return;
    qint64 next = std::numeric_limits<qint64>::max();
    if (m_timeoutSeconds > 0) {
        const qint64 interval = qint64(m_timeoutSeconds) * 1000;
        const qint64 silence = m_lastActivity.elapsed();
        if (silence >= interval) {
            onTimeout();
            return;
        }
        next = interval - silence;
    }
    const int window = m_policy.stallWindowMs;
    if (window > 0) {
        if (m_rateWindow.elapsed() >= window) {
            if (m_rateWindowBytes < m_policy.stallMinimumBytes) {
                LOG_WARN() << m_url << ": " << m_rateWindowBytes << " bytes in " << window << " ms, too slow";
                onTimeout();
                return;
            }
            m_rateWindow.start();
            m_rateWindowBytes = 0;
        }
        next = qMin(next, window - m_rateWindow.elapsed());
    }
    if (next != std::numeric_limits<qint64>::max())
        m_timeoutTimer->start(int(qMax<qint64>(1, next)));
}

void FileDownloader::stopWatchdog()
{
    if (m_timeoutTimer)
        m_timeoutTimer->stop();
}

void FileDownloader::onTimeout()
{
    LOG_WARN() << QStringLiteral("%1 run into timeout").arg(m_url.toString());
    if (m_networkManager)
        m_networkManager->reportFailure();
    LogHeaderList();
    failAttempt({QNetworkReply::UnknownContentError, QStringLiteral("Timeout"), FailureCause::Network, true, -1,
                 NetworkFailureText(QNetworkReply::TimeoutError)});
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
