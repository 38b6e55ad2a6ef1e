// The first half of a pass: the manifest (with its outdated-copy retries and the update-site passwords), the
// launcher plan, the patch manifest and the table of contents.

#include "update/UpdateFlow.h"

#include "log/Logger.h"
#include "net/FileDownloader.h"
#include "net/NetworkManager.h"
#include "net/TransferTexts.h"
#include "net/UserAgent.h"
#include "settings/UpdateSitePassword.h"
#include "settings/LauncherPreferences.h"
#include "update/ServerSelection.h"
#include "update/UpdateFlowTexts.h"
#include "update/ReleaseSignature.h"
#include "update/UpdateFormats.h"
#include "util/FileHelpers.h"

#include <QFile>
#include <QUrl>

using namespace UpdateFlowTexts;

namespace {

// Handed to every FileDownloader that startDownloader creates.
constexpr int kDownloadTimeoutSeconds = 15;
// Passed as the retry count for the manifest download only; the other downloads pass no count and
// keep the downloader's own.
constexpr int kManifestRetries = 5;
// Counts the timed restarts retryOutdatedManifest allows in a row before the pass fails.
constexpr int kOutdatedRetries = 5;

// Both errors lead to the password prompt rather than to a network failure.
bool isAccessDenied(QNetworkReply::NetworkError error)
{
    return error == QNetworkReply::ContentAccessDenied || error == QNetworkReply::ContentOperationNotPermittedError;
}

} // namespace

QString UpdateFlow::gameFile(const QString& name) const
{
    return JoinPath(gameFolder(), name);
}

QString UpdateFlow::bookkeepingFile(const char* name) const
{
    // In a verify run every bookkeeping file is read and written in m_verifyFolder, so the game
    // folder's manifest and table of contents stay untouched.
    return JoinPath(m_verifyOnly ? m_verifyFolder : gameFolder(), QLatin1String(name));
}

// A verify run must not write into the game folder: the pass's own files live in a folder of the temporary
// folder instead, starting from copies of what the game folder holds.
bool UpdateFlow::prepareVerifyFolder()
{
    m_verifyFolder = JoinPath(temporaryFolder(), QStringLiteral("verify"));
    if (!QDir().mkpath(m_verifyFolder))
        return false;
    // Old copies are removed first, so a file that the game folder does not hold is missing from
    // the verify folder too and is not left over from an earlier run. A copy that fails is not
    // reported.
    for (const char* name : {ManifestFile, ManifestTimeFile, TocFile}) {
        const QString copy = JoinPath(m_verifyFolder, QLatin1String(name));
        QFile::remove(copy);
        if (QFile::exists(gameFile(QLatin1String(name))))
            QFile::copy(gameFile(QLatin1String(name)), copy);
    }
    return true;
}

// The pass writes its own files into the game folder before anything else: a folder it cannot write into
// is a local failure, not a network one.
bool UpdateFlow::gameFolderWritable()
{
    if (m_verifyOnly)
        return true;
    const QString folder = gameFolder();
    if (QDir().mkpath(folder)) {
        // The probe opens the manifest download file in append mode, so an existing file keeps its
        // content; CheckForUpdates removes this file right after anyway.
        QFile probe(JoinPath(folder, QLatin1String(ManifestDownloadFile)));
        if (probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
            probe.close();
            return true;
        }
    }
    LOG_ERROR() << "Cannot write into the game folder " << folder;
    m_view.showStatusPage(UpdateText(QStringLiteral("Cannot write into the game folder %1"), {folder}));
    setMode(UpdateView::ActionMode::Retry);
    fail(Failure::LocalFiles, QStringLiteral("cannot write into the game folder ") + folder);
    return false;
}

FileDownloader* UpdateFlow::startDownloader(const QString& url, const QString& localPath, int maxRetries)
{
    // Only one transfer runs at a time: a transfer that is still running is aborted and replaced
    // in m_downloader.
    abortDownloader();
    auto* downloader =
        new FileDownloader(&m_network, m_sessionTicket, QUrl(url), localPath, kDownloadTimeoutSeconds, this);
    // A negative count keeps the downloader's own retry count.
    if (maxRetries >= 0)
        downloader->maxRetries = maxRetries;
    // A small document that cannot be fetched within a few seconds tells the player so; the pass itself
    // is started again (scheduleNetworkRetry), so nothing is lost by giving up on it early.
    TransferPolicy policy = downloader->policy();
    policy.budgetMs = m_settings.documentRetryBudgetMs;
    downloader->setPolicy(policy);
    // The certificate check is set up only when certificate pins are known; without pins, IsSslOk
    // decides alone.
    if (!m_selection.certificatePins().isEmpty())
        downloader->SetSslCheck(m_selection.organisation(), m_selection.certificatePins());
    m_downloader = downloader;
    return downloader;
}

