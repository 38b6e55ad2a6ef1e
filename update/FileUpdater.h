#pragma once

// Brings a game folder to what a table of contents says, file by file.
//
// The check (StartCheck) compares every installed file with its record on the updater's own thread pool,
// one file at a time, the files a patch changes first and otherwise largest first, counts the bytes it
// looked at in checkedBytes() and reports checkComplete with the byte totals; the update (StartUpdate) then
// downloads each
// differing file's per-file archive (or its delta patch) with up to 50 FileDownloaders at a time,
// extracts it over the installed file or applies the patch with xdelta3 on a pool thread, verifies
// patched files by MD5, and falls back to the full archive when a patch fails. complete() or error()
// ends an update.
//
// With SetUpdateDuringCheck(true) a file the check finds out of date is downloaded and extracted or patched
// at once, while the check goes on with the other files; StartUpdate after checkComplete then lets the rest
// follow, and complete() comes only after it. A file whose place a folder takes waits for StartUpdate (the
// caller clears such folders after the check).
//
// Lives on the main thread; its public functions are called there. Pool tasks report through queued
// signals. Stop() cancels everything and returns only when no task of this updater runs any more.
// An extracted or patched file only ever replaces the installed one once it is complete and verified.
//
// A full archive of at least the streaming threshold is inflated while it downloads (StreamExtractor on a
// pool of its own) into "<target>.newstream"; once the download is complete the result must match the
// archive's central directory and the table of contents, or the archive is extracted as usual instead.

#include "platform/FileSync.h"
#include "update/GameFilePaths.h"

#include <QFuture>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QNetworkReply>
#include <QObject>
#include <QStringList>
#include <QThreadPool>
#include <QVector>
#include <QElapsedTimer>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class FileDownloader;
class NetworkManager;
class StreamExtractor;
class Zip;

class FileUpdater : public QObject
{
    Q_OBJECT
public:
    enum UpdateKind
    {
        NoUpdate = 0,
        PatchUpdate = 1,
        FullUpdate = 2
    };
    enum Reason
    {
        Same = 0,
        NewFile = 1,
        SizeChanged = 2,
        ChecksumChanged = 3
    };
    // Why an update failed, carried with error() so that callers never read the message to decide.
    enum class Cause
    {
        Network,     // a download failed after its retries
        Certificate, // a server certificate was rejected
        LocalWrite,  // a local folder or file could not be created or written
        NoSpace,     // the volume is full
        ServerData,  // an archive from the server is damaged or does not match the table of contents
        Cancelled
    };
    Q_ENUM(Cause)

    // One file of the release. Texts that every record of a pass has in common (folders, the archive base)
    // are shared, not copied: a record costs about a hundred bytes beside the table of contents it comes from.
    struct FileInfo
    {
        QString archiveBase; // per-file archive folder of the release on the server, ends in "/"
        QString url;         // the per-file archive when it is not archiveBase + key (tests, mirrors)
        qint64 fileSize = 0;
        qint64 compressedSize = 0;
        QString md5;
        QString sha256;   // of the up-to-date file; listed by signed releases
        QString patchUrl; // empty when no patch leads to this file
        qint64 patchSize = 0;
        QString patchMd5; // MD5 of the installed file the patch applies to
        int updateKind = NoUpdate;
        int reason = Same;
        // Every local path of the file (installed file, downloads); see GameFilePaths.
        GameFilePaths paths;
        // Full downloads of this file whose archive did not match the table of contents.
        int mismatches = 0;

        QString archiveUrl() const { return url.isEmpty() ? archiveBase + paths.key : url; }
    };

    struct UpdateInfoSizes
    {
        qint64 bytesToUpdate = 0;
        qint64 bytesToDownload = 0;
    };

    explicit FileUpdater(QObject* parent = nullptr);
    ~FileUpdater() override;

    void AddFile(const FileInfo& file);
    void AddFiles(std::vector<FileInfo>&& files);
    void Setup(NetworkManager* networkManager, const QByteArray& sessionTicket, const QString& temporaryFolder,
               const QStringList& fingerprints, const QString& autoupdateBase);
    // xdelta3 beside the launcher by default; tests and tools may name another program.
    void SetPatchProgram(const QString& program) { m_patchProgram = program; }
    void SetMaxParallelDownloads(int count) { m_maxParallelDownloads = count; }
    // For signed releases: every extracted or patched file must match its SHA-256 too, and one without it fails.
    void SetRequireSha256(bool required) { m_requireSha256 = required; }
    void SetUpdateDuringCheck(bool enabled) { m_updateDuringCheck = enabled; }
    // Full archives of at least this many bytes are extracted while they download.
    void SetStreamingThreshold(qint64 bytes) { m_streamingThreshold = bytes; }
    // Files installed from an archive extracted while it downloaded, since the updater was made; any thread.
    int streamedExtractions() const { return m_streamedExtractions; }
    // Groups of archives extracted together, their MD5s computed side by side.
    int batchedExtractions() const { return m_batchedExtractions; }
    // Archives downloaded into memory instead of a download file, since the updater was made; any thread.
    int archivesInMemory() const { return m_archivesInMemory; }
    // Downloaded archives waiting for a pool thread to extract them; any thread.
    int archivesWaiting() const;

