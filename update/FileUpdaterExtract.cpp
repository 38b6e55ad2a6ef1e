// The pool tasks of FileUpdater that put a downloaded file in place: extraction of a full archive (checked
// against the table of contents before it replaces anything) or a delta patch. Small full archives waiting
// together are extracted two at a time, so that their MD5s are computed side by side.

#include "update/FileUpdater.h"

#include "log/Logger.h"
#include "platform/FileSync.h"
#include "update/StreamExtractor.h"
#include "update/Zip.h"
#include "util/FileHelpers.h"
#include "util/Md5.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent>

#include <algorithm>

namespace {

// How many waiting archives a task looks at to find the one to extract beside its first.
constexpr int kPartnerChoices = 8;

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

QString extractTarget(const FileUpdater::FileInfo& file)
{
    return file.paths.installedPath() + (file.paths.isVersionFile ? QStringLiteral(".temp") : QString());
}

QString stagedName(const FileUpdater::FileInfo& file)
{
    return extractTarget(file) + QStringLiteral(".newextracted");
}

// The archive from its download file, or from memory when it was downloaded there.
std::unique_ptr<Zip> openArchive(const QString& archive, const std::shared_ptr<QByteArray>& data)
{
    return data ? std::make_unique<Zip>(*data, archive) : std::make_unique<Zip>(archive);
}

} // namespace

// Main thread, under m_mutex: a downloaded archive goes to a pool thread. Small full archives wait in a queue
// that every task looks at, so that a task finding two there takes both.
void FileUpdater::queueUpdate(const FileInfo& file, const QString& archive, bool isPatch,
                              const std::shared_ptr<StreamExtractor>& stream, const std::shared_ptr<QByteArray>& data)
{
    const bool pairable = !isPatch && !stream && !file.paths.isVersionFile && file.fileSize <= Zip::InMemoryBytes &&
                          file.compressedSize <= Zip::InMemoryBytes;
    if (!pairable) {
        m_updateTasks.append(QtConcurrent::run(QThreadPool::globalInstance(), this, &FileUpdater::UpdateFile, file,
                                               archive, isPatch, stream, data));
        return;
    }
    m_readyArchives.push_back(ReadyArchive{file, archive, data});
    m_updateTasks.append(QtConcurrent::run(QThreadPool::globalInstance(), this, &FileUpdater::UpdateReadyArchives));
}

int FileUpdater::archivesWaiting() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_readyArchives.size());
}

// Pool thread: one task per queued archive, so a task may find the queue emptied by others.
QString FileUpdater::UpdateReadyArchives()
{
    QVector<ReadyArchive> taken;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_readyArchives.empty()) {
            taken.append(std::move(m_readyArchives.front()));
            m_readyArchives.pop_front();
        }
        // The partner closest in size among the next few: what one file has beyond the other is hashed alone.
        const qint64 size = taken.isEmpty() ? 0 : taken.first().file.fileSize;
        const auto distance = [size](const ReadyArchive& ready) { return qAbs(ready.file.fileSize - size); };
        const auto choices = m_readyArchives.begin() + qMin<qint64>(qint64(m_readyArchives.size()), kPartnerChoices);
        const auto partner =
            std::min_element(m_readyArchives.begin(), choices,
                             [&](const ReadyArchive& a, const ReadyArchive& b) { return distance(a) < distance(b); });
        if (partner != choices) {
            taken.append(std::move(*partner));
            m_readyArchives.erase(partner);
        }
    }
    if (taken.size() == 1)
        return UpdateFile(taken[0].file, taken[0].archive, false, nullptr, taken[0].data);
    if (taken.size() == 2) {
        ++m_pairedExtractions;
        updatePair(taken[0], taken[1]);
    }
    return QString();
}

QString FileUpdater::UpdateFile(const FileInfo& file, const QString& archive, bool isPatch,
                                const std::shared_ptr<StreamExtractor>& stream, const std::shared_ptr<QByteArray>& data)
{
    QString error;
    bool updated = false;
    if (isPatch) {
        updated = patchDownloaded(file, archive, error);
    } else {
        Cause cause = Cause::LocalWrite;
        updated =
            (stream && installStreamed(file, archive, *stream)) || extractVerified(file, archive, data, error, cause);
        settleExtraction(file, archive, updated, error, cause);
    }
    return finishUpdate(file, archive, isPatch, updated);
}

void FileUpdater::updatePair(const ReadyArchive& first, const ReadyArchive& second)
{
    const ReadyArchive* archives[2] = {&first, &second};
    std::unique_ptr<Zip> zips[2];
    bool extracted[2];
    QString errors[2];
    Cause causes[2] = {Cause::LocalWrite, Cause::LocalWrite};
    for (int i = 0; i < 2; ++i) {
        zips[i] = openArchive(archives[i]->archive, archives[i]->data);
        prepareZip(*zips[i], archives[i]->file);
        zips[i]->SetKeepInflated(true);
        extracted[i] = extractStaged(archives[i]->file, *zips[i], errors[i], causes[i]);
    }
    // Entries inflated in memory are hashed here, side by side; others were hashed as they were written.
    bool kept[2];
    for (int i = 0; i < 2; ++i)
        kept[i] = extracted[i] && zips[i]->keptInflated();
    Md5 digests[2];
    const QByteArray& firstData = zips[0]->inflatedData();
    const QByteArray& secondData = zips[1]->inflatedData();
    Md5::addData(digests[0], firstData.constData(), kept[0] ? firstData.size() : 0, digests[1], secondData.constData(),
                 kept[1] ? secondData.size() : 0);
    for (int i = 0; i < 2; ++i) {
        const FileInfo& file = archives[i]->file;
        const QString md5 = kept[i] ? digests[i].hex() : zips[i]->md5Hex();
        const bool updated = extracted[i] && acceptStaged(file, md5, zips[i]->sha256Hex(), errors[i], causes[i]);
        settleExtraction(file, archives[i]->archive, updated, errors[i], causes[i]);
        finishUpdate(file, archives[i]->archive, false, updated);
    }
}

