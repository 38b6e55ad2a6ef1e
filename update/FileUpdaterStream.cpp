// The streaming half of FileUpdater: a large full archive is inflated while it downloads, and its result is
// only used when it matches the finished archive and the table of contents in every respect.

#include "update/FileUpdater.h"

#include "log/Logger.h"
#include "net/FileDownloader.h"
#include "update/StreamExtractor.h"
#include "update/Zip.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Beside the name the usual extraction stages under, so that the two never meet.
QString streamedName(const FileUpdater::FileInfo& file)
{
    return file.paths.installedPath() + QStringLiteral(".newstream");
}

} // namespace

// Main thread, for a full archive whose download is about to start. A partial archive left by an earlier run
// is resumed with a Range request, and a second download of a mismatching archive is the exception: both are
// extracted once they are complete, as are small archives and version.txt.
std::shared_ptr<StreamExtractor> FileUpdater::streamFor(const FileInfo& file, const QString& archive,
                                                        FileDownloader& downloader)
{
    if (file.paths.isVersionFile || file.compressedSize < m_streamingThreshold || file.mismatches > 0 ||
        QFileInfo::exists(archive))
        return nullptr;
    const bool shaNeeded = m_requireSha256 || !file.sha256.isEmpty();
    auto stream = std::make_shared<StreamExtractor>(archive, streamedName(file), file.fileSize, true, shaNeeded);
    // Each written chunk of the archive may be read back; a restarted or resumed transfer takes its bytes
    // back first (a negative figure), which ends the stream.
    connect(&downloader, &FileDownloader::bytesWritten, this,
            [stream](qint64 bytes, qint64) { stream->addAvailable(bytes); });
    m_streamPool.start([stream] { stream->run(); });
    return stream;
}

// Pool thread, after the download: puts the streamed file in place, or says why not (the caller then extracts
// the archive as usual, so every failure is reported exactly as without streaming).
bool FileUpdater::installStreamed(const FileInfo& file, const QString& archive, StreamExtractor& stream)
{
    const QString target = file.paths.installedPath();
    const QString staged = streamedName(file);
    QString reason = streamedMismatch(file, archive, staged, stream);
    if (reason.isEmpty() && QFileInfo::exists(target) && !QFile::remove(target))
        reason = QStringLiteral("could not erase file ") + target;
    if (reason.isEmpty() && !QFile::rename(staged, target))
        reason = QStringLiteral("could not rename ") + staged + QStringLiteral(" to ") + target;
    if (!reason.isEmpty()) {
        QFile::remove(staged);
        LOG_WARN() << archive << ": extracting it now instead of the copy made while it downloaded: " << reason;
        return false;
    }
    ++m_streamedExtractions;
    LOG_INFO() << archive << ": extracted while it downloaded";
    const qint64 size = file.fileSize;
    QMetaObject::invokeMethod(
        this, [this, size] { OnExtractProgress(size, 0); }, Qt::QueuedConnection);
    return true;
}

QString FileUpdater::streamedMismatch(const FileInfo& file, const QString& archive, const QString& staged,
                                      StreamExtractor& stream)
{
    const StreamExtractor::Result result = stream.finish();
    if (!result.complete)
        return result.reason;
    if (m_abortRequested)
        return QStringLiteral("the update was stopped");
    // The single-entry rules of the usual extraction, read from the finished archive's central directory.
    Zip zip(archive);
    zip.SetSingleFileLimit(file.fileSize);
    Zip::EntryInfo entry;
    QString error;
    if (!zip.ReadSingleEntry(entry, error))
        return error;
    if (entry.encrypted || entry.name != result.entryName || entry.method != result.method ||
        entry.size != result.size || entry.compressedSize != result.compressedSize || entry.crc != result.crc)
        return QStringLiteral("the central directory does not match the data");
    const bool shaNeeded = m_requireSha256 || !file.sha256.isEmpty();
    if (result.size != file.fileSize || result.md5Hex != file.md5 ||
        (shaNeeded && (file.sha256.isEmpty() || result.sha256Hex != file.sha256)))
        return QStringLiteral("the data does not match the table of contents");
    if (QFileInfo(staged).size() != result.size)
        return QStringLiteral("the written file has another size");
    if (entry.executable)
        QFile::setPermissions(staged, QFile::permissions(staged) | QFileDevice::ExeOwner | QFileDevice::ExeUser |
                                          QFileDevice::ExeGroup | QFileDevice::ExeOther);
    return QString();
}

// Under m_mutex.
void FileUpdater::abandonStreams(const QString& reason)
{
    for (const Updating& entry : qAsConst(m_filesUpdating))
        if (entry.stream)
            entry.stream->abandon(reason);
}