    void StartCheck(bool fullCheck);
    void StartUpdate();
    bool IsBusy() const { return m_checking || m_updating; }
    // Bytes the running (or last) check has looked at so far: hashed, or counted by size; any thread.
    qint64 checkedBytes() const { return m_checkedBytes; }
    void Stop();

    QList<FileInfo> FilesToUpdate() const;
    // Calls visit for each of FilesToUpdate without copying them, under the updater's lock: visit must not
    // call back into the updater.
    void ForEachFileToUpdate(const std::function<void(const FileInfo&)>& visit) const;
    // Makes the files the last update wrote (installed files, and "version.txt.temp") durable; false with a
    // message when one could not be synced.
    bool SyncWrittenFiles(QString& error);

    // Steps of an update task, run on pool threads.
    bool UnzipFile(const QString& source, const QString& target, QString& error);
    // sha256 (when not empty) must match the patched file too.
    bool PatchFile(const QString& md5, const QString& patchFile, const QString& target, QString& error,
                   const QString& sha256 = QString());

    static QString ReasonName(int reason);
    // The program a patch is applied with: xdelta3 in the launcher's own folder.
    static QString DefaultPatchProgram();

signals:
    void internalCheckComplete(qint64 bytesToUpdate, qint64 bytesToDownload);
    void checkComplete(qint64 bytesToUpdate, qint64 bytesToDownload);
    void checkProgress(QString msg, qint64 bytesChecked);
    void progress(qint64 bytesReceived, qint64 bytesTotal, qint64 bytesPerSecond);
    void complete();
    void error(QString sError, QNetworkReply::NetworkError eError, FileUpdater::Cause cause);
    void internalPatchFileFailed(QString patchFileName, QString sError);
    void internalUnzipFileFailed(QString patchFileName, QString sError, FileUpdater::Cause cause);
    void internalPatchFileComplete(QString patchFileName);
    void patchFileFailed(qint64 fullDownloadByteSize);
    void downloadProgress(qint64 bytesReceived);
    void patchProgress(qint64 bytesReceived);
    void extractProgress(qint64 bytesReceived);
    // The download of a file's archive or patch (table-of-contents key) has been started.
    void fileUpdateStarted(QString key);

private slots:
    void OnCheckComplete(qint64 bytesToUpdate, qint64 bytesToDownload);
    void OnDownloadPatchFileComplete(FileDownloader* pFileDownloader);
    void AbortUpdate();
    void OnDownloadLatestFileError(QNetworkReply* pReply, QNetworkReply::NetworkError eError, QString sOptionalError);
    void OnDownloadLatestFileSslError(QString error);
    void OnDownloadProgress(qint64 bytesReceived, qint64 bytesPerSecond);
    void OnExtractProgress(qint64 bytesReceived, qint64 bytesPerSecond);
    void OnPatchFileFailed(QString patchFileName, QString error);
    void OnUnzipFileFailed(QString patchFileName, QString error, FileUpdater::Cause cause);
    void OnPatchFileComplete(QString patchFileName);

private:
    struct Updating
    {
        int index = -1; // of the record in m_files
        FileInfo file;
        FileDownloader* downloader = nullptr;
        std::shared_ptr<StreamExtractor> stream; // set while the archive is extracted as it downloads
        std::shared_ptr<QByteArray> data;        // set when the archive is downloaded into memory
    };

    // One per check worker: adds checked bytes to the shared counter at once and sends the latest text with
    // the bytes since the last one a few times a second.
    class CheckReporter
    {
    public:
        explicit CheckReporter(FileUpdater& updater);
        void add(const QString& message, qint64 bytes);
        void flush();

    private:
        FileUpdater& m_updater;
        QElapsedTimer m_clock;
        QString m_message;
        qint64 m_pendingBytes = 0;
    };

