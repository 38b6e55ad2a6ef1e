// The check half of FileUpdater: which files are out of date, found by size and, in a full check, by MD5.

#include "update/FileUpdater.h"

#include "util/FileHelpers.h"
#include "util/Md5.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <iterator>

namespace {

constexpr qint64 kHashBlockSize = 65536;
// Files a check worker hashes at once, a block of each per step (eight fill the lanes of vector registers).
constexpr int kHashLanes = 8;
constexpr qint64 kReportIntervalMs = 100;
// checkWithoutDigest's answer for a file whose content decides.
constexpr int NeedsDigest = -1;

} // namespace

// A file a check worker is hashing.
struct FileUpdater::HashLane
{
    int index = -1;        // of the file's record; -1 while the lane is free
    bool readable = false; // a file that cannot be opened gets no digest at all, which matches no checksum
    int reason = 0;
    QString message;
    QFile file;
    Md5 md5;
    QByteArray buffer = QByteArray(int(kHashBlockSize), Qt::Uninitialized);
    qint64 length = 0; // of the block last read; 0 or less once the file is read to its end

    void start(int fileIndex, int fileReason, const QString& path)
    {
        index = fileIndex;
        reason = fileReason;
        message = FileNameOf(path) + QStringLiteral(": Generating md5 ...");
        md5 = Md5();
        file.setFileName(path);
        readable = file.open(QIODevice::ReadOnly);
    }
    bool busy() const { return index >= 0; }
    void readBlock() { length = busy() && readable ? file.read(buffer.data(), kHashBlockSize) : 0; }
    QString digest() const { return readable ? md5.hex() : QString(); }
    void release()
    {
        file.close();
        index = -1;
    }
};

// Files are checked in parallel: nothing shared is touched while hashing, and the abort flag is atomic, so a
// stop never waits for a large file to be hashed to its end.
void FileUpdater::CheckFiles()
{
    UpdateInfoSizes sizes;
    QVector<int> results;
    CheckReporter reporter(*this);
    HashLane lanes[kHashLanes];
    bool allTaken = false;
    for (;;) {
        for (HashLane& lane : lanes) {
            while (!lane.busy() && !allTaken) {
                const int slot = m_nextCheck.fetch_add(1);
                if (m_abortRequested || slot >= m_checkOrder.size()) {
                    allTaken = true;
                    break;
                }
                // This worker alone looks at the record until it is handed over.
                const int index = m_checkOrder.at(slot);
                const FileInfo& file = m_files[size_t(index)];
                int reason = file.reason;
                const int kind = checkWithoutDigest(file, reason, reporter);
                if (kind == NeedsDigest)
                    lane.start(index, reason, file.paths.installedPath());
                else
                    noteCheckResult(index, kind, reason, sizes, results);
            }
        }
        // A stop leaves the files being hashed as they are: nothing is recorded for them.
        const bool anyBusy =
            std::any_of(std::begin(lanes), std::end(lanes), [](const HashLane& lane) { return lane.busy(); });
        if (!anyBusy || m_abortRequested)
            break;
        Md5* streams[kHashLanes];
        const char* blocks[kHashLanes];
        qint64 lengths[kHashLanes];
        int count = 0;
        for (HashLane& lane : lanes) {
            lane.readBlock();
            if (lane.length > 0) {
                streams[count] = &lane.md5;
                blocks[count] = lane.buffer.constData();
                lengths[count++] = lane.length;
            }
        }
        Md5::addData(streams, blocks, lengths, count);
        for (HashLane& lane : lanes) {
            if (!lane.busy())
                continue;
            if (lane.length > 0) {
                reporter.add(lane.message, lane.length);
                continue;
            }
            // Read to its end, or not readable any further: what was read decides.
            const int index = lane.index;
            int reason = lane.reason;
            const int kind = checkDigest(m_files[size_t(index)], lane.digest(), reason, reporter);
            lane.release();
            noteCheckResult(index, kind, reason, sizes, results);
        }
    }
    reporter.flush();
    QMutexLocker lock(&m_mutex);
    if (!m_abortRequested) {
        // During the check the update list only takes files that may start at once.
        (m_updateDuringCheck ? m_heldBack : m_filesToUpdate).append(results);
        m_checkTotals.bytesToUpdate += sizes.bytesToUpdate;
        m_checkTotals.bytesToDownload += sizes.bytesToDownload;
    }
    // The last worker to finish reports the totals.
    if (--m_runningCheckers == 0 && !m_abortRequested)
        emit internalCheckComplete(m_checkTotals.bytesToUpdate, m_checkTotals.bytesToDownload);
}

