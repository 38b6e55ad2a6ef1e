// The second half of a pass: hand every listed file to the FileUpdater, delete what the table of contents no
// longer lists (only in an installation of ours), check, update, promote version.txt and finish.

#include "update/UpdateFlow.h"

#include "log/Logger.h"
#include "net/NetworkManager.h"
#include "net/UserAgent.h"
#include "platform/PathKey.h"
#include "settings/LauncherPreferences.h"
#include "update/ServerSelection.h"
#include "update/UpdateFlowTexts.h"
#include "util/FileHelpers.h"
#include "util/TimeHelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <algorithm>
#include <iterator>

using namespace UpdateFlowTexts;

namespace {

// Files and folders of a game folder that a table of contents never lists but that must stay.
const char* const kKeptEntries[] = {
    ManifestTimeFile,
    ManifestFile,
    TocFile,
    ForeignFilesMarker,
    // The pass's own work files and signatures: out-dated files go after the update, which writes some of them.
    VersionTempFile,
    ManifestDownloadFile,
    TocDownloadFile,
    "manifest.xml.sig",
    "manifest_tobe.xml.sig",
    "toc_latest.xml.sig",
    "toc_latest_tobe.xml.sig",
    "Varden-Online.exe.eac",
    "Varden-Online_Data/StreamingAssets/Audio/Windows/DecodedBanks",
    "Varden-Online_Data/StreamingAssets/Audio/Windows/DecodedBanks/English(US)",
};

// Work files of an interrupted pass: a folder holding only these is no one else's.
const char* const kWorkFiles[] = {ManifestDownloadFile, TocDownloadFile, ManifestTimeFile, VersionTempFile};

// base + "/" + path without doubling the slash the base ends with.
QString joinUrl(const QString& base, const QString& path)
{
    if (base.endsWith(QLatin1Char('/')) && path.startsWith(QLatin1Char('/')))
        return base + path.mid(1);
    if (base.endsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('/')))
        return base + path;
    return base + QLatin1Char('/') + path;
}

UpdateFlow::Failure fileUpdateFailure(FileUpdater::Cause cause, QNetworkReply::NetworkError eError)
{
    switch (cause) {
    case FileUpdater::Cause::Network:
        if (eError == QNetworkReply::ContentAccessDenied || eError == QNetworkReply::ContentOperationNotPermittedError)
            return UpdateFlow::Failure::Password;
        return UpdateFlow::Failure::Network;
    case FileUpdater::Cause::Certificate:
        return UpdateFlow::Failure::Certificate;
    case FileUpdater::Cause::LocalWrite:
        return UpdateFlow::Failure::LocalFiles;
    case FileUpdater::Cause::NoSpace:
        return UpdateFlow::Failure::DiskSpace;
    case FileUpdater::Cause::ServerData:
        return UpdateFlow::Failure::ServerData;
    case FileUpdater::Cause::Cancelled:
        return UpdateFlow::Failure::Cancelled;
    }
    return UpdateFlow::Failure::Network;
}

} // namespace

// A game installation of ours is a folder whose version.txt names this product and platform and that was
// never marked foreign. Anything else (a mistyped folder holding a "manifest.xml" of its own, a folder a
// first install was killed in) is foreign: nothing in it is ever deleted.
void UpdateFlow::classifyGameFolder()
{
    const QDir folder(gameFolder());
    const Version installed = Version::fromFile(gameFile(QLatin1String(VersionFile)));
    const bool marked = folder.exists(QLatin1String(ForeignFilesMarker));
    m_gameFolderIsInstallation = !marked && !installed.isEmpty() &&
                                 installed.product() == QLatin1String(UpdateTarget::GameProduct) &&
                                 installed.platform() == m_selection.platform();
}

// Called once the table of contents is known: entries it does not list in a folder that is no installation
// of ours are someone else's. The folder is marked so that it stays foreign after this pass installs into
// it (its version.txt would otherwise make it look like ours).
void UpdateFlow::markForeignFolder(const QStringList& unlisted)
{
    const QString text = QStringLiteral("The game folder %1 holds %2 entries that are not part of the game; they "
                                        "are kept, and nothing in this folder will ever be deleted")
                             .arg(gameFolder())
                             .arg(unlisted.size());
    LOG_WARN() << text;
    emit notice(text);
    if (m_verifyOnly || QDir(gameFolder()).exists(QLatin1String(ForeignFilesMarker)))
        return;
    QSaveFile marker(gameFile(QLatin1String(ForeignFilesMarker)));
    if (!marker.open(QIODevice::WriteOnly) || marker.write(unlisted.join(QLatin1Char('\n')).toUtf8() + '\n') < 0 ||
        !marker.commit()) {
        LOG_ERROR() << "Could not write " << marker.fileName();
    }
}

