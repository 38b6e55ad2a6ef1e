#include "update/FileUpdater.h"

#include "log/Logger.h"
#include "net/FileDownloader.h"
#include "platform/ExecutableNames.h"
#include "util/FileHelpers.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <numeric>

namespace {

constexpr qint64 kHashBlockSize = 32768;
constexpr qint64 kReportIntervalMs = 100;
// Below this archive size, extracting after the download costs little next to the transfer.
constexpr qint64 kStreamingThreshold = 64 * 1024 * 1024;
// One thread per archive streaming at once (at most one per running download); they mostly wait for bytes.
// An extraction that finds no thread free runs on the task that finishes the file instead.
constexpr int kMaxStreamThreads = 64;

} // namespace

FileUpdater::FileUpdater(QObject* parent)
    : QObject(parent), m_streamingThreshold(kStreamingThreshold), m_patchProgram(DefaultPatchProgram())
{
    m_checkPool.setMaxThreadCount(qMax(1, QThread::idealThreadCount()));
    m_streamPool.setMaxThreadCount(kMaxStreamThreads);
    qRegisterMetaType<FileUpdater::Cause>("FileUpdater::Cause");
}

FileUpdater::~FileUpdater()
{
    Stop();
}

QString FileUpdater::DefaultPatchProgram()
{
    return JoinPath(QCoreApplication::applicationDirPath(),
                    QStringLiteral("xdelta3") + QString::fromStdString(Platform::executableSuffix()));
}

QString FileUpdater::ReasonName(int reason)
{
    switch (reason) {
    case Same:
        return QStringLiteral("Same");
    case NewFile:
        return QStringLiteral("NewFile");
    case SizeChanged:
        return QStringLiteral("SizeChanged");
    case ChecksumChanged:
        return QStringLiteral("ChecksumChanged");
    default:
        return QString();
    }
}

void FileUpdater::AddFile(const FileInfo& file)
{
    Q_ASSERT(!IsBusy());
    m_files.push_back(file);
}

void FileUpdater::AddFiles(std::vector<FileInfo>&& files)
{
    Q_ASSERT(!IsBusy());
    if (m_files.empty())
        m_files = std::move(files);
    else
        m_files.insert(m_files.end(), files.begin(), files.end());
}

void FileUpdater::Setup(NetworkManager* networkManager, const QByteArray& sessionTicket, const QString& temporaryFolder,
                        const QStringList& fingerprints, const QString& autoupdateBase)
{
    m_networkManager = networkManager;
    m_sessionTicket = sessionTicket;
    m_temporaryFolder = temporaryFolder;
    m_fingerprints = fingerprints;
    m_autoupdateBase = autoupdateBase;
}

QList<FileUpdater::FileInfo> FileUpdater::FilesToUpdate() const
{
    QMutexLocker lock(&m_mutex);
    QList<FileInfo> files;
    files.reserve(m_filesToUpdate.size());
    for (int index : m_filesToUpdate)
        files.append(m_files[size_t(index)]);
    return files;
}

void FileUpdater::ForEachFileToUpdate(const std::function<void(const FileInfo&)>& visit) const
{
    QMutexLocker lock(&m_mutex);
    for (int index : m_filesToUpdate)
        visit(m_files[size_t(index)]);
}

bool FileUpdater::SyncWrittenFiles(QString& error)
{
    QMutexLocker lock(&m_mutex);
    std::string message;
    if (m_writtenFiles.syncAll(message))
        return true;
    error = QString::fromStdString(message);
    return false;
}

void FileUpdater::StartCheck(bool fullCheck)
{
    {
        QMutexLocker lock(&m_mutex);
        m_writtenFiles.clear();
    }
    m_checking = true;
    m_abortRequested = false;
    m_fullCheck = fullCheck;
    m_checkedBytes = 0;
    m_checkTotals = UpdateInfoSizes();
    m_startRequested = false;
    connect(this, &FileUpdater::internalCheckComplete, this, &FileUpdater::OnCheckComplete, Qt::UniqueConnection);

    // The files a patch changes first, so that their updates can start early; otherwise largest first, handed
    // out one at a time: no thread idles while another still hashes a big file.
    m_checkOrder.resize(int(m_files.size()));
    std::iota(m_checkOrder.begin(), m_checkOrder.end(), 0);
    std::stable_sort(m_checkOrder.begin(), m_checkOrder.end(), [this](int a, int b) {
        const FileInfo& first = m_files[size_t(a)];
        const FileInfo& second = m_files[size_t(b)];
        if (first.patchUrl.isEmpty() != second.patchUrl.isEmpty())
            return second.patchUrl.isEmpty();
        return first.fileSize > second.fileSize;
    });
    m_nextCheck = 0;
    const int workers = qMin(m_checkPool.maxThreadCount(), int(m_files.size()));
    if (workers == 0) {
        // Reported from the event loop, never from within the call, so that the caller can connect first.
        QMetaObject::invokeMethod(
            this, [this] { emit internalCheckComplete(0, 0); }, Qt::QueuedConnection);
        return;
    }
    m_runningCheckers = workers;
    for (int i = 0; i < workers; ++i)
        m_checkPool.start([this] { CheckFiles(); });
}

