// The update half of FileUpdater: parallel downloads of per-file archives and patches, and the
// pool tasks that extract or patch each downloaded file.

#include "update/FileUpdater.h"

#include "log/Logger.h"
#include "net/FileDownloader.h"
#include "net/NetworkManager.h"
#include "net/TransferTexts.h"
#include "update/Zip.h"
#include "util/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QThreadPool>
#include <QUuid>
#include <QtConcurrent>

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

void FileUpdater::StartUpdate()
{
    m_abortRequested = false;
    if (m_networkManager)
        m_networkManager->preconnect(m_autoupdateBase);
    connectInternalSignals();

    LOG_INFO() << "Start Update of these files:";
    {
        QMutexLocker lock(&m_mutex);
        for (FileInfo& file : m_filesToUpdate) {
            LOG_INFO() << file.localArchivePath << ", Reason: " << ReasonName(file.reason);
            if (file.localArchivePath.endsWith(QLatin1String("version.txt.zip")))
                file.updateKind = FullUpdate;
        }
    }
    m_updating = true;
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
    m_updating = false;
    lock.unlock();
    LOG_DEBUG() << "FileUpdater::CheckRemainingFileUpdates: "
                << "emit complete";
    emit complete();
}

QString FileUpdater::downloadPathFor(const FileInfo& file, const QString& source) const
{
    QString path = m_temporaryFolder + QLatin1Char('/') + file.folder + QLatin1Char('/') + FileNameOf(source);
    if (path.length() >= kMaxDownloadPathLength) {
        const QString uuid = QUuid::createUuid().toString(QUuid::Id128);
        path = DirectoryOf(path) + QLatin1Char('/') + uuid + QStringLiteral(".zip");
    }
    return path;
}