UpdateFlow::Failure UpdateFlow::downloadFailure(QNetworkReply::NetworkError eError) const
{
    // A cause the downloader recorded (local write error, full disc, certificate) wins over the
    // network error code; otherwise only a failed SSL handshake counts as a certificate failure,
    // and everything else as a network failure.
    switch (m_downloader ? m_downloader->failureCause() : FileDownloader::FailureCause::None) {
    case FileDownloader::FailureCause::LocalWrite:
        return Failure::LocalFiles;
    case FileDownloader::FailureCause::NoSpace:
        return Failure::DiskSpace;
    case FileDownloader::FailureCause::Certificate:
        return Failure::Certificate;
    default:
        break;
    }
    return eError == QNetworkReply::SslHandshakeFailedError ? Failure::Certificate : Failure::Network;
}

void UpdateFlow::abortDownloader()
{
    if (!m_downloader)
        return;
    // Disconnecting first keeps the abort from calling the flow's handlers again, and deleteLater
    // lets this run from inside one of the downloader's own signals.
    m_downloader->disconnect(this);
    m_downloader->Abort();
    m_downloader->deleteLater();
    m_downloader = nullptr;
}

// Wraps a password answer so the handler runs later from the event loop rather than inside the
// view's call. The QPointer is checked both when the answer comes and when it runs, so an answer
// that arrives after the flow was destroyed is dropped.
UpdateView::PasswordAnswer UpdateFlow::queuedAnswer(std::function<void(bool, const QString&)> handler)
{
    QPointer<UpdateFlow> self(this);
    return [self, handler](bool confirmed, const QString& text) {
        if (!self)
            return;
        QMetaObject::invokeMethod(
            self.data(),
            [self, handler, confirmed, text] {
                if (self)
                    handler(confirmed, text);
            },
            Qt::QueuedConnection);
    };
}

void UpdateFlow::CheckForUpdates()
{
    // With updates switched off the pass ends at once, without touching folders or the network.
    if (m_settings.noUpdate) {
        FinishUpdate();
        return;
    }
    // Clears everything one pass leaves behind, so a restart, whether from Retry, a password or
    // the timer's restart, begins from an empty file map, patch index and pending update.
    m_updateCheckTimer.stop();
    m_fileMap.clear();
    m_patchIndex.clear();
    m_pendingUpdate.clear();
    m_manifestReceived = false;
    m_tocIsCurrent = false;
    m_shortfallReason.clear();
    // m_cleanDownloadsFolder is handed in here and then set to false below, so only the first
    // successful preparation may empty the downloads folder.
    if (!PrepareFolder(m_tempFolder, QLatin1String(DownloadsFolder), m_downloadsFolder, m_cleanDownloadsFolder) ||
        (m_verifyOnly && !prepareVerifyFolder())) {
        m_view.showMessage(UpdateView::MessageKind::Error, UpdateText(QLatin1String(KeyError)),
                           UpdateText(QLatin1String(KeyCouldNotCreateTempFolder),
                                      {QLatin1String(DownloadsFolder), m_tempFolder.absolutePath()}));
        setMode(UpdateView::ActionMode::Retry);
        fail(Failure::LocalFiles, QStringLiteral("could not create the downloads folder in ") + temporaryFolder());
        return;
    }
    resetProgress(Phase::Idle);
    m_progressTitle = UpdateText();
    startProgressTimer(m_settings.checkProgressIntervalMs);
    m_cleanDownloadsFolder = false;

    // Both checks report their own failure, so the pass simply stops here.
    if (!gameFolderWritable() || !loadTrustedKeys())
        return;
    classifyGameFolder();
    // A leftover partial download is removed so the new transfer does not start from it.
    QFile::remove(bookkeepingFile(ManifestDownloadFile));
    FileDownloader* downloader = startDownloader(autoupdateBase() + QLatin1String(ManifestFile),
                                                 bookkeepingFile(ManifestDownloadFile), kManifestRetries);
    connect(downloader, &FileDownloader::downloaded, this, &UpdateFlow::onManifestDownloadComplete);
    connect(downloader, &FileDownloader::error, this, &UpdateFlow::onManifestDownloadError);
    connect(downloader, &FileDownloader::sslError, this, &UpdateFlow::onInstallerDownloadSslError);
    m_errorShown = false;
    m_view.setManifestDownloadFailed(false);
    downloader->Download();
}

