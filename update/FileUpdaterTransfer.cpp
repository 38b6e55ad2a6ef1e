// The update half of FileUpdater: parallel downloads of per-file archives and patches.

#include "update/FileUpdater.h"

#include "log/Logger.h"
#include "net/FileDownloader.h"
#include "net/NetworkManager.h"
#include "net/TransferTexts.h"
#include "update/ReleaseSignature.h"
#include "update/StreamExtractor.h"
#include "update/Zip.h"
#include "util/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QThreadPool>
#include <QPointer>
#include <QtConcurrent>

#include <algorithm>

namespace {

constexpr int kDownloadTimeoutSeconds = 15;
constexpr int kMaxDownloadPathLength = 250;
// Small archives downloaded into memory hold at most this much together (downloads in flight, archives
// waiting for extraction or being extracted); the others go to their download files.
constexpr qint64 kArchiveMemoryBudget = 32 * 1024 * 1024;

} // namespace

// Qt::UniqueConnection keeps each internal signal from being delivered twice when beginUpdate runs
// again after an earlier update left these connections in place.
void FileUpdater::connectInternalSignals()
{
    connect(this, &FileUpdater::internalPatchFileFailed, this, &FileUpdater::OnPatchFileFailed, Qt::UniqueConnection);
    connect(this, &FileUpdater::internalUnzipFileFailed, this, &FileUpdater::OnUnzipFileFailed, Qt::UniqueConnection);
    connect(this, &FileUpdater::internalPatchFileComplete, this, &FileUpdater::OnPatchFileComplete,
            Qt::UniqueConnection);
}

void FileUpdater::disconnectInternalSignals()
{
    disconnect(this, &FileUpdater::internalPatchFileFailed, this, &FileUpdater::OnPatchFileFailed);
    disconnect(this, &FileUpdater::internalUnzipFileFailed, this, &FileUpdater::OnUnzipFileFailed);
    disconnect(this, &FileUpdater::internalPatchFileComplete, this, &FileUpdater::OnPatchFileComplete);
}

// Shared start of an update: both StartUpdate and startHandedOver call it only while m_updating is
// false, so a running update is never reset halfway.
void FileUpdater::beginUpdate()
{
    m_abortRequested = false;
    // Warms up a connection to the update base, so the first downloads need not wait for a
    // handshake.
    if (m_networkManager)
        m_networkManager->preconnect(m_autoupdateBase);
    connectInternalSignals();
    m_updating = true;
}

void FileUpdater::StartUpdate()
{
    if (!m_updating)
        beginUpdate();
    // Until this is set, CheckRemainingFileUpdates never emits complete, because the check may
    // still hand over more files.
    m_startRequested = true;

    LOG_INFO() << "Start Update of these files:";
    {
        QMutexLocker lock(&m_mutex);
        for (int i = 0; i < m_filesToUpdate.size(); ++i) {
            FileInfo& file = m_files[size_t(m_filesToUpdate.at(i))];
            // Entries before m_nextFileIndex were already taken by StartNextDownloads while the
            // check ran.
            LOG_INFO() << file.paths.key << ", Reason: " << ReasonName(file.reason)
                       << (i < m_nextFileIndex ? ", started during the check" : "");
            // version.txt is never patched, whatever the check chose for it.
            if (file.paths.isVersionFile)
                file.updateKind = FullUpdate;
        }
    }
    CheckRemainingFileUpdates();
}

// Check worker: the file goes to the end of the update list, and the main thread is asked once to start
// what has been handed over since it last looked.
void FileUpdater::handOver(int index)
{
    FileInfo& file = m_files[size_t(index)];
    if (file.paths.isVersionFile)
        file.updateKind = FullUpdate;
    {
        QMutexLocker lock(&m_mutex);
        // After an abort the file is dropped rather than queued, so a stopped update does not grow
        // again.
        if (m_abortRequested)
            return;
        m_filesToUpdate.append(index);
    }
    // exchange returns the previous flag, so only the first hand-over since startHandedOver last
    // ran posts a call; three quick hand-overs lead to one queued call that starts all three.
    if (!m_handOverPosted.exchange(true))
        QMetaObject::invokeMethod(
            this, [this] { startHandedOver(); }, Qt::QueuedConnection);
}

void FileUpdater::startHandedOver()
{
    // Cleared before anything else, so a hand-over that arrives during this call posts a fresh
    // request instead of being missed.
    m_handOverPosted = false;
    // A stop or a failed update since the hand-over: nothing more starts.
    if (!m_checking || m_abortRequested)
        return;
    if (!m_updating)
        beginUpdate();
    CheckRemainingFileUpdates();
}