void FileUpdater::StartNextDownloads(int limit)
{
    QMutexLocker lock(&m_mutex);
    while (m_nextFileIndex < m_filesToUpdate.size() && m_filesUpdating.size() < limit) {
        const FileInfo file = m_filesToUpdate.at(m_nextFileIndex);
        const QString source = file.updateKind == PatchUpdate ? file.patchUrl : file.url;
        const QString path = downloadPathFor(file, source);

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
        m_filesUpdating.insert(path, Updating{file, downloader});
        ++m_nextFileIndex;
        // Download() reports nothing synchronously, so starting it under the lock is safe.
        downloader->Download();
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

void FileUpdater::failUpdate(const QString& message, QNetworkReply::NetworkError code)
{
    LOG_ERROR() << message;
    AbortUpdate();
    emit error(message, code);
}

void FileUpdater::OnDownloadPatchFileComplete(FileDownloader* pFileDownloader)
{
    QMutexLocker lock(&m_mutex);
    const QString key = pFileDownloader->LocalFilePath();
    auto entry = m_filesUpdating.constFind(key);
    if (entry == m_filesUpdating.constEnd()) {
        lock.unlock();
        failUpdate(QStringLiteral("Map m_pFilesUpdating doesn't contain ") + key, QNetworkReply::UnknownContentError);
        return;
    }
    const FileInfo file = entry->file;
    LOG_DEBUG() << QStringLiteral("OnDownloadPatchFileComplete: %1").arg(key);
    const bool accepted = file.updateKind == PatchUpdate || QFileInfo(key).size() == file.compressedSize ||
                          file.localArchivePath.endsWith(QLatin1String("version.txt.zip"));
    if (!accepted) {
        lock.unlock();
        failUpdate(QStringLiteral("Wrong size of downloaded file ") + key, QNetworkReply::UnknownContentError);
        return;
    }
    m_updateTasks.append(QtConcurrent::run(QThreadPool::globalInstance(), this, &FileUpdater::UpdateFile, file.md5,
                                           key, file.localArchivePath, file.updateKind == PatchUpdate));
}

QString FileUpdater::UpdateFile(const QString& md5, const QString& archive, const QString& localArchivePath,
                                bool isPatch)
{
    QString target = QString(localArchivePath).remove(QStringLiteral(".zip"));
    QString error;
    bool updated = false;
    if (isPatch) {
        const QString patchFile = QString(archive).remove(QStringLiteral(".zip"));
        if (!UnzipFile(archive, patchFile, error)) {
            LOG_ERROR() << QStringLiteral("%1 : Unzip FAILED").arg(archive);
            emit internalPatchFileFailed(archive, error);
        } else {
            LOG_DEBUG() << QStringLiteral("%1 : unzipped successfully to %2").arg(archive, patchFile);
            updated = PatchFile(md5, patchFile, target, error);
            if (updated || m_abortRequested) {
                QFile::remove(archive);
                QFile::remove(patchFile);
            } else {
                const QString newFile = target + QStringLiteral(".newpatched");
                if (QFile::exists(newFile) && !QFile::remove(newFile)) {
                    LOG_ERROR() << "Could not erase file " << newFile;
                }
                LOG_ERROR() << QStringLiteral("%1 : patching failed, %2, %3").arg(archive, patchFile, target);
                emit internalPatchFileFailed(archive, error);
            }
        }
    } else {
        if (archive.endsWith(QLatin1String("/version.txt.zip")))
            target += QStringLiteral(".temp");
        updated = UnzipFile(archive, target, error);
        if (updated || m_abortRequested) {
            QFile::remove(archive);
            LOG_DEBUG() << QStringLiteral("%1 : unzipped successfully to %2").arg(archive, localArchivePath);
        } else {
            emit internalUnzipFileFailed(archive, error);
        }
    }
    if (m_abortRequested)
        return QStringLiteral("User aborted");
    if (updated) {
        LOG_DEBUG() << QStringLiteral("%1 : complete").arg(archive);
        emit internalPatchFileComplete(archive);
    } else {
        LOG_ERROR() << QStringLiteral("%1 : UpdateFile FAILED").arg(archive);
    }
    return error;
}

bool FileUpdater::UnzipFile(const QString& source, const QString& target, QString& error)
{
    if (!source.contains(QLatin1String(".zip"))) {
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
        emit this->error(error, QNetworkReply::UnknownContentError);
        return;
    }
    LOG_ERROR() << QStringLiteral("%1 : patching failed -> starting full download").arg(patchFileName);
    Updating entry = m_filesUpdating.take(patchFileName);
    releaseDownloader(entry.downloader);
    entry.file.updateKind = FullUpdate;
    m_filesToUpdate.append(entry.file);
    lock.unlock();
    emit patchFileFailed(entry.file.fileSize + entry.file.compressedSize);
    CheckRemainingFileUpdates();
}

void FileUpdater::OnUnzipFileFailed(QString patchFileName, QString error)
{
    LOG_ERROR() << error;
    AbortUpdate();
    QFile::remove(patchFileName);
    LOG_ERROR() << "FileUpdater::OnUnzipFileFailed: "
                << "emit error";
    emit this->error(error, QNetworkReply::UnknownContentError);
}

void FileUpdater::OnDownloadLatestFileError(QNetworkReply* pReply, QNetworkReply::NetworkError eError,
                                            QString sOptionalError)
{
    QString text = pReply ? ReplyErrorText(pReply) : QString();
    if (!sOptionalError.isEmpty())
        text += QStringLiteral(" \n") + sOptionalError;
    AbortUpdate();
    const QString message = QStringLiteral("Error on download: ") + text;
    LOG_ERROR() << "FileUpdater::OnDownloadLatestFileError: " + message;
    emit error(message, eError);
}

void FileUpdater::OnDownloadLatestFileSslError(QString error)
{
    AbortUpdate();
    LOG_ERROR() << "FileUpdater::OnDownloadLatestFileSslError: " + error;
    emit this->error(error, QNetworkReply::SslHandshakeFailedError);
}