bool UpdateFlow::takeDownloadedManifest()
{
    // The signature file moves along with the manifest. Both targets are removed first, because
    // QFile::rename does not overwrite an existing file.
    const QString target = bookkeepingFile(ManifestFile);
    const QString signature = QLatin1String(ReleaseSignature::SignatureSuffix);
    QFile::remove(target + signature);
    QFile::rename(bookkeepingFile(ManifestDownloadFile) + signature, target + signature);
    QFile::remove(target);
    if (QFile::rename(bookkeepingFile(ManifestDownloadFile), target))
        return true;
    LOG_ERROR() << "Could not move " << bookkeepingFile(ManifestDownloadFile) << " to " << target;
    return false;
}

bool UpdateFlow::isOutdated(const QDateTime& remoteTime)
{
    QFile file(bookkeepingFile(ManifestTimeFile));
    QDateTime localTime;
    if (file.open(QIODevice::ReadOnly))
        localTime = QDateTime::fromString(QString::fromUtf8(file.readAll()), Qt::TextDate);
    LOG_DEBUG() << "Last Local Modification Time: " << localTime;
    LOG_DEBUG() << "Current Remote ModificationTime: " << remoteTime;
    // Outdated only when both times are valid and the server's copy is older than the one stored
    // last time; a missing or unreadable time file never counts as outdated. Example: stored 10:05
    // and served 10:00 means outdated.
    return localTime.isValid() && remoteTime.isValid() && remoteTime < localTime;
}

void UpdateFlow::retryOutdatedManifest()
{
    // Starting from zero, the first five outdated replies in a row each start the timer, and the
    // sixth one ends the pass; the counter is set back to zero so the next pass starts afresh.
    if (m_outdatedRetries < kOutdatedRetries) {
        ++m_outdatedRetries;
        m_updateCheckTimer.start(m_settings.outdatedRetryMs);
        LOG_ERROR() << "Outdated Manifest file received! Retry to download manifest file in 2 seconds!"
                    << "NumRetries:" << m_outdatedRetries << " of" << kOutdatedRetries;
    } else {
        m_outdatedRetries = 0;
        m_view.showStatusPage(UpdateText(QLatin1String(KeyOutdatedManifest)));
        setMode(UpdateView::ActionMode::Retry);
        fail(Failure::OutdatedManifest, QStringLiteral("the server keeps delivering an outdated manifest"));
    }
    m_view.refreshVersionDependents(m_manifestTime);
}

void UpdateFlow::onManifestDownloadComplete()
{
    if (!m_downloader)
        return;
    // The certificate check applies only when pins are configured, unlike the installer download,
    // which always checks it.
    if (!m_selection.certificatePins().isEmpty() && !m_downloader->IsSslOk()) {
        m_view.showStatusPage(UpdateText(QLatin1String(KeyCouldNotVerifyIdentity)));
        fail(Failure::Certificate,
             QStringLiteral("the certificate of ") + m_selection.manifestUrl() + QStringLiteral(" was rejected"));
        return;
    }
    m_manifestReceived = true;
    m_view.reloadNewsPageIfFailed();
    const QDateTime remoteTime = m_downloader->LastModified();
    // Later downloads resume this TLS session, also when the launcher's own update is not looked at.
    m_sessionTicket = m_downloader->SessionTicket();
    if (m_downloader->IsDownloading())
        m_downloader->Abort();
    const QString manifest = bookkeepingFile(ManifestDownloadFile);
    // The signature is fetched next to the manifest, and the manifest goes on only when it is
    // trusted; the downloaded file keeps its download name until acceptManifest moves it.
    fetchSignature(autoupdateBase() + QLatin1String(ManifestFile), manifest, [this, manifest, remoteTime] {
        if (isTrusted(manifest)) {
            acceptManifest(remoteTime);
            return;
        }
        // An untrusted manifest leaves nothing behind.
        QFile::remove(manifest);
        QFile::remove(manifest + QLatin1String(ReleaseSignature::SignatureSuffix));
    });
}

