#pragma once

// One update pass after another for the current environment's game and launcher: the orchestration the
// launcher window drives, without the window.
//
// A pass: fetch the manifest (an outdated copy from a cache is fetched again up to five times), update the
// launcher itself when the manifest names a newer one (Update mode; the installer is downloaded and started
// on request, then the launcher quits), otherwise fetch the patch manifest of a patch from the installed to
// the available game version (when there is one) and the table of contents (or use the cached copy), delete
// files the table no longer lists, let the FileUpdater check and update every file, and promote the new
// version.txt. A finished pass schedules the next one 3137 to 5137 ms later.
//
// Everything the pass shows goes through UpdateView; the environment, its versions and targets are
// ServerSelection's; preferences are LauncherPreferences'. The flow owns the temporary and downloads
// folders, the one current FileDownloader, the TLS session ticket, the file map, the patch index, the
// launcher plan, the flags, the outdated-manifest retry count, the update-check and progress timers and the
// progress counters. Operation names are those of the launcher's design; slots named "on..." react to
// downloaders and the FileUpdater.
//
// Safety rules of the pass:
//  - files the table of contents no longer lists are deleted only inside a game installation of ours: a
//    folder that held version.txt, manifest.xml or toc_latest.xml before the pass. A non-empty folder
//    without them is never emptied: the pass logs a Warn line, writes "foreign_files.txt" (which keeps the
//    folder foreign for later passes) and installs beside what is there;
//  - version.txt is replaced only after every file is in place, so a pass killed at any moment leaves a
//    folder the next pass repairs (a stale "version.txt.temp" is removed before a pass checks files).
//
// Lives on the main thread; every function is called there. Signals are emitted from the flow's own slots,
// never from the constructor.

#include "update/FileUpdater.h"
#include "update/PatchEntry.h"
#include "update/PatchIndex.h"
#include "update/TocEntry.h"
#include "update/UpdateView.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QStringList>
#include <QTimer>

#include <functional>

class FileDownloader;
class LauncherPreferences;
class NetworkManager;
class Patcher;
class ServerSelection;

class UpdateFlow : public QObject
{
    Q_OBJECT
public:
    // Why a pass gave up (passFailed).
    enum class Failure
    {
        Network,          // a download failed (server down, HTTP error, time-out), no cached data to go on with
        Certificate,      // a certificate was rejected (pins, Organization, TLS handshake)
        OutdatedManifest, // the manifest stayed older than the last accepted one after five retries
        BadManifest,      // the manifest or a table of contents could not be read
        ServerData,       // what the server sent does not match what its table of contents lists
        Untrusted,        // a release document's signature is missing or matches none of the release keys
        Password,         // the update site wants a password and none (or no right one) was given
        GameRunning,      // the game runs, files must not change
        DiskSpace,        // not enough free space
        LocalFiles,       // a local folder or file could not be written, or a file could not be extracted
        Cancelled         // the player cancelled
    };
    Q_ENUM(Failure)

    // Starts program detached with arguments; true when it started.
    using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;

    struct Settings
    {
        // Where temporary folders are made: the system's temporary folder when empty.
        QString tempBaseFolder;
        // The temporary folder is named from this (and left-overs of earlier runs are recognised by it): the
        // application name when empty.
        QString tempFolderName;
        // Leave other folders named like ours in the temporary base alone (tools that run side by side).
        bool keepTempLeftovers = false;
        // The process's raw arguments ("SERVER_<key>", "DEVMODE") are read by BeginStartup unless these are set.
        bool useProcessArguments = true;
        QStringList rawArguments;
        // Option "noupdate": every pass ends at once.
        bool noUpdate = false;
        int outdatedRetryMs = 2000;
        int scheduleMinMs = 3137;
        int scheduleSpreadMs = 2000;
        int checkProgressIntervalMs = 1000;
        int updateProgressIntervalMs = 500;
        // Free megabytes (decimal) the launcher wants on its volume.
        qint64 requiredMegabytes = 1300;
        // Folder whose volume CheckDiskSpace looks at: the launcher folder when empty.
        QString spaceCheckFolder;
        // xdelta3 for the FileUpdater: its default when empty.
        QString patchProgram;
        int maxParallelDownloads = 50;
        // Passes that ended for a network failure start again on their own, after a pause that doubles from
        // networkRetryBaseMs up to networkRetryMaxMs (with jitter); at most this many times in a row, or
        // for ever when negative (the window: it goes on by itself when the network returns).
        int networkRetryPasses = -1;
        // Time a manifest, table of contents, patch manifest or signature may spend retrying.
        int documentRetryBudgetMs = 15000;
        int networkRetryBaseMs = 2000;
        int networkRetryMaxMs = 60000;
        // Detached start of the launcher's installer: Platform::StartDetachedVerbatim in the program's folder
        // when empty (the "/D=" argument must reach an NSIS installer unquoted).
        ProgramStarter startProgram;
    };

