// The pool tasks of FileUpdater that put a downloaded file in place: extraction of a full archive (checked
// against the table of contents before it replaces anything) or a delta patch. Small full archives waiting
// together are extracted several at a time, so that their MD5s are computed side by side.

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

// A task extracts up to this many waiting archives of up to this many bytes together (their MD5s are computed
// side by side, eight in the lanes of vector registers), choosing among this many.
constexpr int kBatchCount = 8;
constexpr qint64 kBatchBytes = 16 * 1024 * 1024;
constexpr int kBatchChoices = 16;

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
// that every task looks at, so that a task finding several there takes them together.
void FileUpdater::queueUpdate(const FileInfo& file, const QString& archive, bool isPatch,
                              const std::shared_ptr<StreamExtractor>& stream, const std::shared_ptr<QByteArray>& data)
{
    const bool batchable = !isPatch && !stream && !file.paths.isVersionFile && file.fileSize <= Zip::InMemoryBytes &&
                           file.compressedSize <= Zip::InMemoryBytes;
    if (!batchable) {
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

// Pool thread: one task per queued archive, so a task may find the queue emptied by others. A task takes the
// first waiting archive and those closest to it in size among the next few (what a file has beyond the
// others is hashed alone), within a count and a total size.
QString FileUpdater::UpdateReadyArchives()
{
    std::vector<ReadyArchive> taken;
    {
        QMutexLocker lock(&m_mutex);
        if (m_readyArchives.empty())
            return QString();
        taken.push_back(std::move(m_readyArchives.front()));
        m_readyArchives.pop_front();
        const qint64 size = taken.front().file.fileSize;
        qint64 total = size;
        const auto distance = [size](const ReadyArchive& ready) { return qAbs(ready.file.fileSize - size); };
        const auto choices = m_readyArchives.begin() + qMin<qint64>(qint64(m_readyArchives.size()), kBatchChoices);
        std::stable_sort(m_readyArchives.begin(), choices,
                         [&](const ReadyArchive& a, const ReadyArchive& b) { return distance(a) < distance(b); });
        auto next = m_readyArchives.begin();
        while (next != choices && int(taken.size()) < kBatchCount && total + next->file.fileSize <= kBatchBytes) {
            total += next->file.fileSize;
            taken.push_back(std::move(*next));
            ++next;
        }
        m_readyArchives.erase(m_readyArchives.begin(), next);
    }
    if (taken.size() == 1)
        return UpdateFile(taken[0].file, taken[0].archive, false, nullptr, taken[0].data);
    ++m_batchedExtractions;
    updateBatch(taken);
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

void FileUpdater::updateBatch(const std::vector<ReadyArchive>& archives)
{
    struct Extraction
    {
        std::unique_ptr<Zip> zip;
        bool extracted = false;
        QString error;
        Cause cause = Cause::LocalWrite;
        Md5 digest;
    };
    std::vector<Extraction> extractions(archives.size());
    std::vector<Md5*> streams;
    std::vector<const char*> data;
    std::vector<qint64> lengths;
    for (size_t i = 0; i < archives.size(); ++i) {
        Extraction& extraction = extractions[i];
        extraction.zip = openArchive(archives[i].archive, archives[i].data);
        prepareZip(*extraction.zip, archives[i].file);
        extraction.zip->SetKeepInflated(true);
        extraction.extracted = extractStaged(archives[i].file, *extraction.zip, extraction.error, extraction.cause);
        // Entries inflated in memory are hashed below, side by side; others were hashed as they were written.
        if (extraction.extracted && extraction.zip->keptInflated()) {
            streams.push_back(&extraction.digest);
            data.push_back(extraction.zip->inflatedData().constData());
            lengths.push_back(extraction.zip->inflatedData().size());
        }
    }
    Md5::addData(streams.data(), data.data(), lengths.data(), int(streams.size()));
    for (size_t i = 0; i < archives.size(); ++i) {
        Extraction& extraction = extractions[i];
        const FileInfo& file = archives[i].file;
        const QString md5 = extraction.zip->keptInflated() ? extraction.digest.hex() : extraction.zip->md5Hex();
        const bool updated = extraction.extracted &&
                             acceptStaged(file, md5, extraction.zip->sha256Hex(), extraction.error, extraction.cause);
        settleExtraction(file, archives[i].archive, updated, extraction.error, extraction.cause);
        finishUpdate(file, archives[i].archive, false, updated);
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
