// The attempt half of FileDownloader: starting, retrying, restarting and ending a transfer. What happens with
// one reply (status, certificate, data, end) is in FileDownloaderReply.cpp.

#include "net/FileDownloader.h"

#include "log/Logger.h"
#include "net/ConnectionSlots.h"
#include "net/TransferRules.h"
#include "net/TransferTexts.h"
#include "net/UserAgent.h"
#include "util/FileHelpers.h"

#include <QDir>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QSslConfiguration>
#include <QTimer>

namespace {

constexpr qint64 kReadBufferSize = 10485760;
constexpr int kTwelveHours = 43200;
constexpr int kMaxRedirects = 5;

TransferPolicy& defaultPolicyStorage()
{
    static TransferPolicy policy;
    return policy;
}

// A short write is continued, so that a full volume shows as the file's ResourceError.
FileDownloader::WriteOutcome writeToFile(QFile& file, const QByteArray& data)
{
    FileDownloader::WriteOutcome outcome;
    while (outcome.written < data.size()) {
        const qint64 written = file.write(data.constData() + outcome.written, data.size() - outcome.written);
        if (written <= 0)
            break;
        outcome.written += written;
    }
    if (outcome.written < data.size()) {
        outcome.noSpace = file.error() == QFileDevice::ResourceError;
        outcome.error = file.errorString();
    }
    return outcome;
}

} // namespace

FileDownloader::FileDownloader(NetworkManager* networkManager, const QByteArray& sessionTicket, QUrl url,
                               QString localFilePath, int timeoutSeconds, QObject* parent)
    : QObject(parent), m_networkManager(networkManager), m_sessionTicket(sessionTicket), m_url(std::move(url)),
      m_localFilePath(std::move(localFilePath)), m_timeoutSeconds(timeoutSeconds), m_policy(defaultPolicyStorage()),
      m_chunkWriter(writeToFile)
{
}

// A transfer still running is stopped, so it neither writes on nor keeps its request slot.
FileDownloader::~FileDownloader()
{
    ++m_generation;
    stopWatchdog();
    if (QNetworkReply* reply = takeReply(true))
        reply->deleteLater();
    releaseSlotTicket();
}

void FileDownloader::setDefaultPolicy(const TransferPolicy& policy)
{
    defaultPolicyStorage() = policy;
}

TransferPolicy FileDownloader::defaultPolicy()
{
    return defaultPolicyStorage();
}