void UpdateFlow::acceptManifest(const QDateTime& remoteTime)
{
    // The manifest is moved into place before the age check, so an outdated copy still replaces
    // the cached one.
    takeDownloadedManifest();
    if (isOutdated(remoteTime)) {
        retryOutdatedManifest();
        return;
    }
    m_outdatedRetries = 0;
    QFile timeFile(bookkeepingFile(ManifestTimeFile));
    // A time file that cannot be written only reaches the log; the next isOutdated then finds no
    // valid local time and accepts any manifest.
    if (!timeFile.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        timeFile.write(remoteTime.toString(Qt::TextDate).toUtf8()) < 0) {
        LOG_ERROR() << "Could not write " << timeFile.fileName();
    }
    timeFile.close();
    m_manifestTime = remoteTime;
    m_view.refreshWindowTitle(m_manifestTime);

    // Steam installations skip the launcher check and go straight to the game.
    if (!m_preferences.steam() && !CheckLauncherUpdate(QLatin1String(UpdateTarget::LauncherProduct))) {
        m_view.setStatusText(UpdateText(QLatin1String(ErrorProcessingUpdates)));
        setMode(UpdateView::ActionMode::Retry);
        fail(Failure::BadManifest, QStringLiteral("the manifest names no launcher: ") + m_selection.manifestUrl());
        return;
    }
    if (m_launcherPlan.isEmpty()) {
        UpdateGame(false);
        m_view.refreshVersionDependents(m_manifestTime);
        return;
    }
    // A needed launcher update stops the pass here: the view waits in Update mode, and
    // m_pendingUpdate names the launcher as the update to run.
    CheckDiskSpace();
    m_progressTimer.stop();
    const QString version = m_selection.launcher().availableVersion.versionText(false);
    LOG_DEBUG() << "Needed Launcher update: " << version;
    m_view.setStatusText(UpdateText(QLatin1String(KeyRequiredLauncherVersion), {version}));
    setMode(UpdateView::ActionMode::Update);
    m_view.setServerSelectorEnabled(true);
    m_pendingUpdate = QLatin1String(UpdateTarget::LauncherProduct);
}

void UpdateFlow::onManifestDownloadError(QNetworkReply* pReply, QNetworkReply::NetworkError eError,
                                         QString sOptionalError)
{
    // Checked in this order: a refused certificate, access denied (password prompt), a request for
    // credentials, and any other error, which falls back to the cached manifest.
    if (m_downloader && !m_downloader->IsSslOk()) {
        abortDownloader();
        setMode(UpdateView::ActionMode::Retry);
        fail(Failure::Certificate,
             QStringLiteral("the certificate of ") + m_selection.manifestUrl() + QStringLiteral(" was rejected"));
        return;
    }
    if (isAccessDenied(eError)) {
        ShowPasswordPrompt();
        return;
    }
    if (eError == QNetworkReply::AuthenticationRequiredError ||
        (pReply && pReply->error() == QNetworkReply::AuthenticationRequiredError)) {
        askManifestCredentials();
        return;
    }
    const Failure failure = downloadFailure(eError);
    m_manifestFailure = failure;
    m_errorText = ReplyErrorText(pReply);
    m_errorShown = true;
    m_view.setManifestDownloadFailed(true);
    m_view.setStatusText(
        UpdateText(QLatin1String(KeyCannotDownload),
                   {m_selection.manifestUrl(), m_errorText + QLatin1Char('\n') + m_view.cdnInfoText()}));
    m_view.runDiagnostics();
    clearLauncherPlan();
    abortDownloader();
    QFile::remove(bookkeepingFile(ManifestDownloadFile));
    // A cached manifest lets the game check go on with the cached table of contents; the manifest
    // failure is still recorded for the view.
    if (QFile::exists(bookkeepingFile(ManifestFile))) {
        UpdateGame(true);
        return;
    }
    setMode(UpdateView::ActionMode::Retry);
    const QString message = QStringLiteral("could not download %1: %2 %3 %4")
                                .arg(m_selection.manifestUrl(), NetworkErrorName(eError), m_errorText, sOptionalError);
    fail(failure, message);
}