int FileUpdater::checkWithoutDigest(const FileInfo& file, int& reason, CheckReporter& reporter)
{
    const QString path = file.paths.installedPath();
    const bool hasPatch = !file.patchUrl.isEmpty();
    // One stat per file: isFile() is false for a missing file too.
    const QFileInfo info(path);
    if (!info.isFile()) {
        reporter.add(FileNameOf(path) + QStringLiteral(" needs update"), file.fileSize);
        reason = NewFile;
        return FullUpdate;
    }
    if (info.size() != file.fileSize && !(m_fullCheck && hasPatch)) {
        reporter.add(FileNameOf(path) + QStringLiteral(" needs update"), file.fileSize);
        reason = SizeChanged;
        return FullUpdate;
    }
    if (m_fullCheck)
        return NeedsDigest;
    if (hasPatch)
        return PatchUpdate;
    reporter.add(FileNameOf(path) + QStringLiteral(" up to date"), file.fileSize);
    return NoUpdate;
}

int FileUpdater::checkDigest(const FileInfo& file, const QString& digest, int& reason, CheckReporter& reporter)
{
    const QString name = FileNameOf(file.paths.installedPath());
    if (digest == file.md5) {
        reporter.add(name + QStringLiteral(" up to date"), -1);
        return NoUpdate;
    }
    reporter.add(name + QStringLiteral(" needs update"), -1);
    reason = ChecksumChanged;
    return !file.patchUrl.isEmpty() && digest == file.patchMd5 ? PatchUpdate : FullUpdate;
}

void FileUpdater::noteCheckResult(int index, int kind, int reason, UpdateInfoSizes& sizes, QVector<int>& results)
{
    if (kind == NoUpdate)
        return;
    FileInfo& file = m_files[size_t(index)];
    file.updateKind = kind;
    file.reason = reason;
    if (file.updateKind == FullUpdate) {
        sizes.bytesToUpdate += file.compressedSize + file.fileSize;
        sizes.bytesToDownload += file.compressedSize;
    } else {
        sizes.bytesToUpdate += file.patchSize / 2 + file.fileSize + file.patchSize;
        sizes.bytesToDownload += file.patchSize;
    }
    // A folder standing where the file goes is cleared by the caller after the check: that file waits.
    if (m_updateDuringCheck && !(file.reason == NewFile && QFileInfo(file.paths.installedPath()).isDir()))
        handOver(index);
    else
        results.append(index);
}

FileUpdater::CheckReporter::CheckReporter(FileUpdater& updater) : m_updater(updater)
{
    m_clock.start();
}

void FileUpdater::CheckReporter::add(const QString& message, qint64 bytes)
{
    if (bytes > 0) {
        m_updater.m_checkedBytes += bytes;
        m_pendingBytes += bytes;
    }
    m_message = message;
    // A few texts a second are all a display shows; a signal per block would flood the event loop.
    if (m_clock.elapsed() >= kReportIntervalMs)
        flush();
}

void FileUpdater::CheckReporter::flush()
{
    if (m_message.isEmpty())
        return;
    emit m_updater.checkProgress(m_message, m_pendingBytes);
    m_pendingBytes = 0;
    m_message.clear();
    m_clock.restart();
}
