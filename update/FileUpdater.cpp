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

namespace {

constexpr qint64 kHashBlockSize = 32768;

} // namespace

FileUpdater::FileUpdater(QObject* parent) : QObject(parent), m_patchProgram(DefaultPatchProgram())
{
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
    m_filesToCheck.append(file);
}

void FileUpdater::Setup(NetworkManager* networkManager, const QByteArray& sessionTicket,
                        const QString& temporaryFolder, const QStringList& fingerprints, const QString& autoupdateBase)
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
    return m_filesToUpdate;
}

void FileUpdater::StartCheck(bool fullCheck)
{
    m_checking = true;
    m_abortRequested = false;
    m_fullCheck = fullCheck;

    int chunkSize = m_filesToCheck.size() / QThread::idealThreadCount();
    if (chunkSize < 2)
        chunkSize = 1;
    for (int start = 0; start < m_filesToCheck.size(); start += chunkSize)
        m_checkTasks.append(
            QtConcurrent::run(QThreadPool::globalInstance(), this, &FileUpdater::CheckFiles,
                              m_filesToCheck.mid(start, chunkSize)));

    connect(this, &FileUpdater::internalCheckComplete, this, &FileUpdater::OnCheckComplete, Qt::UniqueConnection);
    m_collectorTask = QtConcurrent::run(QThreadPool::globalInstance(), this, &FileUpdater::CollectCheckResults);
}

FileUpdater::UpdateInfoSizes FileUpdater::CheckFiles(QList<FileInfo> chunk)
{
    UpdateInfoSizes sizes;
    QList<FileInfo> results;
    for (FileInfo& file : chunk) {
        file.updateKind = CheckFile(file.paths.installedPath, file.md5, file.patchMd5, !file.patchUrl.isEmpty(),
                                    file.fileSize, file.reason);
        if (file.updateKind != NoUpdate) {
            results.append(file);
            if (file.updateKind == FullUpdate) {
                sizes.bytesToUpdate += file.compressedSize + file.fileSize;
                sizes.bytesToDownload += file.compressedSize;
            } else {
                sizes.bytesToUpdate += file.patchSize / 2 + file.fileSize + file.patchSize;
                sizes.bytesToDownload += file.patchSize;
            }
        }
        if (m_abortRequested)
            break;
    }
    if (!m_abortRequested && !results.isEmpty()) {
        QMutexLocker lock(&m_mutex);
        m_filesToUpdate.append(results);
    }
    return sizes;
}

// Files of different tasks are hashed in parallel: nothing shared is touched while hashing, and the
// abort flag is atomic, so a stop never waits for a large file to be hashed to its end.
int FileUpdater::CheckFile(const QString& path, const QString& md5, const QString& patchMd5, bool hasPatch,
                           qint64 size, int& reason)
{
    const QString name = FileNameOf(path);
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        emit checkProgress(name + QStringLiteral(" needs update"), size);
        reason = NewFile;
        return FullUpdate;
    }
    if (info.size() != size && !(m_fullCheck && hasPatch)) {
        emit checkProgress(name + QStringLiteral(" needs update"), size);
        reason = SizeChanged;
        return FullUpdate;
    }
    if (m_fullCheck) {
        bool aborted = false;
        const QString digest = md5WithProgress(path, name, aborted);
        if (aborted)
            return NoUpdate;
        if (digest != md5) {
            emit checkProgress(name + QStringLiteral(" needs update"), -1);
            reason = ChecksumChanged;
            return hasPatch && digest == patchMd5 ? PatchUpdate : FullUpdate;
        }
    } else if (hasPatch) {
        return PatchUpdate;
    }
    emit checkProgress(name + QStringLiteral(" up to date"), m_fullCheck ? -1 : size);
    return NoUpdate;
}

QString FileUpdater::md5WithProgress(const QString& path, const QString& name, bool& aborted)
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
        emit checkProgress(message, read);
    }
    return QString::fromLatin1(hash.result().toHex());
}

void FileUpdater::CollectCheckResults()
{
    UpdateInfoSizes totals;
    while (!m_checkTasks.isEmpty() && !m_abortRequested) {
        QFuture<UpdateInfoSizes> task;
        {
            QMutexLocker lock(&m_mutex);
            task = m_checkTasks.first();
        }
        task.waitForFinished();
        QMutexLocker lock(&m_mutex);
        const UpdateInfoSizes sizes = task.result();
        totals.bytesToUpdate += sizes.bytesToUpdate;
        totals.bytesToDownload += sizes.bytesToDownload;
        m_checkTasks.removeFirst();
    }
    if (m_abortRequested)
        return;
    emit internalCheckComplete(totals.bytesToUpdate, totals.bytesToDownload);
}

void FileUpdater::OnCheckComplete(qint64 bytesToUpdate, qint64 bytesToDownload)
{
    m_checking = false;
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
    }
    // The collector removes finished tasks itself; wait for it first, then for what it left behind.
    m_collectorTask.waitForFinished();
    for (QFuture<UpdateInfoSizes>& task : m_checkTasks)
        task.waitForFinished();
    for (QFuture<QString>& task : m_updateTasks)
        task.waitForFinished();

    QMutexLocker lock(&m_mutex);
    m_checkTasks.clear();
    m_collectorTask = QFuture<void>();
    m_updateTasks.clear();
    m_filesToCheck.clear();
    m_filesToUpdate.clear();
    m_filesUpdating.clear();
    m_nextFileIndex = 0;
    m_checking = false;
    m_updating = false;
}