void UpdateFlow::ShowPasswordPrompt()
{
    // The prompt does not block: the answer arrives through queuedAnswer, while the running
    // transfer is aborted right away.
    m_view.askPassword(UpdateText(QLatin1String(PasswordTitle)), UpdateText(QLatin1String(PasswordLabel)), false,
                       queuedAnswer([this](bool confirmed, const QString& text) {
                           if (confirmed)
                               onManifestDownloadPasswordEntered(text);
                           else
                               refusePassword();
                       }));
    m_errorText = QLatin1String(PasswordRequired);
    clearLauncherPlan();
    abortDownloader();
}

void UpdateFlow::onManifestDownloadPasswordEntered(QString sPassword)
{
    // The password is stored for this server selection and sent in the user agent text before the
    // pass starts again.
    m_preferences.StoreServerPassword(m_selection.key(), sPassword);
    UserAgent::setText(UserAgent::fromPassword(sPassword));
    clearLauncherPlan();
    abortDownloader();
    CheckForUpdates();
}

void UpdateFlow::askManifestCredentials()
{
    static const char PasswordNotAccepted[] = "The password was not accepted";
    abortDownloader();
    // A new challenge after a password went out means the site refused it: say so while asking again.
    const bool refused = !m_autoupdateBaseWithCredentials.isEmpty();
    m_autoupdateBaseWithCredentials.clear();
    if (refused) {
        LOG_WARN() << PasswordNotAccepted;
        m_view.setStatusText(UpdateText(QLatin1String(PasswordNotAccepted)));
    }
    m_view.askPassword(UpdateText(QLatin1String(PasswordTitle)), UpdateText(QLatin1String(PasswordLabel)), true,
                       queuedAnswer([this, refused](bool confirmed, const QString& text) {
                           if (!confirmed) {
                               m_errorText = QLatin1String(refused ? PasswordNotAccepted : PasswordRequired);
                               refusePassword();
                               return;
                           }
                           // The base's own scheme and port: an http site gets the password over http.
                           m_autoupdateBaseWithCredentials = UpdateBaseWithPassword(
                               m_selection.autoupdateBase(), QStringLiteral("varden"), text);
                           CheckForUpdates();
                       }));
}

void UpdateFlow::refusePassword()
{
    // Without a password the pass cannot go on; Retry lets the player start it again.
    m_progressTimer.stop();
    setMode(UpdateView::ActionMode::Retry);
    fail(Failure::Password, m_errorText.isEmpty() ? QLatin1String(PasswordRequired) : m_errorText);
}

// --- Game: patch manifest and table of contents --------------------------------------------------------------

void UpdateFlow::UpdateGame(bool useCachedToc)
{
    // Parses the game's entry of the manifest, decides how thorough the check is, and then goes
    // one of three ways: to a patch manifest, to a fresh table of contents, or to the cached one.
    QList<PatchEntry> patches;
    UpdateTarget& game = m_selection.game();
    // A cached manifest is trusted no more than a fresh one.
    if (!isTrusted(bookkeepingFile(ManifestFile)))
        return;
    if (!ParseManifest(QLatin1String(UpdateTarget::GameProduct), m_selection.platform(),
                       bookkeepingFile(ManifestFile), game, patches, m_patchIndex)) {
        // Without the game's entry nothing can be checked; the pass must not hang in Cancel mode.
        m_view.setStatusText(UpdateText(QLatin1String(ErrorProcessingUpdates)));
        setMode(UpdateView::ActionMode::Retry);
        fail(Failure::BadManifest, QStringLiteral("the manifest names no game: ") + m_selection.manifestUrl());
        return;
    }
    const bool versionsDiffer = !game.installedVersion.equals(game.availableVersion);
    // Every file gets checked when the versions differ, or when a repair, reinstall or verify run
    // was asked for; m_repairing stays false when a reinstall was asked for as well.
    m_fullCheck = versionsDiffer || m_repairRequested || m_reinstallRequested || m_verifyOnly;
    m_repairing = m_repairRequested && !m_reinstallRequested;
    m_repairRequested = false;
    // The first start after an installation always gets a full check.
    if (m_preferences.justInstalled(m_selection.key()) == 1) {
        m_justInstalled = true;
        m_fullCheck = true;
    }
    m_view.showStatusPage(UpdateText());
    if (versionsDiffer) {
        LOG_INFO() << "Game needs update, from " << game.installedVersion.versionText(true) << " to "
                   << game.availableVersion.versionText(true);
        // A patch manifest exists only for the exact installed-to-available pair that the patch
        // index names; with none, whole files are fetched.
        if (m_patchIndex.contains(game.availableVersion, game.installedVersion)) {
            const QString path = game.installedVersion.patchManifestPath(game.availableVersion);
            LOG_INFO() << "Patch exists, downloading patch manifest: " << path;
            DownloadPatchManifest(path, downloadsFolder());
            return;
        }
        LOG_INFO() << "No patch exists, downloading full version";
    }
    if (!useCachedToc) {
        DownloadToc(game.availableVersion.tocPath());
        return;
    }
    QString error;
    if (readToc(bookkeepingFile(TocFile), error)) {
        StartFileUpdate();
        return;
    }
    // Neither the manifest nor the cached table of contents could be used: the pass fails and a
    // later check is scheduled.
    m_tocFromCacheFailed = true;
    setMode(UpdateView::ActionMode::Retry);
    ScheduleUpdateCheck();
    fail(Failure::Network,
         QStringLiteral("no manifest from the server and no usable cached table of contents: ") + error);
}

