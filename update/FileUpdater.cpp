#include "update/FileUpdater.h"

#include "log/Logger.h"
#include "net/FileDownloader.h"
#include "platform/ExecutableNames.h"
#include "util/FileHelpers.h"

#include <QCoreApplication>
#include <QFile>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <numeric>

namespace {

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
    m_readyArchives.clear();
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
    m_readyArchives.clear();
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