QSet<QString> UpdateFlow::collectOutdatedCandidates() const
{
    QSet<QString> candidates;
    if (!QDir(gameFolder()).exists())
        return candidates;
    CollectFiles(QDir(gameFolder()), candidates);
    // Names compare as the file system does: on Windows "Manifest.xml" is the kept "manifest.xml".
    QSet<QString> kept;
    for (const char* name : kKeptEntries)
        kept.insert(Platform::pathKey(QLatin1String(name)));
    if (!m_gameFolderIsInstallation) {
        // What an interrupted pass of ours left is no one else's.
        for (const char* name : kWorkFiles)
            kept.insert(Platform::pathKey(QLatin1String(name)));
        kept.insert(Platform::pathKey(QLatin1String(VersionFile)));
    }
    for (auto it = candidates.begin(); it != candidates.end();)
        it = kept.contains(Platform::pathKey(*it)) ? candidates.erase(it) : std::next(it);
    return candidates;
}

bool UpdateFlow::addFilesToUpdater(QSet<QString>& candidates, QString& error)
{
    const Version& available = m_selection.game().availableVersion;
    const QString base = autoupdateBase();
    qint64 installedBytes = 0;
    // A listed file keeps the file on disk whose name differs only in letter case where the file system
    // does not tell them apart (Windows): deleting it would only make the update fetch it again.
    QHash<QString, QStringList> candidatesByKey;
    for (const QString& candidate : qAsConst(candidates))
        candidatesByKey[Platform::pathKey(candidate)].append(candidate);
    std::vector<FileUpdater::FileInfo> files;
    files.reserve(size_t(m_fileMap.size()));
    const QString archiveBase = base + QDir::cleanPath(available.perFileFolder()) + QLatin1Char('/');
    // The table's records are consumed as they become the updater's, so that a large game is never held
    // twice; the caller drops the table anyway.
    for (auto it = m_fileMap.begin(); it != m_fileMap.end(); it = m_fileMap.erase(it)) {
        const QString& key = it.key();
        FileUpdater::FileInfo info;
        if (!GameFilePaths::derive(gameFolder(), downloadsFolder(), key, info.paths, error))
            return false;
        info.archiveBase = archiveBase;
        info.fileSize = qint64(it->fileSize);
        info.compressedSize = qint64(it->compressedFileSize);
        info.md5 = it->md5;
        info.sha256 = it->sha256;
        info.patchUrl = it->patchPath.isEmpty() ? QString() : joinUrl(base, it->patchPath);
        info.patchSize = it->patchFileSize;
        info.patchMd5 = it->patchMd5;
        files.push_back(std::move(info));
        const FileUpdater::FileInfo& added = files.back();
        for (QString path = added.paths.relativePath(); !path.isEmpty(); path = DirectoryOf(path)) {
            for (const QString& candidate : candidatesByKey.take(Platform::pathKey(path)))
                candidates.remove(candidate);
        }
        const QFileInfo file(added.paths.installedPath());
        installedBytes += file.isFile() ? file.size() : qint64(it->fileSize);
    }
    // Handed over only once every key proved usable: a refused release touches nothing.
    m_fileUpdater->AddFiles(std::move(files));
    m_progress.setInstalledBytes(installedBytes);
    return true;
}

// Out-dated files go only after the check, only in an installation of ours and never while the game runs
// (the caller checks), once the update has succeeded: a pass that fails on the way leaves them in place.
void UpdateFlow::deleteOutdated()
{
    QStringList names = m_outdatedCandidates.values();
    // Deepest first, so a folder is empty of its own out-dated files by the time it is removed.
    std::sort(names.begin(), names.end(), std::greater<QString>());
    if (!names.isEmpty() && !m_gameFolderIsInstallation)
        markForeignFolder(names);
    for (const QString& name : (m_gameFolderIsInstallation ? names : QStringList())) {
        const QString path = JoinPath(gameFolder(), name);
        const QFileInfo info(path);
        if (!info.exists() && !info.isSymLink())
            continue;
        if (info.isDir() && !info.isSymLink()) {
            LOG_INFO() << "Delete out-dated folder and subfolders" << name;
            RemoveFolder(path);
        } else {
            LOG_INFO() << "Delete out-dated file " << name;
            QFile::remove(path);
        }
    }
    m_outdatedCandidates.clear();
}