void UpdateFlow::DownloadPatchManifest(const QString& path, const QString& folder)
{
    LOG_DEBUG() << m_selection.autoupdateBase() + path;
    FileDownloader* downloader =
        startDownloader(autoupdateBase() + path, JoinPath(folder, QLatin1String(PatchManifestFile)));
    connect(downloader, &FileDownloader::error, this, &UpdateFlow::onPatchManifestDownloadError);
    connect(downloader, &FileDownloader::downloaded, this, &UpdateFlow::onPatchManifestDownloadComplete);
    // A patch manifest left over from an earlier pass is removed so it cannot be taken for the new
    // one.
    QFile::remove(downloader->LocalFilePath());
    downloader->Download();
}

void UpdateFlow::DownloadToc(const QString& path)
{
    LOG_DEBUG() << m_selection.autoupdateBase() + path;
    // A fresh download clears the cache failure mark; the error handlers set it again.
    m_tocFromCacheFailed = false;
    QFile::remove(bookkeepingFile(TocDownloadFile));
    FileDownloader* downloader = startDownloader(autoupdateBase() + path, bookkeepingFile(TocDownloadFile));
    connect(downloader, &FileDownloader::error, this, &UpdateFlow::onTocDownloadError);
    connect(downloader, &FileDownloader::downloaded, this, &UpdateFlow::onTocDownloadComplete);
    downloader->Download();
}

void UpdateFlow::onPatchManifestDownloadComplete(FileDownloader* pFileDownloader)
{
    const QString path = pFileDownloader->LocalFilePath();
    const QString url = pFileDownloader->Url().toString();
    // The path and URL are read before the downloader is aborted and scheduled for deletion.
    abortDownloader();
    fetchSignature(url, path, [this, path] {
        if (isTrusted(path))
            acceptPatchManifest(path);
    });
}

void UpdateFlow::acceptPatchManifest(const QString& path)
{
    const UpdateTarget& game = m_selection.game();
    if (!ParsePatchManifest(path, game.installedVersion.patchFolder(game.availableVersion), m_fileMap)) {
        m_view.showMessage(UpdateView::MessageKind::Error, UpdateText(QLatin1String(KeyError)),
                           UpdateText(QLatin1String(KeyCouldNotReadPatchManifest)));
        // Whatever part of it was read is dropped: the update goes on with whole files instead.
        m_fileMap.clear();
    }
    DownloadToc(game.availableVersion.tocPath());
}

// A missing patch manifest is not an error: the pass goes on to the table of contents with whole
// files.
void UpdateFlow::onPatchManifestDownloadError(QNetworkReply*, QNetworkReply::NetworkError eError, QString)
{
    LOG_INFO() << "No patch manifest (" << NetworkErrorName(eError) << "), updating whole files";
    abortDownloader();
    DownloadToc(m_selection.game().availableVersion.tocPath());
}