void FileUpdater::CheckRemainingFileUpdates()
{
    QMutexLocker lock(&m_mutex);
    // There is work left when entries remain unstarted or transfers are still in flight; in both
    // cases complete must wait.
    if (m_nextFileIndex < m_filesToUpdate.size() || !m_filesUpdating.isEmpty()) {
        if (m_nextFileIndex < m_filesToUpdate.size()) {
            int limit = m_maxParallelDownloads;
            const int failures = NetworkManager::failureCount();
            // Each recorded network failure lowers the parallel limit, but never below 5: a
            // maximum of 10 with 3 failures gives 7, and a maximum of 6 with 3 failures gives 5.
            // The floor of 5 can also lie above a smaller configured maximum.
            if (failures > 0)
                limit = qMax(5, m_maxParallelDownloads - failures);
            if (m_filesUpdating.size() < limit) {
                // The lock is released first because StartNextDownloads takes m_mutex itself.
                lock.unlock();
                StartNextDownloads(limit);
            }
        }
        return;
    }
    // Updates started during the check: the rest of the list is only known once StartUpdate comes.
    if (!m_startRequested)
        return;
    // Reached only with the list used up, no transfer in flight and StartUpdate called, so
    // complete is emitted once per update.
    m_updating = false;
    lock.unlock();
    LOG_DEBUG() << "FileUpdater::CheckRemainingFileUpdates: "
                << "emit complete";
    emit complete();
}

void FileUpdater::StartNextDownloads(int limit)
{
    // QPointer turns into null if a downloader is deleted between the queueing below and its
    // start.
    QList<QPair<QPointer<FileDownloader>, QString>> started; // with the table-of-contents key
    // Snapshot of the update generation; if it changes before the start loop, that loop stops.
    const int generation = m_generation;
    {
        QMutexLocker lock(&m_mutex);
        while (m_nextFileIndex < m_filesToUpdate.size() && m_filesUpdating.size() < limit) {
            const int index = m_filesToUpdate.at(m_nextFileIndex);
            // A copy, not a reference, so the data stays valid after the lock is released.
            const FileInfo file = m_files[size_t(index)];
            const bool patch = file.updateKind == PatchUpdate;
            const QString source = patch ? file.patchUrl : file.archiveUrl();
            const QString path = patch ? file.paths.patchDownload() : file.paths.archiveDownload();
            // The index moves on before the duplicate check, so a rejected entry is not picked
            // again.
            ++m_nextFileIndex;
            if (m_filesUpdating.contains(path)) {
                // Cannot happen with derived names; never let two transfers share one file.
                lock.unlock();
                failUpdate(QStringLiteral("two downloads would write ") + path, QNetworkReply::UnknownContentError,
                           Cause::LocalWrite);
                return;
            }
            auto* downloader =
                new FileDownloader(m_networkManager, m_sessionTicket, QUrl(source), path, kDownloadTimeoutSeconds);
            // Only full archives get an expected size; patches have no such figure here.
            if (file.updateKind == FullUpdate)
                downloader->SetExpectedSize(file.compressedSize);
            if (!m_fingerprints.isEmpty())
                downloader->SetSslCheck(QStringLiteral("Quillmark"), m_fingerprints);
            connect(downloader, &FileDownloader::downloaded, this, &FileUpdater::OnDownloadPatchFileComplete);
            connect(downloader, &FileDownloader::error, this, &FileUpdater::OnDownloadLatestFileError);
            connect(downloader, &FileDownloader::sslError, this, &FileUpdater::OnDownloadLatestFileSslError);
            connect(downloader, &FileDownloader::bytesWritten, this, &FileUpdater::OnDownloadProgress);
            // Streaming is tried first; a memory target is considered only when no stream was
            // made, and with neither the archive goes to its download file.
            const auto stream = file.updateKind == FullUpdate ? streamFor(file, path, *downloader) : nullptr;
            const auto data = stream ? nullptr : memoryFor(file, path);
            if (data)
                downloader->SetMemoryTarget(data);
            // Keyed by the local download path, which the completion and failure handlers look up
            // through LocalFilePath or the file name.
            m_filesUpdating.insert(path, Updating{index, file, downloader, stream, data});
            started.append({downloader, file.paths.key});
        }
    }
    // Started without the lock: a downloader may report a local failure at once, and the handler that ends
    // the update takes the lock. Once an update has ended, the downloaders it released stay unstarted.
    for (const auto& [downloader, key] : started) {
        // return, not continue: once the update has ended, every remaining downloader stays
        // unstarted.
        if (generation != m_generation || !downloader)
            return;
        downloader->Download();
        emit fileUpdateStarted(key);
    }
}