// A folder standing where the release now has a file goes before the update; in a foreign folder only when it
// is empty, else the pass fails rather than deleting what is not ours.
bool UpdateFlow::clearBlockingFolders(QString& error)
{
    QList<GameFilePaths> blocked;
    m_fileUpdater->ForEachFileToUpdate([&blocked](const FileUpdater::FileInfo& file) {
        const QFileInfo target(file.paths.installedPath());
        if (target.isDir() && !target.isSymLink())
            blocked.append(file.paths);
    });
    for (const GameFilePaths& paths : qAsConst(blocked)) {
        const QFileInfo target(paths.installedPath());
        if (QDir().rmdir(target.filePath()))
            continue;
        if (!m_gameFolderIsInstallation) {
            error = QStringLiteral("%1 is a folder that holds other files, and the game needs a file there")
                        .arg(target.filePath());
            return false;
        }
        LOG_INFO() << "Delete out-dated folder and subfolders" << paths.relativePath();
        RemoveFolder(target.filePath());
    }
    return true;
}

void UpdateFlow::connectFileUpdater()
{
    connect(m_fileUpdater, &FileUpdater::complete, this, &UpdateFlow::onFileUpdateComplete);
    connect(m_fileUpdater, &FileUpdater::progress, this, &UpdateFlow::onFileUpdateProgress);
    connect(m_fileUpdater, &FileUpdater::downloadProgress, this, &UpdateFlow::onFileDownloadProgress);
    connect(m_fileUpdater, &FileUpdater::error, this, &UpdateFlow::onFileUpdateError);
    connect(m_fileUpdater, &FileUpdater::checkComplete, this, &UpdateFlow::onFileCheckComplete);
    connect(m_fileUpdater, &FileUpdater::patchFileFailed, this, &UpdateFlow::onFileUpdateFixMaxProgess);
}

void UpdateFlow::StartFileUpdate()
{
    // A check or an update left behind by an earlier pass (Retry, a password) must not mix into this one.
    stopFileUpdater();
    m_fileUpdater->Setup(&m_network, m_sessionTicket, downloadsFolder(), m_selection.certificatePins(),
                         autoupdateBase());
    m_fileUpdater->SetRequireSha256(!m_trustedKeys.isEmpty());
    m_outdatedFiles.clear();
    QSet<QString> candidates;
    if (!m_tocFromCacheFailed)
        candidates = collectOutdatedCandidates();
    // The check phase starts before the files are handed over: they set its total.
    m_progress.reset(PassProgress::Phase::Checking);
    QString error;
    const bool added = addFilesToUpdater(candidates, error);
    // The updater holds the records now; the parsed table is read again by the next pass.
    m_fileMap.clear();
    if (!added) {
        stopFileUpdater();
        LOG_ERROR() << error;
        m_view.showStatusPage(UpdateText(error));
        giveUp(Failure::BadManifest, error);
        return;
    }
    m_outdatedCandidates = candidates;
    m_outdatedFiles = candidates.values();
    std::sort(m_outdatedFiles.begin(), m_outdatedFiles.end());
    connectFileUpdater();
    if (m_check.fullCheck()) {
        if (m_check.freshInstall()) {
            m_switchingAllowed = false;
            m_view.setActionButtonEnabled(false);
            m_view.setServerSelectorEnabled(false);
        } else {
            setMode(UpdateView::ActionMode::Cancel);
        }
        connect(m_fileUpdater, &FileUpdater::checkProgress, this, &UpdateFlow::onFileCheckProgress);
    }
    // Only this pass's update may leave a new version file to promote.
    if (!m_verifyOnly)
        QFile::remove(gameFile(QLatin1String(VersionTempFile)));
    m_progress.setText(UpdateText(QLatin1String(KeyCheckingIntegrity)));
    UpdateProgressUI();
    // Files found out of date are fetched while the check goes on; never into a folder only verified, and
    // never while the game runs.
    m_fileUpdater->SetUpdateDuringCheck(!m_verifyOnly && !m_settings.gameRunning());
    m_fileUpdater->StartCheck(m_check.fullCheck());
}