bool UpdateFlow::readToc(const QString& path, QString& error)
{
    m_tocUntrusted = false;
    // The signature is checked only when trusted keys are loaded; m_tocUntrusted tells acceptToc
    // why reading failed.
    if (!m_trustedKeys.isEmpty() && !ReleaseSignature::verifyFile(path, m_trustedKeys, error)) {
        m_tocUntrusted = true;
        return false;
    }
    FileMap toc;
    if (!ParseToc(path, toc)) {
        error = QStringLiteral("the table of contents could not be read: ") + path;
        return false;
    }
    if (!CheckTocComplete(path, toc, error))
        return false;
    // Patch data only counts for files the table of contents lists.
    FileMap merged;
    for (auto it = toc.cbegin(); it != toc.cend(); ++it) {
        TocEntry entry = m_fileMap.value(it.key());
        entry.md5 = it->md5;
        entry.sha256 = it->sha256;
        entry.fileSize = it->fileSize;
        entry.compressedFileSize = it->compressedFileSize;
        merged.insert(it.key(), entry);
    }
    // m_fileMap changes only after every check passed; on any failure it keeps the patch data.
    m_fileMap = merged;
    return true;
}

void UpdateFlow::onTocDownloadComplete(FileDownloader* pFileDownloader)
{
    const QString url = pFileDownloader->Url().toString();
    abortDownloader();
    fetchSignature(url, bookkeepingFile(TocDownloadFile), [this] { acceptToc(); });
}

void UpdateFlow::acceptToc()
{
    // The new table of contents replaces the cached one only once it proved usable.
    const QString download = bookkeepingFile(TocDownloadFile);
    const QString signature = QLatin1String(ReleaseSignature::SignatureSuffix);
    QString error;
    if (!readToc(download, error)) {
        LOG_ERROR() << error;
        QFile::remove(download);
        QFile::remove(download + signature);
        // An untrusted table of contents goes to failUntrusted, with no retry scheduled here.
        if (m_tocUntrusted) {
            failUntrusted(error);
            return;
        }
        m_tocFromCacheFailed = true;
        m_view.showStatusPage(UpdateText(error));
        setMode(UpdateView::ActionMode::Retry);
        ScheduleUpdateCheck();
        fail(Failure::BadManifest, error);
        return;
    }
    const QString toc = bookkeepingFile(TocFile);
    QFile::remove(toc);
    QFile::remove(toc + signature);
    // The signature moves with the file. A failed move only reaches the log, and the pass goes on
    // with the map already read.
    QFile::rename(download + signature, toc + signature);
    if (!QFile::rename(download, toc)) {
        LOG_ERROR() << "Could not move " << download << " to " << toc;
    }
    m_tocIsCurrent = true;
    StartFileUpdate();
}

void UpdateFlow::onTocDownloadError(QNetworkReply*, QNetworkReply::NetworkError eError, QString)
{
    // The URL is read without user info, so no password shows on the status page; section(-2)
    // keeps the last two path parts.
    const QString url = m_downloader ? m_downloader->Url().toString(QUrl::RemoveUserInfo) : QString();
    abortDownloader();
    if (isAccessDenied(eError)) {
        ShowPasswordPrompt();
        return;
    }
    m_view.showStatusPage(UpdateText(QLatin1String(KeyCannotDownloadLatest),
                                     {url.section(QLatin1Char('/'), -2), NetworkErrorName(eError)}));
    // The pass can still finish from the cached table of contents, but the reason for the
    // shortfall is kept for the report.
    m_shortfallCause = Failure::Network;
    m_shortfallReason = QStringLiteral("could not download the table of contents %1 (%2); only the cached one was used")
                            .arg(url, NetworkErrorName(eError));
    clearLauncherPlan();
    QFile::remove(bookkeepingFile(TocDownloadFile));
    continueFromCachedToc();
}

void UpdateFlow::continueFromCachedToc()
{
    const QString toc = bookkeepingFile(TocFile);
    QString error;
    if (QFile::exists(toc) && readToc(toc, error)) {
        LOG_WARN() << "Could not download the table of contents, using the cached " << toc;
        StartFileUpdate();
        return;
    }
    m_tocFromCacheFailed = true;
    setMode(UpdateView::ActionMode::Retry);
    // A new check is scheduled only when a cached copy exists but could not be used; with no copy
    // at all, the pass waits for Retry.
    if (QFile::exists(toc))
        ScheduleUpdateCheck();
    fail(Failure::Network, QStringLiteral("could not download the table of contents and no cached copy is usable"));
}