    UpdateFlow(ServerSelection& selection, LauncherPreferences& preferences, NetworkManager& network, UpdateView& view,
               const Settings& settings, QObject* parent = nullptr);
    ~UpdateFlow() override;

    // --- Start-up and folders ----------------------------------------------------------------------------
    // Once, after the first page load: disk space, "SERVER_<key>" and "DEVMODE" arguments, first pass.
    void BeginStartup();
    bool CheckDiskSpace();
    bool HasEnoughSpace(const QString& path, qint64 megabytes);
    // During construction of the window; false means the launcher must end (exit code 1).
    bool CreateTempFolder();
    QString temporaryFolder() const { return m_tempFolder.absolutePath(); }
    QString downloadsFolder() const { return m_downloadsFolder.absolutePath(); }

    // --- Environment ---------------------------------------------------------------------------------------
    // The core side of SelectServer: ServerSelection::select(key) (whose serverSelected the window handles),
    // then the user-agent text from the stored password. Selecting also marks the downloads folder to be
    // emptied and resets the per-update state; that happens for every selection, also one the window makes
    // directly on the ServerSelection.
    void SelectServer(const QString& key);

    // --- The pass ------------------------------------------------------------------------------------------
    bool CheckLauncherUpdate(const QString& product);
    void UseFullInstall(const QString& product);
    void UpdateGame(bool useCachedToc);
    void DownloadToc(const QString& path);
    void DownloadPatchManifest(const QString& path, const QString& folder);
    void StartFileUpdate();
    void FinishUpdate();
    void ScheduleUpdateCheck();

    // --- Launcher self-update ------------------------------------------------------------------------------
    // The action button in Update mode: download the next installer of the launcher plan.
    void DownloadInstaller();
    void StartInstallerAndQuit(const QString& program, const QStringList& arguments);
    // "installer" while the launcher must be updated first (Update mode), else empty.
    const QString& pendingUpdate() const { return m_pendingUpdate; }
    const QList<PatchEntry>& launcherPlan() const { return m_launcherPlan; }

    // --- Requests from the window and tools ----------------------------------------------------------------
    // Full check of every file, then the update of what differs ("JustInstalled_<key>" is set to 0).
    void RequestRepair();
    // The same, titled as a reinstall.
    void RequestReinstall();
    // Full check that only reports (verifyReport) and changes no game file; out-dated files are reported, not
    // deleted. The pass then ends as usual when nothing differs, or stops after the report.
    void RequestVerify();
    // QuitLauncher's part: abort the current download, cancel the Patcher, stop the FileUpdater.
    void Shutdown();