// A small full archive need not touch the disk: downloaded into memory, it is extracted from there. A partial
// download file left by an earlier run is resumed instead, and the memory all such archives hold together
// stays within a budget (the buffer gives its bytes back when the last holder lets go of it).
std::shared_ptr<QByteArray> FileUpdater::memoryFor(const FileInfo& file, const QString& archive)
{
    const qint64 size = file.compressedSize;
    // A copy in memory is refused for patches, version.txt, empty or oversized archives, an
    // existing partial file, or a budget overrun: with 30 MiB held, a 3 MiB archive would reach 33
    // MiB, more than 32 MiB, so it goes to disk.
    if (file.updateKind != FullUpdate || file.paths.isVersionFile || size <= 0 || size > Zip::InMemoryBytes ||
        file.fileSize > Zip::InMemoryBytes || m_archiveMemory->load() + size > kArchiveMemoryBudget ||
        QFileInfo::exists(archive))
        return nullptr;
    // Counted before the buffer fills, so archives started in the same pass already see this share
    // of the budget.
    m_archiveMemory->fetch_add(size);
    ++m_archivesInMemory;
    // The deleter holds its own reference to the counter, so the subtraction still has a valid
    // counter whenever the last holder releases the buffer.
    const std::shared_ptr<std::atomic<qint64>> held = m_archiveMemory;
    std::shared_ptr<QByteArray> data(new QByteArray, [held, size](QByteArray* bytes) {
        held->fetch_sub(size);
        delete bytes;
    });
    // Reserving the full compressed size up front keeps the buffer from being reallocated while it
    // fills.
    data->reserve(int(size));
    return data;
}

void FileUpdater::OnDownloadProgress(qint64 bytesReceived, qint64 bytesPerSecond)
{
    emit progress(bytesReceived, 0, bytesPerSecond);
    emit downloadProgress(bytesReceived);
}

void FileUpdater::OnExtractProgress(qint64 bytesReceived, qint64 bytesPerSecond)
{
    emit progress(bytesReceived, 0, bytesPerSecond);
    emit extractProgress(bytesReceived);
}

// Aborting before the signal means listeners of error already see a stopped updater.
void FileUpdater::failUpdate(const QString& message, QNetworkReply::NetworkError code, Cause cause)
{
    LOG_ERROR() << message;
    AbortUpdate();
    emit error(message, code, cause);
}

void FileUpdater::OnDownloadPatchFileComplete(FileDownloader* pFileDownloader)
{
    QMutexLocker lock(&m_mutex);
    const QString key = pFileDownloader->LocalFilePath();
    auto entry = m_filesUpdating.constFind(key);
    if (entry == m_filesUpdating.constEnd()) {
        lock.unlock();
        failUpdate(QStringLiteral("Map m_pFilesUpdating doesn't contain ") + key, QNetworkReply::UnknownContentError,
                   Cause::LocalWrite);
        return;
    }
    const FileInfo file = entry->file;
    const std::shared_ptr<StreamExtractor> stream = entry->stream;
    const std::shared_ptr<QByteArray> data = entry->data;
    LOG_DEBUG() << QStringLiteral("OnDownloadPatchFileComplete: %1").arg(key);
    // A buffer in memory is measured directly; otherwise the size of the file on disk counts.
    const qint64 size = data ? data->size() : QFileInfo(key).size();
    // Patches and version.txt skip the size test; a full archive listed at 1000 bytes that arrives
    // with 998 goes to retryInFull.
    const bool accepted = file.updateKind == PatchUpdate || size == file.compressedSize || file.paths.isVersionFile;
    if (!accepted) {
        lock.unlock();
        retryInFull(key, QStringLiteral("Wrong size of downloaded file %1: the update server's table of contents lists "
                                        "%2 bytes for %3")
                             .arg(key)
                             .arg(file.compressedSize)
                             .arg(file.archiveUrl()));
        return;
    }
    // Tells the stream that no more bytes will come, so it can finish instead of waiting for more.
    if (stream)
        stream->inputComplete();
    // Still called with m_mutex held.
    queueUpdate(file, key, file.updateKind == PatchUpdate, stream, data);
}

// A full archive that does not match the table of contents is fetched once more from scratch (a cache or a
// transfer may have spoiled it); a second mismatch is the server's data and ends the update.
bool FileUpdater::retryInFull(const QString& archive, const QString& reason)
{
    QMutexLocker lock(&m_mutex);
    auto entry = m_filesUpdating.find(archive);
    // A missing entry, or a second mismatch for the same file, ends the update as a server data
    // fault.
    if (entry == m_filesUpdating.end() || entry->file.mismatches >= 1) {
        lock.unlock();
        QFile::remove(archive);
        failUpdate(reason, QNetworkReply::UnknownContentError, Cause::ServerData);
        return false;
    }
    LOG_WARN() << reason << ": downloading the file once more";
    // take removes the entry, so it no longer counts against the parallel limit.
    Updating updating = m_filesUpdating.take(archive);
    // The copy being streamed belongs to the bad archive and is abandoned before the file is
    // removed.
    if (updating.stream)
        updating.stream->abandon(QStringLiteral("the archive is downloaded once more"));
    releaseDownloader(updating.downloader);
    QFile::remove(archive);
    FileInfo& record = m_files[size_t(updating.index)];
    // A retry is always a full archive, even when the first try was a patch.
    record.updateKind = FullUpdate;
    ++record.mismatches;
    // Appended at the end, so it starts once m_nextFileIndex reaches it.
    m_filesToUpdate.append(updating.index);
    lock.unlock();
    CheckRemainingFileUpdates();
    return true;
}

