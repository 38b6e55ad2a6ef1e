// The update half of FileUpdater: parallel downloads of per-file archives and patches, and the
// pool tasks that extract or patch each downloaded file.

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

} // namespace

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

void FileUpdater::beginUpdate()
{
    m_abortRequested = false;
    if (m_networkManager)
        m_networkManager->preconnect(m_autoupdateBase);
    connectInternalSignals();
    m_updating = true;
}

void FileUpdater::StartUpdate()
{
    if (!m_updating)
        beginUpdate();
    m_startRequested = true;

    LOG_INFO() << "Start Update of these files:";
    {
        QMutexLocker lock(&m_mutex);
        for (int i = 0; i < m_filesToUpdate.size(); ++i) {
            FileInfo& file = m_files[size_t(m_filesToUpdate.at(i))];
            LOG_INFO() << file.paths.key << ", Reason: " << ReasonName(file.reason)
                       << (i < m_nextFileIndex ? ", started during the check" : "");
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
        if (m_abortRequested)
            return;
        m_filesToUpdate.append(index);
    }
    if (!m_handOverPosted.exchange(true))
        QMetaObject::invokeMethod(
            this, [this] { startHandedOver(); }, Qt::QueuedConnection);
}

void FileUpdater::startHandedOver()
{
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
    if (m_nextFileIndex < m_filesToUpdate.size() || !m_filesUpdating.isEmpty()) {
        if (m_nextFileIndex < m_filesToUpdate.size()) {
            int limit = m_maxParallelDownloads;
            const int failures = NetworkManager::failureCount();
            if (failures > 0)
                limit = qMax(5, m_maxParallelDownloads - failures);
            if (m_filesUpdating.size() < limit) {
                lock.unlock();
                StartNextDownloads(limit);
            }
        }
        return;
    }
    // Updates started during the check: the rest of the list is only known once StartUpdate comes.
    if (!m_startRequested)
        return;
    m_updating = false;
    lock.unlock();
    LOG_DEBUG() << "FileUpdater::CheckRemainingFileUpdates: "
                << "emit complete";
    emit complete();
}

void FileUpdater::StartNextDownloads(int limit)
{
    QList<QPair<QPointer<FileDownloader>, QString>> started; // with the table-of-contents key
    const int generation = m_generation;
    {
        QMutexLocker lock(&m_mutex);
        while (m_nextFileIndex < m_filesToUpdate.size() && m_filesUpdating.size() < limit) {
            const int index = m_filesToUpdate.at(m_nextFileIndex);
            const FileInfo file = m_files[size_t(index)];
            const bool patch = file.updateKind == PatchUpdate;
            const QString source = patch ? file.patchUrl : file.archiveUrl();
            const QString path = patch ? file.paths.patchDownload() : file.paths.archiveDownload();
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
            if (file.updateKind == FullUpdate)
                downloader->SetExpectedSize(file.compressedSize);
            if (!m_fingerprints.isEmpty())
                downloader->SetSslCheck(QStringLiteral("Quillmark"), m_fingerprints);
            connect(downloader, &FileDownloader::downloaded, this, &FileUpdater::OnDownloadPatchFileComplete);
            connect(downloader, &FileDownloader::error, this, &FileUpdater::OnDownloadLatestFileError);
            connect(downloader, &FileDownloader::sslError, this, &FileUpdater::OnDownloadLatestFileSslError);
            connect(downloader, &FileDownloader::bytesWritten, this, &FileUpdater::OnDownloadProgress);
            m_filesUpdating.insert(
                path, Updating{index, file, downloader,
                               file.updateKind == FullUpdate ? streamFor(file, path, *downloader) : nullptr});
            started.append({downloader, file.paths.key});
        }
    }
    // Started without the lock: a downloader may report a local failure at once, and the handler that ends
    // the update takes the lock. Once an update has ended, the downloaders it released stay unstarted.
    for (const auto& [downloader, key] : started) {
        if (generation != m_generation || !downloader)
            return;
        downloader->Download();
        emit fileUpdateStarted(key);
    }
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
    LOG_DEBUG() << QStringLiteral("OnDownloadPatchFileComplete: %1").arg(key);
    const bool accepted =
        file.updateKind == PatchUpdate || QFileInfo(key).size() == file.compressedSize || file.paths.isVersionFile;
    if (!accepted) {
        lock.unlock();
        retryInFull(key, QStringLiteral("Wrong size of downloaded file %1: the update server's table of contents lists "
                                        "%2 bytes for %3")
                             .arg(key)
                             .arg(file.compressedSize)
                             .arg(file.archiveUrl()));
        return;
    }
    if (stream)
        stream->inputComplete();
    m_updateTasks.append(QtConcurrent::run(QThreadPool::globalInstance(), this, &FileUpdater::UpdateFile, file, key,
                                           file.updateKind == PatchUpdate, stream));
}

// A full archive that does not match the table of contents is fetched once more from scratch (a cache or a
// transfer may have spoiled it); a second mismatch is the server's data and ends the update.
bool FileUpdater::retryInFull(const QString& archive, const QString& reason)
{
    QMutexLocker lock(&m_mutex);
    auto entry = m_filesUpdating.find(archive);
    if (entry == m_filesUpdating.end() || entry->file.mismatches >= 1) {
        lock.unlock();
        QFile::remove(archive);
        failUpdate(reason, QNetworkReply::UnknownContentError, Cause::ServerData);
        return false;
    }
    LOG_WARN() << reason << ": downloading the file once more";
    Updating updating = m_filesUpdating.take(archive);
    if (updating.stream)
        updating.stream->abandon(QStringLiteral("the archive is downloaded once more"));
    releaseDownloader(updating.downloader);
    QFile::remove(archive);
    FileInfo& record = m_files[size_t(updating.index)];
    record.updateKind = FullUpdate;
    ++record.mismatches;
    m_filesToUpdate.append(updating.index);
    lock.unlock();
    CheckRemainingFileUpdates();
    return true;
}

QString FileUpdater::UpdateFile(const FileInfo& file, const QString& archive, bool isPatch,
                                const std::shared_ptr<StreamExtractor>& stream)
{
    const QString target = file.paths.installedPath();
    QString error;
    bool updated = false;
    if (isPatch) {
        const QString patchFile = archive.left(archive.size() - 4); // the download path ends in ".zip"
        if (!UnzipFile(archive, patchFile, error)) {
            LOG_ERROR() << QStringLiteral("%1 : Unzip FAILED").arg(archive);
            emit internalPatchFileFailed(archive, error);
        } else {
            LOG_DEBUG() << QStringLiteral("%1 : unzipped successfully to %2").arg(archive, patchFile);
            updated = !(m_requireSha256 && file.sha256.isEmpty()) &&
                      PatchFile(file.md5, patchFile, target, error, file.sha256);
            if (updated || m_abortRequested) {
                QFile::remove(archive);
                QFile::remove(patchFile);
            } else {
                const QString newFile = target + QStringLiteral(".newpatched");
                if (QFile::exists(newFile) && !QFile::remove(newFile)) {
                    LOG_ERROR() << "Could not erase file " << newFile;
                }
                QFile::remove(patchFile);
                LOG_ERROR() << QStringLiteral("%1 : patching failed, %2, %3").arg(archive, patchFile, target);
                emit internalPatchFileFailed(archive, error);
            }
        }
    } else {
        Cause cause = Cause::LocalWrite;
        updated = (stream && installStreamed(file, archive, *stream)) || extractVerified(file, archive, error, cause);
        if (updated || m_abortRequested) {
            QFile::remove(archive);
            if (updated) {
                LOG_DEBUG() << QStringLiteral("%1 : unzipped successfully to %2").arg(archive, target);
            }
        } else {
            emit internalUnzipFileFailed(archive, error, cause);
        }
    }
    if (m_abortRequested)
        return QStringLiteral("User aborted");
    if (updated) {
        const QString writtenPath =
            target + (!isPatch && file.paths.isVersionFile ? QStringLiteral(".temp") : QString());
        const std::string written = writtenPath.toStdString();
        Platform::FileSync::startWriteback(written);
        {
            QMutexLocker lock(&m_mutex);
            m_writtenFiles.add(written);
        }
        LOG_DEBUG() << QStringLiteral("%1 : complete").arg(archive);
        emit internalPatchFileComplete(archive);
    } else {
        LOG_ERROR() << QStringLiteral("%1 : UpdateFile FAILED").arg(archive);
    }
    return error;
}

namespace {

FileUpdater::Cause causeOf(Zip::Failure failure)
{
    switch (failure) {
    case Zip::Failure::ServerData:
        return FileUpdater::Cause::ServerData;
    case Zip::Failure::NoSpace:
        return FileUpdater::Cause::NoSpace;
    case Zip::Failure::Aborted:
        return FileUpdater::Cause::Cancelled;
    case Zip::Failure::None:
    case Zip::Failure::LocalWrite:
        break;
    }
    return FileUpdater::Cause::LocalWrite;
}

} // namespace

// Extracts the one file of a full archive beside its target, checks its size and MD5 against the table of
// contents and only then lets it replace the installed file. version.txt goes to "version.txt.temp", which
// the pass promotes once every other file is in place.
bool FileUpdater::extractVerified(const FileInfo& file, const QString& archive, QString& error, Cause& cause)
{
    const QString target =
        file.paths.installedPath() + (file.paths.isVersionFile ? QStringLiteral(".temp") : QString());
    const QString staged = target + QStringLiteral(".newextracted");
    Zip zip(archive);
    zip.SetAbortFlag(&m_abortRequested);
    zip.SetSingleFileLimit(file.fileSize);
    // The pass makes every written file durable at once before it promotes version.txt.
    zip.SetSafeReplace(false);
    const bool shaNeeded = m_requireSha256 || !file.sha256.isEmpty();
    zip.SetDigests(true, shaNeeded);
    connect(&zip, &Zip::deltaprogress, this, &FileUpdater::OnExtractProgress);
    QFile::remove(staged);
    if (!zip.Extract(QDir(DirectoryOf(staged)), error, FileNameOf(staged))) {
        cause = causeOf(zip.failure());
        if (cause == Cause::ServerData)
            error =
                QStringLiteral("the archive %1 from the update server is damaged: %2").arg(file.archiveUrl(), error);
        QFile::remove(staged);
        return false;
    }
    // The digests come from the data as it was written: the file is not read back.
    const qint64 size = QFileInfo(staged).size();
    const QString md5 = size == file.fileSize ? zip.md5Hex() : QString();
    const bool shaMatches = !shaNeeded || (!file.sha256.isEmpty() && zip.sha256Hex() == file.sha256);
    if (size != file.fileSize || md5 != file.md5 || !shaMatches) {
        error = QStringLiteral("the update server's data does not match its table of contents: %1 holds %2 bytes "
                               "with MD5 %3, the table of contents lists %4 bytes with MD5 %5%6")
                    .arg(file.archiveUrl())
                    .arg(size)
                    .arg(md5.isEmpty() ? QStringLiteral("(not computed)") : md5)
                    .arg(file.fileSize)
                    .arg(file.md5)
                    .arg(shaMatches ? QString() : QStringLiteral(" (its SHA-256 does not match the signed release)"));
        cause = Cause::ServerData;
        QFile::remove(staged);
        return false;
    }
    if (QFileInfo::exists(target) && !QFile::remove(target)) {
        error = QStringLiteral("could not erase file ") + target;
        QFile::remove(staged);
        return false;
    }
    if (!QFile::rename(staged, target)) {
        error = QStringLiteral("could not rename ") + staged + QStringLiteral(" to ") + target;
        QFile::remove(staged);
        return false;
    }
    return true;
}

bool FileUpdater::UnzipFile(const QString& source, const QString& target, QString& error)
{
    if (!source.endsWith(QLatin1String(".zip"))) {
        if (source == target) {
            error = QStringLiteral("FileUpdater::UnzipFile: %1 - %2").arg(source, target);
            return false;
        }
        if (QFile::exists(target) && !QFile::remove(target)) {
            error = QStringLiteral("FileUpdater::UnzipFile: could not erase file ") + target;
            return false;
        }
        return CopyFileTo(source, target, error);
    }
    // The installed file stays in place until the extracted one replaces it whole.
    Zip zip(source);
    zip.SetAbortFlag(&m_abortRequested);
    connect(&zip, &Zip::deltaprogress, this, &FileUpdater::OnExtractProgress);
    return zip.Extract(QDir(DirectoryOf(target)), error, FileNameOf(target));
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
    m_files[size_t(entry.index)].updateKind = FullUpdate;
    m_filesToUpdate.append(entry.index);
    lock.unlock();
    emit patchFileFailed(entry.file.fileSize + entry.file.compressedSize);
    CheckRemainingFileUpdates();
}

void FileUpdater::OnUnzipFileFailed(QString patchFileName, QString error, FileUpdater::Cause cause)
{
    LOG_ERROR() << error;
    if (cause == Cause::ServerData) {
        retryInFull(patchFileName, error);
        return;
    }
    AbortUpdate();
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
    AbortUpdate();
    LOG_ERROR() << "FileUpdater::OnDownloadLatestFileSslError: " + error;
    emit this->error(error, QNetworkReply::SslHandshakeFailedError, Cause::Certificate);
}