    // A check worker: takes the next file (largest first) until none is left, on the check pool, and hashes
    // several files at a time side by side.
    struct HashLane;
    void CheckFiles();
    // What the file's existence and size alone tell, or NeedsDigest.
    int checkWithoutDigest(const FileInfo& file, int& reason, CheckReporter& reporter);
    int checkDigest(const FileInfo& file, const QString& digest, int& reason, CheckReporter& reporter);
    void noteCheckResult(int index, int kind, int reason, UpdateInfoSizes& sizes, QVector<int>& results);
    // Hands a file found out of date to the running update at once (check workers, update during check).
    void handOver(int index);
    void startHandedOver();
    void beginUpdate();
    void CheckRemainingFileUpdates();
    void StartNextDownloads(int limit);
    // A full archive small enough to be inflated in memory, waiting for a pool thread.
    struct ReadyArchive
    {
        FileInfo file;
        QString archive;
        std::shared_ptr<QByteArray> data; // the archive itself when it was downloaded into memory
    };
    // The buffer a small full archive is downloaded into, or none when it goes to its download file.
    std::shared_ptr<QByteArray> memoryFor(const FileInfo& file, const QString& archive);
    void queueUpdate(const FileInfo& file, const QString& archive, bool isPatch,
                     const std::shared_ptr<StreamExtractor>& stream, const std::shared_ptr<QByteArray>& data);
    QString UpdateReadyArchives();
    QString UpdateFile(const FileInfo& file, const QString& archive, bool isPatch,
                       const std::shared_ptr<StreamExtractor>& stream, const std::shared_ptr<QByteArray>& data);
    void updateBatch(const std::vector<ReadyArchive>& archives);
    bool patchDownloaded(const FileInfo& file, const QString& archive, QString& error);
    // Removes the archive of a file put in place, or reports the failure.
    void settleExtraction(const FileInfo& file, const QString& archive, bool updated, const QString& error,
                          Cause cause);
    QString finishUpdate(const FileInfo& file, const QString& archive, bool isPatch, bool updated);
    void prepareZip(Zip& zip, const FileInfo& file);
    bool extractVerified(const FileInfo& file, const QString& archive, const std::shared_ptr<QByteArray>& data,
                         QString& error, Cause& cause);
    // Extracts beside the file's final name; acceptStaged then checks it and puts it in place.
    bool extractStaged(const FileInfo& file, Zip& zip, QString& error, Cause& cause);
    bool acceptStaged(const FileInfo& file, const QString& md5Hex, const QString& sha256Hex, QString& error,
                      Cause& cause);
    std::shared_ptr<StreamExtractor> streamFor(const FileInfo& file, const QString& archive,
                                               FileDownloader& downloader);
    bool installStreamed(const FileInfo& file, const QString& archive, StreamExtractor& stream);
    QString streamedMismatch(const FileInfo& file, const QString& archive, const QString& staged,
                             StreamExtractor& stream);
    void abandonStreams(const QString& reason);
    bool retryInFull(const QString& archive, const QString& reason);
    void connectInternalSignals();
    void disconnectInternalSignals();
    void releaseDownloader(FileDownloader* downloader);
    void failUpdate(const QString& message, QNetworkReply::NetworkError code, Cause cause);

    NetworkManager* m_networkManager = nullptr;
    // Every record of the pass, one copy each: the lists below hold positions in it. Filled before the check
    // and never resized while a check or an update runs; a check worker writes only the record it checks.
    std::vector<FileInfo> m_files;
    QVector<int> m_filesToUpdate;
    // Files the check found out of date that wait for StartUpdate (update during check); guarded by m_mutex.
    QVector<int> m_heldBack;
    QMap<QString, Updating> m_filesUpdating;
    QStringList m_fingerprints;
    // The check runs on its own pool; files are handed out through m_nextCheck in m_checkOrder.
    QThreadPool m_checkPool;
    QVector<int> m_checkOrder;
    std::atomic<int> m_nextCheck{0};
    int m_runningCheckers = 0;     // guarded by m_mutex
    UpdateInfoSizes m_checkTotals; // guarded by m_mutex
    std::atomic<qint64> m_checkedBytes{0};
    mutable QMutex m_mutex;
    std::atomic<bool> m_checking{false};
    std::atomic<bool> m_updating{false};
    std::atomic<bool> m_abortRequested{false};
    int m_nextFileIndex = 0;
    // Counts AbortUpdate and Stop calls: downloaders made before one of them are never started.
    std::atomic<int> m_generation{0};
    int m_maxParallelDownloads = 50;
    qint64 m_streamingThreshold;
    std::atomic<int> m_streamedExtractions{0};
    std::atomic<int> m_batchedExtractions{0};
    std::atomic<int> m_archivesInMemory{0};
    // Bytes of the buffers of archives downloaded into memory that are still alive (their deleters give
    // them back, so the counter outlives the updater while a buffer does).
    std::shared_ptr<std::atomic<qint64>> m_archiveMemory = std::make_shared<std::atomic<qint64>>(0);
    // Runs the extractions of archives that are still downloading; their threads mostly wait for bytes.
    QThreadPool m_streamPool;
    bool m_fullCheck = true;
    bool m_requireSha256 = false;
    bool m_updateDuringCheck = false;
    // StartUpdate was called: complete() may come once nothing is left.
    bool m_startRequested = false;
    // A startHandedOver call is on its way to the main thread.
    std::atomic<bool> m_handOverPosted{false};
    QString m_temporaryFolder;
    QString m_autoupdateBase;
    QByteArray m_sessionTicket;
    QList<QFuture<QString>> m_updateTasks;
    std::deque<ReadyArchive> m_readyArchives; // guarded by m_mutex
    Platform::FileSync m_writtenFiles;        // guarded by m_mutex
    QString m_patchProgram;
};