void FileUpdater::OnPatchFileComplete(QString patchFileName)
{
    FileDownloader* downloader = nullptr;
    {
        QMutexLocker lock(&m_mutex);
        downloader = m_filesUpdating.take(patchFileName).downloader;
        // Finished tasks hold nothing worth keeping; a game of many files must not pile them up.
        m_updateTasks.erase(std::remove_if(m_updateTasks.begin(), m_updateTasks.end(),
                                           [](const QFuture<QString>& task) { return task.isFinished(); }),
                            m_updateTasks.end());
    }
    releaseDownloader(downloader);
    CheckRemainingFileUpdates();
}

void FileUpdater::OnPatchFileFailed(QString patchFileName, QString error)
{
    LOG_ERROR() << QStringLiteral("%1 : %2 ----------------------------").arg(patchFileName, error);
    QMutexLocker lock(&m_mutex);
    // A failure for a file that is not in flight cannot be retried, so the whole update ends.
    if (!m_filesUpdating.contains(patchFileName)) {
        lock.unlock();
        LOG_ERROR() << QStringLiteral("%1 : not in updating list!!").arg(patchFileName);
        AbortUpdate();
        emit this->error(error, QNetworkReply::UnknownContentError, Cause::LocalWrite);
        return;
    }
    LOG_ERROR() << QStringLiteral("%1 : patching failed -> starting full download").arg(patchFileName);
    Updating entry = m_filesUpdating.take(patchFileName);
    releaseDownloader(entry.downloader);
    // A failed patch falls back to the full archive, which joins the end of the queue.
    m_files[size_t(entry.index)].updateKind = FullUpdate;
    m_filesToUpdate.append(entry.index);
    lock.unlock();
    // Passes both sizes of the file added together to listeners of patchFileFailed.
    emit patchFileFailed(entry.file.fileSize + entry.file.compressedSize);
    CheckRemainingFileUpdates();
}

void FileUpdater::OnUnzipFileFailed(QString patchFileName, QString error, FileUpdater::Cause cause)
{
    LOG_ERROR() << error;
    // A server data fault gets one fresh download through retryInFull; every other cause ends the
    // update at once.
    if (cause == Cause::ServerData) {
        retryInFull(patchFileName, error);
        return;
    }
    AbortUpdate();
    // The archive is removed after the abort so that a later run downloads it from scratch.
    QFile::remove(patchFileName);
    LOG_ERROR() << "FileUpdater::OnUnzipFileFailed: "
                << "emit error";
    emit this->error(error, QNetworkReply::UnknownContentError, cause);
}

void FileUpdater::OnDownloadLatestFileError(QNetworkReply* pReply, QNetworkReply::NetworkError eError,
                                            QString sOptionalError)
{
    QString text = pReply ? ReplyErrorText(pReply) : QString();
    if (!sOptionalError.isEmpty())
        text += QStringLiteral(" \n") + sOptionalError;
    Cause cause = Cause::Network;
    // When the sender is not a FileDownloader, the cause stays Network.
    if (const auto* downloader = qobject_cast<FileDownloader*>(sender())) {
        switch (downloader->failureCause()) {
        case FileDownloader::FailureCause::LocalWrite:
            cause = Cause::LocalWrite;
            break;
        case FileDownloader::FailureCause::NoSpace:
            cause = Cause::NoSpace;
            break;
        case FileDownloader::FailureCause::Certificate:
            cause = Cause::Certificate;
            break;
        case FileDownloader::FailureCause::Cancelled:
            cause = Cause::Cancelled;
            break;
        // These three keep the default Network cause.
        case FileDownloader::FailureCause::None:
        case FileDownloader::FailureCause::Network:
        case FileDownloader::FailureCause::HttpStatus:
            break;
        }
    }
    AbortUpdate();
    const QString message = QStringLiteral("Error on download: ") + text;
    LOG_ERROR() << "FileUpdater::OnDownloadLatestFileError: " + message;
    emit error(message, eError, cause);
}

void FileUpdater::OnDownloadLatestFileSslError(QString error)
{
    // Any SSL error ends the update with the Certificate cause and the handshake error code.
    AbortUpdate();
    LOG_ERROR() << "FileUpdater::OnDownloadLatestFileSslError: " + error;
    emit this->error(error, QNetworkReply::SslHandshakeFailedError, Cause::Certificate);
}