void UpdateFlow::emitVerifyReport()
{
    QStringList missing;
    QStringList differing;
    m_fileUpdater->ForEachFileToUpdate([&missing, &differing](const FileUpdater::FileInfo& info) {
        (info.reason == FileUpdater::NewFile ? missing : differing).append(info.paths.relativePath());
    });
    missing.sort();
    differing.sort();
    emit verifyReport(missing, differing, m_outdatedFiles);
}

bool UpdateFlow::releaseInstalled(Failure* cause, QString* reason) const
{
    const UpdateTarget& game = m_selection.game();
    const Version installed = Version::fromFile(gameFile(QLatin1String(VersionFile)));
    QString why;
    Failure failure = m_shortfallCause;
    if (!m_shortfallReason.isEmpty()) {
        why = m_shortfallReason;
    } else if (m_errorShown) {
        // Only the cached release could be checked: the manifest did not come.
        why = QStringLiteral("the update server could not be reached: ") + m_errorText;
        failure = m_manifestFailure;
    } else if (!m_tocIsCurrent) {
        why = QStringLiteral("the table of contents of the available release was not used");
        failure = Failure::Network;
    } else if (installed.isEmpty() || installed.product() != game.availableVersion.product() ||
               !installed.equals(game.availableVersion)) {
        why = QStringLiteral("version.txt names %1, the server offers %2")
                  .arg(installed.isEmpty() ? QStringLiteral("no release") : installed.fullName(false),
                       game.availableVersion.fullName(false));
        failure = Failure::ServerData;
    }
    if (why.isEmpty())
        return true;
    if (cause)
        *cause = failure;
    if (reason)
        *reason = why;
    return false;
}

void UpdateFlow::onFileCheckComplete(qint64 bytesToUpdate, qint64 bytesToDownload)
{
    m_progress.setBytesToUpdate(bytesToUpdate, bytesToDownload);
    if (m_check.endCheck())
        m_preferences.setJustInstalled(m_selection.key(), 0);
    if (m_verifyOnly) {
        emitVerifyReport();
        if (bytesToUpdate > 0 || !m_outdatedFiles.isEmpty()) {
            m_verifyOnly = false;
            stopFileUpdater();
            m_progressTimer.stop();
            m_progress.reset(PassProgress::Phase::Idle);
            UpdateProgressUI();
            return;
        }
        onFileUpdateComplete();
        return;
    }
    const bool deletes = m_gameFolderIsInstallation && !m_outdatedCandidates.isEmpty();
    if ((bytesToUpdate > 0 || deletes) && m_settings.gameRunning()) {
        stopFileUpdater();
        m_view.showMessage(UpdateView::MessageKind::Error, UpdateText(QLatin1String(KeyError)),
                           UpdateText(QLatin1String(KeyGameRunning)));
        giveUp(Failure::GameRunning, QStringLiteral("the game is running"));
        return;
    }
    QString error;
    if (!clearBlockingFolders(error)) {
        failFileUpdate(error, QNetworkReply::UnknownContentError, FileUpdater::Cause::LocalWrite);
        return;
    }
    if (bytesToUpdate <= 0) {
        onFileUpdateComplete();
        return;
    }
    setMode(UpdateView::ActionMode::Cancel);
    m_progress.setTitle(m_check.takeUpdateTitle());
    LOG_INFO() << "Update of files needed, bytesToDownload: " << bytesToDownload
               << ", bytestoupdate: " << bytesToUpdate;
    m_updateClock.start();
    m_progress.startUpdate(bytesToUpdate, bytesToDownload);
    startProgressTimer(m_settings.updateProgressIntervalMs);
    UpdateProgressUI();
    m_fileUpdater->StartUpdate();
}

bool UpdateFlow::promoteVersionFile()
{
    if (m_verifyOnly)
        return true;
    const QString temp = gameFile(QLatin1String(VersionTempFile));
    if (!QFile::exists(temp))
        return true;
    const QString target = gameFile(QLatin1String(VersionFile));
    QFile::remove(target);
    if (QFile::rename(temp, target))
        return true;
    LOG_ERROR() << "Could not move " << temp << " to " << target;
    return false;
}