void FileDownloader::setChunkWriter(ChunkWriter writer)
{
    m_chunkWriter = writer ? std::move(writer) : ChunkWriter(writeToFile);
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

// Reports nothing before it returns (owners call it while holding locks): the earlier transfer, if any, is
// silenced here and its figures are taken back when the new one starts on the event loop.
void FileDownloader::Download()
{
    const quint64 generation = ++m_generation;
    if (QNetworkReply* reply = takeReply(true))
        reply->deleteLater();
    releaseSlotTicket();
    stopWatchdog();
    closeFile();
    m_finished = false;
    m_failureCause = FailureCause::None;
    m_retryCount = 0;
    m_failureCount = 0;
    m_firstFailureAt = -1;
    m_attemptCount = 0;
    m_validator.clear();
    m_downloading = true;
    QMetaObject::invokeMethod(
        this, [this, generation] { startTransfer(generation); }, Qt::QueuedConnection);
}

void FileDownloader::startTransfer(quint64 generation)
{
    if (generation != m_generation)
        return;
    StopTransfer();
    startAttempt();
}

void FileDownloader::startAttempt()
{
    m_reportedProgress = 0;
    m_reportedWritten = 0;
    m_resumeOffset = 0;
    m_rangeAsked = false;
    m_bodyUse = BodyUse::Pending;
    m_bytesReceived = 0;
    m_dataWasFlowing = false;
    m_redirectCount = 0;
    m_sslErrorText.clear();
    m_requestUrl = m_url;
    prepareRequest(m_requestUrl);

    if (m_memory) {
        // A kept start longer than the expected size cannot be the start of it.
        if (m_memory->size() > m_expectedSize)
            m_memory->resize(0);
        m_resumeOffset = m_memory->size();
        m_memoryOpen = true;
        addRangeHeaders();
        requestSlot();
        return;
    }
    const QString folder = DirectoryOf(m_localFilePath);
    if (!folder.isEmpty() && !QDir(folder).exists())
        QDir().mkpath(folder);
    const bool existed = QFile::exists(m_localFilePath);
    if (!openLocalFile()) {
        LOG_ERROR() << "FileDownloader::Could not open local file: " << m_url << " >> " << m_localFilePath;
        finishWithError({QNetworkReply::UnknownContentError,
                         existed
                             ? QStringLiteral("FileDownloader::Could not open local file, check_file exists.")
                             : QStringLiteral("FileDownloader::Could not open local file, check_file does not exists."),
                         FailureCause::LocalWrite});
        return;
    }
    addRangeHeaders();
    requestSlot();
}

void FileDownloader::prepareRequest(const QUrl& url)
{
    m_request = QNetworkRequest(url);
    m_request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    const QString userAgent = UserAgent::text();
    if (!userAgent.isEmpty())
        m_request.setHeader(QNetworkRequest::UserAgentHeader, userAgent.toUtf8());
    m_certificateAccepted = true;
    m_certificateChecked = false;
    m_tlsChecks = url.scheme() == QLatin1String("https");
    if (!m_networkManager) {
        m_accessManager = nullptr;
        return;
    }
    if (!m_tlsChecks) {
        m_accessManager = m_networkManager->nextPlainManager();
        return;
    }
    m_accessManager = m_networkManager->nextSecureManager();
    QSslConfiguration configuration = m_request.sslConfiguration();
    configuration.setSslOption(QSsl::SslOptionDisableSessionPersistence, false);
    if (!m_sessionTicket.isEmpty())
        applySessionTicket(configuration);
    m_request.setSslConfiguration(configuration);
    // The toolkit keys its kept-alive connections by origin and this name: a pinned request then never rides
    // on a connection that an unpinned request or a pre-connect opened without our certificate check.
    if (!m_trustedFingerprints.isEmpty() || !m_expectedOrganization.isEmpty())
        m_request.setPeerVerifyName(url.host());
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
    m_file = std::make_unique<QFile>(m_localFilePath);
    // A partial file longer than the expected size cannot be the start of it.
    if (m_expectedSize > 0 && m_file->exists() && m_file->size() > m_expectedSize)
        m_file->remove();
    if (m_file->exists()) {
        if (m_file->open(QIODevice::Append | QIODevice::Unbuffered)) {
            m_resumeOffset = m_file->size();
            return true;
        }
        m_file->remove();
    }
    if (m_file->open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return true;
    m_file.reset();
    return false;
}

void FileDownloader::addRangeHeaders()
{
    m_rangeAsked = m_resumeOffset > 0;
    if (!m_rangeAsked)
        return;
    m_request.setRawHeader("Range", "bytes=" + QByteArray::number(m_resumeOffset) + "-");
    // The rest is sent only while the file on the server is still the one whose start we hold.
    if (!m_validator.isEmpty())
        m_request.setRawHeader("If-Range", m_validator);
}

void FileDownloader::requestSlot()
{
    QNetworkAccessManager* manager = m_accessManager;
    if (!manager) {
        finishWithError({QNetworkReply::UnknownNetworkError,
                         QStringLiteral("FileDownloader: no network access for ") + lastUrlSections()});
        return;
    }
    const quint64 generation = m_generation;
    bool granted = false;
    m_slotTicket = m_networkManager->acquireSlot(
        manager, m_requestUrl, [this, manager, generation] { send(manager, generation); }, &granted);
    if (granted)
        send(manager, generation);
    else
        LOG_DEBUG() << "FileDownloader: waiting for a free connection to " << m_requestUrl.host();
}

void FileDownloader::send(QNetworkAccessManager* manager, quint64 generation)
{
    if (generation != m_generation || !m_networkManager)
        return;
    m_startTime.start();
    LOG_DEBUG() << "FileDownloader::Download: " << m_request.url();
    QNetworkReply* reply = manager->get(m_request);
    m_reply = reply;
    ++m_attemptCount;
    // The slot is given back when the reply is gone, not before: until then it may still hold a connection.
    NetworkManager* network = m_networkManager;
    const quint64 ticket = m_slotTicket;
    m_slotTicket = 0;
    connect(reply, &QObject::destroyed, network, [network, ticket] { network->releaseSlot(ticket); });
    reply->setReadBufferSize(kReadBufferSize);
    connect(reply, &QNetworkReply::encrypted, this, &FileDownloader::onEncrypted);
    connect(reply, &QNetworkReply::metaDataChanged, this, &FileDownloader::onMetaData);
    connect(reply, &QNetworkReply::readyRead, this, &FileDownloader::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, &FileDownloader::onFinished);
    connect(reply, &QNetworkReply::sslErrors, this, &FileDownloader::onSslErrors);
    connect(reply, &QNetworkReply::downloadProgress, this, &FileDownloader::onProgress);
    m_downloading = true;
    armWatchdog();
}

void FileDownloader::runQueued(void (FileDownloader::*step)())
{
    const quint64 generation = m_generation;
    QMetaObject::invokeMethod(
        this,
        [this, generation, step] {
            if (generation == m_generation)
                (this->*step)();
        },
        Qt::QueuedConnection);
}

void FileDownloader::failAttempt(const Failure& failure)
{
    LOG_INFO() << "Error on download " << NetworkErrorName(failure.error) << " url: " << m_url;
    int delayMs = 0;
    if (!retryAllowed(failure, &delayMs)) {
        LOG_ERROR() << "FileDownloader::onError NetworkError " << (m_reply ? m_reply->errorString() : QString()) << "("
                    << NetworkErrorName(failure.error) << ") on file " << m_url;
        LogHeaderList();
        finishWithError(failure);
        return;
    }
    LOG_DEBUG() << QStringLiteral("%1 retrying download in %2 ms!").arg(m_localFilePath).arg(delayMs);
    StopTransfer();
    const quint64 generation = m_generation;
    const quint64 retry = ++m_retryToken;
    auto retryNow = [this, generation, retry] {
        if (generation != m_generation || retry != m_retryToken)
            return;
        ++m_retryToken; // the other way of starting this retry does nothing now
        disconnect(m_wakeConnection);
        startAttempt();
    };
    m_policy.runLater(delayMs, this, retryNow);
    // Once another transfer hears from the same server again (the outage is over), waiting out the rest of
    // the back-off only loses time. A server that asked for a pause (Retry-After) gets it.
    if (m_networkManager && failure.retryAfterMs < 0) {
        const QString origin = ConnectionSlots::originOf(m_requestUrl);
        disconnect(m_wakeConnection);
        m_wakeConnection = connect(m_networkManager, &NetworkManager::originAnswered, this,
                                   [origin, retryNow](const QString& answered) {
                                       if (answered == origin)
                                           retryNow();
                                   });
    }
}

bool FileDownloader::retryAllowed(const Failure& failure, int* delayMs)
{
    ++m_failureCount;
    const qint64 now = m_policy.now();
    if (m_firstFailureAt < 0)
        m_firstFailureAt = now;
    if (failure.counted && m_retryCount >= maxRetries)
        return false;
    qint64 delay = m_policy.backoffDelayMs(m_failureCount - 1);
    if (failure.retryAfterMs >= 0)
        delay = qMax(delay, failure.retryAfterMs);
    if (now - m_firstFailureAt + delay > m_policy.budgetMs)
        return false;
    if (failure.counted)
        ++m_retryCount;
    *delayMs = int(delay);
    return true;
}

// The local file cannot be continued with what the server sends: it starts again from zero. Not a failure
// of the server, so no back-off and no retry used up; the next request carries no Range, so this cannot loop.
void FileDownloader::restartFromZero(const QString& reason)
{
    LOG_WARN() << reason << m_url;
    StopTransfer();
    if (m_memory)
        m_memory->resize(0);
    else
        QFile::remove(m_localFilePath);
    runQueued(&FileDownloader::startAttempt);
}

void FileDownloader::followRedirect(const QUrl& target)
{
    const bool pinned = !m_trustedFingerprints.isEmpty();
    const RedirectVerdict verdict = CheckRedirect(m_requestUrl, target, pinned);
    if (++m_redirectCount > kMaxRedirects) {
        finishWithError({QNetworkReply::TooManyRedirectsError,
                         lastUrlSections() + QStringLiteral(" (more than %1 redirects)").arg(kMaxRedirects),
                         FailureCause::HttpStatus, true, -1, NetworkFailureText(QNetworkReply::TooManyRedirectsError)});
        return;
    }
    if (verdict != RedirectVerdict::Follow) {
        LOG_ERROR() << "FileDownloader: redirect from " << m_requestUrl << " to " << target << " refused";
        finishWithError({QNetworkReply::InsecureRedirectError,
                         lastUrlSections() + QStringLiteral(" (redirect to %1 refused)").arg(target.toString()),
                         FailureCause::HttpStatus, true, -1, NetworkFailureText(QNetworkReply::InsecureRedirectError)});
        return;
    }
    LOG_INFO() << "FileDownloader: following redirect from " << m_requestUrl << " to " << target;
    if (QNetworkReply* reply = takeReply(false))
        reply->deleteLater();
    m_bodyUse = BodyUse::Pending;
    m_requestUrl = target;
    prepareRequest(target);
    addRangeHeaders();
    runQueued(&FileDownloader::requestSlot);
}

void FileDownloader::finishWithError(const Failure& failure)
{
    if (m_finished)
        return;
    m_finished = true;
    m_failureCause = failure.cause;
    stopWatchdog();
    releaseSlotTicket();
    QNetworkReply* reply = takeReply(true);
    closeFile();
    if (reply && !failure.failureText.isEmpty())
        reply->setProperty(ReplyFailureTextProperty, failure.failureText);
    emit error(reply, failure.error, failure.text);
    if (reply)
        reply->deleteLater();
}

void FileDownloader::finishWithSslError(const QString& text)
{
    if (m_finished)
        return;
    m_finished = true;
    m_failureCause = FailureCause::Certificate;
    stopWatchdog();
    releaseSlotTicket();
    if (QNetworkReply* reply = takeReply(true))
        reply->deleteLater();
    closeFile();
    emit sslError(text);
}

void FileDownloader::finishDownloaded()
{
    m_finished = true;
    QNetworkReply* reply = takeReply(false);
    // The owner reads the time of the finished file in its downloaded handler, when the reply is gone.
    m_lastModified = reply ? reply->header(QNetworkRequest::LastModifiedHeader).toDateTime() : QDateTime();
    if (reply)
        reply->deleteLater();
    // The file is complete: a later Abort() has no transfer to take back.
    m_reportedProgress = 0;
    m_reportedWritten = 0;
    emit downloaded(this);
}

void FileDownloader::Abort()
{
    ++m_generation;
    if (m_downloading && !m_finished)
        m_failureCause = FailureCause::Cancelled;
    m_finished = true;
    StopTransfer();
    m_downloading = false;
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
    stopWatchdog();
    // What the reply still holds of the file is kept, so that the next attempt resumes after it.
    if (m_reply && m_bodyUse == BodyUse::Write && m_reply->bytesAvailable() > 0) {
        if (m_memoryOpen && m_memory->size() + m_reply->bytesAvailable() <= m_expectedSize)
            m_memory->append(m_reply->readAll());
        else if (m_file && m_file->isOpen())
            m_chunkWriter(*m_file, m_reply->readAll());
    }
    if (QNetworkReply* reply = takeReply(true))
        reply->deleteLater();
    releaseSlotTicket();
    closeFile();
}

// Detaches the reply from this downloader; with stop, a reply still running is aborted (never one that has
// ended or failed: the toolkit would report that failure a second time). The caller deletes it later.
QNetworkReply* FileDownloader::takeReply(bool stop)
{
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    if (!reply)
        return nullptr;
    reply->disconnect(this);
    if (stop && !reply->isFinished() && reply->error() == QNetworkReply::NoError)
        reply->abort();
    return reply;
}

void FileDownloader::releaseSlotTicket()
{
    if (m_slotTicket != 0 && m_networkManager)
        m_networkManager->releaseSlot(m_slotTicket);
    m_slotTicket = 0;
}

void FileDownloader::closeFile()
{
    m_memoryOpen = false;
    if (!m_file)
        return;
    m_file->close();
    m_file.reset();
}

qint64 FileDownloader::sinkSize() const
{
    if (m_memoryOpen)
        return m_memory->size();
    m_file->flush();
    return m_file->size();
}

QString FileDownloader::lastUrlSections() const
{
    return m_url.toString().section(QLatin1Char('/'), -2);
}