    // --- State for the window ----------------------------------------------------------------------------
    UpdateView::ActionMode mode() const { return m_mode; }
    bool switchingAllowed() const { return m_switchingAllowed; }
    bool manifestReceived() const { return m_manifestReceived; }
    bool errorShown() const { return m_errorShown; }
    const QString& errorText() const { return m_errorText; }
    QDateTime manifestTime() const { return m_manifestTime; }
    // The autoupdate base in use (the environment's, or with credentials after a password).
    QString autoupdateBase() const;
    QString gameFolder() const;
    QTimer& updateCheckTimer() { return m_updateCheckTimer; }
    // After passFinished: true when the game folder now holds the available release, verified: version.txt
    // names it and every file of that release's own table of contents was checked or brought up to date.
    // Otherwise cause and reason say what kept the pass from it (e.g. only a cached table of contents).
    bool releaseInstalled(Failure* cause = nullptr, QString* reason = nullptr) const;

public slots:
    void CheckForUpdates();
    void ShowPasswordPrompt();
    void onManifestDownloadComplete();
    void onManifestDownloadError(QNetworkReply* pReply, QNetworkReply::NetworkError eError, QString sOptionalError);
    void onManifestDownloadPasswordEntered(QString sPassword);
    void onInstallerDownloadComplete(FileDownloader* pFileDownloader);
    void onInstallerDownloadError(QNetworkReply* pReply, QNetworkReply::NetworkError eError, QString sOptionalError);
    void onInstallerDownloadSslError(QString sslError);
    void onInstallerDownloadProgress(qint64 bytesReceived, qint64 bytesTotal, qint64 bytesPerSecond);
    void onPatchManifestDownloadComplete(FileDownloader* pFileDownloader);
    void onPatchManifestDownloadError(QNetworkReply* pReply, QNetworkReply::NetworkError eError,
                                      QString sOptionalError);
    void onTocDownloadComplete(FileDownloader* pFileDownloader);
    void onTocDownloadError(QNetworkReply* pReply, QNetworkReply::NetworkError eError, QString sOptionalError);
    void onFileCheckComplete(qint64 bytesToUpdate, qint64 bytesToDownload);
    void onFileCheckProgress(QString sProgressMsg, qint64 bytesToUpdate);
    void onFileUpdateProgress(qint64 bytesReceived, qint64 bytesTotal, qint64 bytesPerSecond);
    void onFileDownloadProgress(qint64 bytesReceived);
    void onFilePatchProgress(qint64 bytesReceived);
    void onFileDownloadProgressReset();
    void onFilePatchProgressReset();
    void onFileUpdateFixMaxProgess(qint64 bytesMoreToUpdate);
    void onFileUpdateError(QString sError, QNetworkReply::NetworkError eError, FileUpdater::Cause cause);
    void onFileUpdateComplete();
    // The player picked row iIndex of the server selector (the view reports only the player's changes).
    void onServerSelected(int iIndex);
    void onCancelDownload();
    void onCancelUpdate();
    // Refreshes the progress display (progress timer).
    void UpdateProgressUI();

signals:
    // FinishUpdate ran: the game is as the manifest says (or, with errorShown(), as the cached data says).
    void passFinished();
    // The pass gave up; the view has been told already. message: what failed, for logs and tools.
    void passFailed(UpdateFlow::Failure failure, QString message);
    // The pass failed for the network and starts again by itself in delayMs (attempt counts from 1).
    void passRetrying(int attempt, int delayMs, QString message);
    // RequestVerify's result, as game file paths relative to the game folder: files the release lists that
    // are missing, files that differ from it, and files and folders it no longer lists.
    void verifyReport(QStringList missingFiles, QStringList differingFiles, QStringList outdatedFiles);
    // Something the player should know that is no failure (a game folder that holds files of no installation).
    void notice(QString message);

private slots:
    void onEnvironmentSelected();

private:
    enum class Phase
    {
        Idle,
        Checking,
        Updating,
        Installer
    };