// version.txt vouches for every file of the release: the files written by this pass reach the disk before it
// is promoted, so a power loss at any moment leaves either the old version.txt (and the next pass's full
// check repairs) or the new one over durable files.
bool UpdateFlow::syncWrittenFiles()
{
    QString error;
    if (m_fileUpdater->SyncWrittenFiles(error))
        return true;
    LOG_ERROR() << error;
    return false;
}

void UpdateFlow::onFileUpdateComplete()
{
    if (m_progress.phase() == PassProgress::Phase::Updating)
        UpdateProgressUI();
    if (!m_verifyOnly)
        deleteOutdated();
    const bool promoted = (m_verifyOnly || syncWrittenFiles()) && promoteVersionFile();
    m_progressTimer.stop();
    stopFileUpdater();
    if (!promoted) {
        m_view.showStatusPage(UpdateText(QStringLiteral("could not write %1"), {gameFile(QLatin1String(VersionFile))}));
        giveUp(Failure::LocalFiles, QStringLiteral("could not write ") + gameFile(QLatin1String(VersionFile)));
        return;
    }
    if (m_retryPending || m_network.failureNoticed()) {
        m_network.clearFailureNoticed();
        m_check.setRepairRequested(m_retryPending);
        m_retryPending = false;
        m_cleanDownloadsFolder = true;
        CheckForUpdates();
        return;
    }
    FinishUpdate();
}

void UpdateFlow::FinishUpdate()
{
    // What the folder holds now, not what the pass aimed at: a pass that worked from a cached table of
    // contents may have left an older release in place.
    UpdateTarget& game = m_selection.game();
    m_verifyOnly = false;
    if (!m_settings.noUpdate)
        game.installedVersion = Version::fromFile(gameFile(QLatin1String(VersionFile)));
    emit versionsChanged(m_manifestTime);
    m_progressTimer.stop();
    m_view.showStatusPage(UpdateText());
    if (m_updateClock.isValid() && m_updateClock.elapsed() > 0) {
        const QString took = DurationText(m_updateClock.elapsed());
        LOG_DEBUG() << "Update took: " << took;
        if (m_check.reinstallRequested())
            m_view.showStatusPage(UpdateText(QLatin1String(UpdateTook), {}, took));
    }
    m_updateClock.invalidate();
    m_networkRetries = 0;
    setMode(UpdateView::ActionMode::Play);
    m_check.finish();
    ScheduleUpdateCheck();
    m_progress.reset(PassProgress::Phase::Idle);
    UpdateProgressUI();
    if (m_errorShown)
        m_view.setStatusText(UpdateText(QLatin1String(KeyCannotDownload),
                                        {m_selection.manifestUrl(), m_errorText + QLatin1Char('\n') + m_cdnText}));
    else
        emit statusToolTipCleared();
    emit passFinished();
}

void UpdateFlow::onFileUpdateError(QString sError, QNetworkReply::NetworkError eError, FileUpdater::Cause cause)
{
    if (eError == QNetworkReply::ContentAccessDenied || eError == QNetworkReply::ContentOperationNotPermittedError) {
        askFileUpdatePassword(sError, eError, cause);
        return;
    }
    failFileUpdate(sError, eError, cause);
}

void UpdateFlow::askFileUpdatePassword(const QString& sError, QNetworkReply::NetworkError eError,
                                       FileUpdater::Cause cause)
{
    m_view.askPassword(UpdateText(QLatin1String(PasswordTitle)), UpdateText(QLatin1String(PasswordLabel)), true,
                       queuedAnswer([this, sError, eError, cause](bool confirmed, const QString& text) {
                           if (!confirmed) {
                               m_errorText = QLatin1String(PasswordRequired);
                               failFileUpdate(sError, eError, cause);
                               return;
                           }
                           m_preferences.StoreServerPassword(m_selection.key(), text);
                           UserAgent::setText(UserAgent::fromPassword(text));
                           clearLauncherPlan();
                           abortDownloader();
                           stopFileUpdater();
                           CheckForUpdates();
                       }));
}

void UpdateFlow::failFileUpdate(const QString& sError, QNetworkReply::NetworkError eError, FileUpdater::Cause cause)
{
    m_progressTimer.stop();
    stopFileUpdater();
    m_view.showStatusPage(UpdateText(sError));
    const Failure failure = fileUpdateFailure(cause, eError);
    // Only a transfer problem says something about the network.
    if (failure == Failure::Network || failure == Failure::Certificate) {
        m_network.reportFailure();
        runDiagnostics();
    }
    giveUp(failure, sError);
}