void FileUpdater::CheckFiles()
{
    UpdateInfoSizes sizes;
    QVector<int> results;
    CheckReporter reporter(*this);
    for (;;) {
        const int slot = m_nextCheck.fetch_add(1);
        if (m_abortRequested || slot >= m_checkOrder.size())
            break;
        // This worker alone looks at the record until it is handed over.
        const int index = m_checkOrder.at(slot);
        FileInfo& file = m_files[size_t(index)];
        int reason = file.reason;
        const int kind = CheckFile(file.paths.installedPath(), file.md5, file.patchMd5, !file.patchUrl.isEmpty(),
                                   file.fileSize, reason, reporter);
        if (kind == NoUpdate)
            continue;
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

// Files of different tasks are hashed in parallel: nothing shared is touched while hashing, and the
// abort flag is atomic, so a stop never waits for a large file to be hashed to its end.
int FileUpdater::CheckFile(const QString& path, const QString& md5, const QString& patchMd5, bool hasPatch, qint64 size,
                           int& reason, CheckReporter& reporter)
{
    const QString name = FileNameOf(path);
    // One stat per file: isFile() is false for a missing file too.
    const QFileInfo info(path);
    if (!info.isFile()) {
        reporter.add(name + QStringLiteral(" needs update"), size);
        reason = NewFile;
        return FullUpdate;
    }
    if (info.size() != size && !(m_fullCheck && hasPatch)) {
        reporter.add(name + QStringLiteral(" needs update"), size);
        reason = SizeChanged;
        return FullUpdate;
    }
    if (m_fullCheck) {
        bool aborted = false;
        const QString digest = md5WithProgress(path, name, aborted, reporter);
        if (aborted)
            return NoUpdate;
        if (digest != md5) {
            reporter.add(name + QStringLiteral(" needs update"), -1);
            reason = ChecksumChanged;
            return hasPatch && digest == patchMd5 ? PatchUpdate : FullUpdate;
        }
    } else if (hasPatch) {
        return PatchUpdate;
    }
    reporter.add(name + QStringLiteral(" up to date"), m_fullCheck ? -1 : size);
    return NoUpdate;
}

QString FileUpdater::md5WithProgress(const QString& path, const QString& name, bool& aborted, CheckReporter& reporter)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Md5);
    const QString message = name + QStringLiteral(": Generating md5 ...");
    char buffer[kHashBlockSize];
    for (;;) {
        if (m_abortRequested) {
            aborted = true;
            return QString();
        }
        const qint64 read = file.read(buffer, kHashBlockSize);
        if (read <= 0)
            break;
        hash.addData(buffer, int(read));
        reporter.add(message, read);
    }
    return QString::fromLatin1(hash.result().toHex());
}

void FileUpdater::OnCheckComplete(qint64 bytesToUpdate, qint64 bytesToDownload)
{
    // A report that was on its way when Stop() ran belongs to no check any more.
    if (!m_checking)
        return;
    m_checking = false;
    {
        // Workers finish in any order; what has not started yet goes in table-of-contents order.
        QMutexLocker lock(&m_mutex);
        m_filesToUpdate.append(m_heldBack);
        m_heldBack.clear();
        std::sort(m_filesToUpdate.begin() + m_nextFileIndex, m_filesToUpdate.end(),
                  [this](int a, int b) { return m_files[size_t(a)].paths.key < m_files[size_t(b)].paths.key; });
    }
    emit checkComplete(bytesToUpdate, bytesToDownload);
}

void FileUpdater::releaseDownloader(FileDownloader* downloader)
{
    if (!downloader)
        return;
    downloader->disconnect();
    downloader->Abort();
    downloader->deleteLater();
}

void FileUpdater::AbortUpdate()
{
    QMutexLocker lock(&m_mutex);
    ++m_generation;
    disconnectInternalSignals();
    abandonStreams(QStringLiteral("the update was stopped"));
    for (const Updating& entry : qAsConst(m_filesUpdating))
        releaseDownloader(entry.downloader);
    m_filesUpdating.clear();
    m_checking = false;
    m_updating = false;
    for (QFuture<QString>& task : m_updateTasks)
        task.cancel();
}

void FileUpdater::Stop()
{
    ++m_generation;
    for (const Updating& entry : qAsConst(m_filesUpdating))
        releaseDownloader(entry.downloader);
    {
        QMutexLocker lock(&m_mutex);
        m_abortRequested = true;
        abandonStreams(QStringLiteral("the update was stopped"));
    }
    m_checkPool.waitForDone();
    for (QFuture<QString>& task : m_updateTasks)
        task.waitForFinished();
    m_streamPool.waitForDone();

    QMutexLocker lock(&m_mutex);
    m_updateTasks.clear();
    m_files.clear();
    m_files.shrink_to_fit();
    m_filesToUpdate.clear();
    m_heldBack.clear();
    m_filesUpdating.clear();
    m_nextFileIndex = 0;
    m_checking = false;
    m_updating = false;
    m_startRequested = false;
}