    // UpdateFlow.cpp
    void setMode(UpdateView::ActionMode mode);
    void fail(Failure failure, const QString& message);
    bool scheduleNetworkRetry(const QString& message);
    void stopFileUpdater();
    void clearLauncherPlan();
    bool createSystemTempFolder();
    bool createLocalTempFolder();
    // UpdateFlowManifest.cpp
    FileDownloader* startDownloader(const QString& url, const QString& localPath, int maxRetries = -1);
    void abortDownloader();
    // The cause of the current downloader's failure, as a pass failure.
    Failure downloadFailure(QNetworkReply::NetworkError eError) const;
    QString gameFile(const QString& name) const;
    // One of the pass's own files: in the game folder, or in the verify folder while verifying.
    QString bookkeepingFile(const char* name) const;
    bool prepareVerifyFolder();
    bool gameFolderWritable();
    bool readToc(const QString& path, QString& error);
    void acceptManifest(const QDateTime& remoteTime);
    void acceptPatchManifest(const QString& path);
    void acceptToc();
    bool loadTrustedKeys();
    void fetchSignature(const QString& url, const QString& localPath, const std::function<void()>& next);
    // With release keys: the document at path verifies against path + ".sig"; otherwise the pass fails.
    bool isTrusted(const QString& path);
    void failUntrusted(const QString& message);
    bool takeDownloadedManifest();
    bool isOutdated(const QDateTime& remoteTime);
    void retryOutdatedManifest();
    void askManifestCredentials();
    void refusePassword();
    // Wraps handler so that it runs on a later turn of the event loop (and not at all once the flow is gone).
    UpdateView::PasswordAnswer queuedAnswer(std::function<void(bool, const QString&)> handler);
    void continueFromCachedToc();
    void walkLauncherPatches(const QList<PatchEntry>& patches, const QString& product);
    // UpdateFlowFiles.cpp
    void classifyGameFolder();
    QSet<QString> collectOutdatedCandidates() const;
    void markForeignFolder(const QStringList& unlisted);
    bool addFilesToUpdater(QSet<QString>& candidates, QString& error);
    void deleteOutdated();
    bool clearBlockingFolders(QString& error);
    void connectFileUpdater();
    bool syncWrittenFiles();
    bool promoteVersionFile();
    void askFileUpdatePassword(const QString& sError, QNetworkReply::NetworkError eError, FileUpdater::Cause cause);
    void failFileUpdate(const QString& sError, QNetworkReply::NetworkError eError, FileUpdater::Cause cause);
    void emitVerifyReport();
    // UpdateFlowProgress.cpp
    void resetProgress(Phase phase);
    void startProgressTimer(int intervalMs);
    UpdateProgress currentProgress();
    void updateSpeed();
    // UpdateFlowLauncher.cpp
    QString installerTargetArgument() const;

    ServerSelection& m_selection;
    LauncherPreferences& m_preferences;
    NetworkManager& m_network;
    UpdateView& m_view;
    Settings m_settings;
    FileUpdater* m_fileUpdater;
    Patcher* m_patcher;

    QDir m_tempFolder;
    QDir m_downloadsFolder;
    QPointer<FileDownloader> m_downloader;
    QByteArray m_sessionTicket;
    FileMap m_fileMap;
    PatchIndex m_patchIndex;
    QList<PatchEntry> m_launcherPlan;
    QStringList m_installerFiles;
    qint64 m_plannedLauncherBytes = 0;
    QString m_autoupdateBaseWithCredentials;

    bool m_cleanDownloadsFolder = true;
    bool m_tocFromCacheFailed = false;
    bool m_repairRequested = false;
    bool m_reinstallRequested = false;
    bool m_repairing = false;
    bool m_fullCheck = false;
    bool m_justInstalled = false;
    bool m_retryPending = false;
    bool m_errorShown = false;
    bool m_switchingAllowed = true;
    bool m_manifestReceived = false;
    bool m_verifyOnly = false;
    bool m_gameFolderIsInstallation = false;
    // Set while the pass works from the table of contents of the available release (not a cached one).
    bool m_tocIsCurrent = false;
    Failure m_shortfallCause = Failure::Network;
    // Why the manifest of the pass could not be downloaded (the pass then works from cached data).
    Failure m_manifestFailure = Failure::Network;
    QString m_shortfallReason;
    QString m_pendingUpdate;
    QString m_verifyFolder;
    QSet<QString> m_outdatedCandidates;
    QList<QByteArray> m_trustedKeys;
    bool m_tocUntrusted = false;
    QString m_errorText;
    int m_outdatedRetries = 0;
    int m_networkRetries = 0;
    int m_selectedRow = -1;
    UpdateView::ActionMode m_mode = UpdateView::ActionMode::Cancel;
    QDateTime m_manifestTime;
    QStringList m_outdatedFiles;

    QTimer m_updateCheckTimer;
    QTimer m_progressTimer;
    QRandomGenerator m_random;
    QElapsedTimer m_updateClock;

    Phase m_phase = Phase::Idle;
    UpdateText m_progressTitle;
    UpdateText m_progressText;
    qint64 m_installedBytes = 0;
    qint64 m_bytesToUpdate = 0;
    qint64 m_bytesToDownload = 0;
    qint64 m_processedBytes = 0;
    qint64 m_downloadedBytes = 0;
    qint64 m_patchedBytes = 0;
    qint64 m_installerReceived = 0;
    qint64 m_installerTotal = 0;
    qint64 m_bytesPerSecond = 0;
    QElapsedTimer m_speedClock;
    qint64 m_speedWindowStart = 0;
};