bool FileUpdater::patchDownloaded(const FileInfo& file, const QString& archive, QString& error)
{
    const QString target = file.paths.installedPath();
    const QString patchFile = archive.left(archive.size() - 4); // the download path ends in ".zip"
    if (!UnzipFile(archive, patchFile, error)) {
        LOG_ERROR() << QStringLiteral("%1 : Unzip FAILED").arg(archive);
        emit internalPatchFileFailed(archive, error);
        return false;
    }
    LOG_DEBUG() << QStringLiteral("%1 : unzipped successfully to %2").arg(archive, patchFile);
    const bool updated =
        !(m_requireSha256 && file.sha256.isEmpty()) && PatchFile(file.md5, patchFile, target, error, file.sha256);
    if (updated || m_abortRequested) {
        QFile::remove(archive);
        QFile::remove(patchFile);
        return updated;
    }
    const QString newFile = target + QStringLiteral(".newpatched");
    if (QFile::exists(newFile) && !QFile::remove(newFile)) {
        LOG_ERROR() << "Could not erase file " << newFile;
    }
    QFile::remove(patchFile);
    LOG_ERROR() << QStringLiteral("%1 : patching failed, %2, %3").arg(archive, patchFile, target);
    emit internalPatchFileFailed(archive, error);
    return false;
}

void FileUpdater::settleExtraction(const FileInfo& file, const QString& archive, bool updated, const QString& error,
                                   Cause cause)
{
    if (updated || m_abortRequested) {
        QFile::remove(archive);
        if (updated) {
            LOG_DEBUG() << QStringLiteral("%1 : unzipped successfully to %2").arg(archive, file.paths.installedPath());
        }
    } else {
        emit internalUnzipFileFailed(archive, error, cause);
    }
}

QString FileUpdater::finishUpdate(const FileInfo& file, const QString& archive, bool isPatch, bool updated)
{
    if (m_abortRequested)
        return QStringLiteral("User aborted");
    if (!updated) {
        LOG_ERROR() << QStringLiteral("%1 : UpdateFile FAILED").arg(archive);
        return QString();
    }
    const QString writtenPath = isPatch ? file.paths.installedPath() : extractTarget(file);
    const std::string written = writtenPath.toStdString();
    Platform::FileSync::startWriteback(written);
    {
        QMutexLocker lock(&m_mutex);
        m_writtenFiles.add(written);
    }
    LOG_DEBUG() << QStringLiteral("%1 : complete").arg(archive);
    emit internalPatchFileComplete(archive);
    return QString();
}

void FileUpdater::prepareZip(Zip& zip, const FileInfo& file)
{
    zip.SetAbortFlag(&m_abortRequested);
    zip.SetSingleFileLimit(file.fileSize);
    // The pass makes every written file durable at once before it promotes version.txt.
    zip.SetSafeReplace(false);
    zip.SetDigests(true, m_requireSha256 || !file.sha256.isEmpty());
    connect(&zip, &Zip::deltaprogress, this, &FileUpdater::OnExtractProgress);
}

bool FileUpdater::extractVerified(const FileInfo& file, const QString& archive, const std::shared_ptr<QByteArray>& data,
                                  QString& error, Cause& cause)
{
    const std::unique_ptr<Zip> zip = openArchive(archive, data);
    prepareZip(*zip, file);
    return extractStaged(file, *zip, error, cause) && acceptStaged(file, zip->md5Hex(), zip->sha256Hex(), error, cause);
}

bool FileUpdater::extractStaged(const FileInfo& file, Zip& zip, QString& error, Cause& cause)
{
    const QString staged = stagedName(file);
    QFile::remove(staged);
    if (zip.Extract(QDir(DirectoryOf(staged)), error, FileNameOf(staged)))
        return true;
    cause = causeOf(zip.failure());
    if (cause == Cause::ServerData)
        error = QStringLiteral("the archive %1 from the update server is damaged: %2").arg(file.archiveUrl(), error);
    QFile::remove(staged);
    return false;
}

// The digests come from the data as it was written: the file is not read back.
bool FileUpdater::acceptStaged(const FileInfo& file, const QString& md5Hex, const QString& sha256Hex, QString& error,
                               Cause& cause)
{
    const QString target = extractTarget(file);
    const QString staged = stagedName(file);
    const bool shaNeeded = m_requireSha256 || !file.sha256.isEmpty();
    const qint64 size = QFileInfo(staged).size();
    const QString md5 = size == file.fileSize ? md5Hex : QString();
    const bool shaMatches = !shaNeeded || (!file.sha256.isEmpty() && sha256Hex == file.sha256);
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
