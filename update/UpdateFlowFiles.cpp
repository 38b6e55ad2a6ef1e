// The second half of a pass: hand every listed file to the FileUpdater, delete what the table of contents no
// longer lists (only in an installation of ours), check, update, promote version.txt and finish.

#include "update/UpdateFlow.h"

#include "log/Logger.h"
#include "net/NetworkManager.h"
#include "net/UserAgent.h"
#include "settings/LauncherPreferences.h"
#include "update/ServerSelection.h"
#include "update/UpdateFlowTexts.h"
#include "util/FileHelpers.h"
#include "util/TimeHelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

using namespace UpdateFlowTexts;

namespace {

// Files and folders of a game folder that a table of contents never lists but that must stay.
const char* const kKeptEntries[] = {
    ManifestTimeFile,
    ManifestFile,
    TocFile,
    ForeignFilesMarker,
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

QString withoutZip(const QString& key)
{
    return key.endsWith(QLatin1String(".zip")) ? key.left(key.size() - 4) : key;
}

} // namespace

void UpdateFlow::classifyGameFolder()
{
    const QDir folder(gameFolder());
    const bool marked = folder.exists(QLatin1String(ForeignFilesMarker));
    const bool ours = folder.exists(QLatin1String(VersionFile)) || folder.exists(QLatin1String(ManifestFile)) ||
                      folder.exists(QLatin1String(TocFile));
    m_gameFolderIsInstallation = ours && !marked;
    if (ours || marked)
        return;
    QStringList foreign = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    for (const char* name : kWorkFiles)
        foreign.removeAll(QLatin1String(name));
    if (foreign.isEmpty()) {
        // Empty (or holding only what an interrupted pass of ours left): it becomes our installation.
        m_gameFolderIsInstallation = true;
        return;
    }
    LOG_WARN() << "The game folder " << folder.absolutePath() << " holds " << foreign.size()
               << " entries of no game installation; installing beside them, nothing there is ever deleted";
    // Remembered in the folder itself: after this pass it holds our files too and would look like ours.
    QSaveFile marker(folder.absoluteFilePath(QLatin1String(ForeignFilesMarker)));
    if (!marker.open(QIODevice::WriteOnly) || marker.write(foreign.join(QLatin1Char('\n')).toUtf8() + '\n') < 0 ||
        !marker.commit()) {
        LOG_ERROR() << "Could not write " << marker.fileName();
    }
}

QSet<QString> UpdateFlow::collectOutdatedCandidates() const
{
    QSet<QString> candidates;
    CollectFiles(QDir(gameFolder()), candidates);
    for (const char* name : kKeptEntries)
        candidates.remove(QLatin1String(name));
    return candidates;
}

void UpdateFlow::addFilesToUpdater(QSet<QString>& candidates)
{
    const Version& available = m_selection.game().availableVersion;
    const QString base = autoupdateBase();
    m_installedBytes = 0;
    for (auto it = m_fileMap.cbegin(); it != m_fileMap.cend(); ++it) {
        const QString& key = it.key();
        FileUpdater::FileInfo info;
        info.localArchivePath = JoinPath(gameFolder(), key);
        info.folder = DirectoryOf(key);
        info.url = base + QDir::cleanPath(available.perFileFolder() + key);
        info.fileSize = qint64(it->fileSize);
        info.compressedSize = qint64(it->compressedFileSize);
        info.md5 = it->md5;
        info.patchUrl = it->patchPath.isEmpty() ? QString() : joinUrl(base, it->patchPath);
        info.patchSize = it->patchFileSize;
        info.patchMd5 = it->patchMd5;
        m_fileUpdater->AddFile(info);
        const QString installed = withoutZip(key);
        for (QString path = installed; !path.isEmpty(); path = DirectoryOf(path))
            candidates.remove(path);
        const QFileInfo file(JoinPath(gameFolder(), installed));
        m_installedBytes += file.exists() ? file.size() : qint64(it->fileSize);
    }
}

void UpdateFlow::deleteOutdated(const QSet<QString>& candidates)
{
    QStringList names = candidates.values();
    // Deepest first, so a folder is empty of its own out-dated files by the time it is removed.
    std::sort(names.begin(), names.end(), std::greater<QString>());
    if (m_verifyOnly) {
        m_outdatedFiles = names;
        return;
    }
    if (names.isEmpty())
        return;
    if (!m_gameFolderIsInstallation) {
        LOG_WARN() << "Not deleting " << names.size()
                   << " entries the table of contents does not list: " << gameFolder()
                   << " is not only a game installation";
        return;
    }
    for (const QString& name : names) {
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
}

void UpdateFlow::connectFileUpdater()
{
    connect(m_fileUpdater, &FileUpdater::complete, this, &UpdateFlow::onFileUpdateComplete);
    connect(m_fileUpdater, &FileUpdater::progress, this, &UpdateFlow::onFileUpdateProgress);
    connect(m_fileUpdater, &FileUpdater::downloadProgress, this, &UpdateFlow::onFileDownloadProgress);
    connect(m_fileUpdater, &FileUpdater::patchProgress, this, &UpdateFlow::onFilePatchProgress);
    connect(m_fileUpdater, &FileUpdater::extractProgress, this, &UpdateFlow::onFilePatchProgress);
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
    connectFileUpdater();
    if (m_fullCheck) {
        if (m_justInstalled) {
            m_switchingAllowed = false;
            m_view.setActionButtonEnabled(false);
            m_view.setServerSelectorEnabled(false);
        } else {
            setMode(UpdateView::ActionMode::Cancel);
        }
        connect(m_fileUpdater, &FileUpdater::checkProgress, this, &UpdateFlow::onFileCheckProgress);
    }
    // Only this pass's update may leave a new version file to promote.
    QFile::remove(gameFile(QLatin1String(VersionTempFile)));
    m_outdatedFiles.clear();
    QSet<QString> candidates;
    if (!m_tocFromCacheFailed)
        candidates = collectOutdatedCandidates();
    resetProgress(Phase::Checking);
    addFilesToUpdater(candidates);
    deleteOutdated(candidates);
    m_progressText = UpdateText(QLatin1String(KeyCheckingIntegrity));
    UpdateProgressUI();
    m_fileUpdater->StartCheck(m_fullCheck);
}

QStringList UpdateFlow::differingFiles() const
{
    QStringList files;
    const QDir game(gameFolder());
    for (const FileUpdater::FileInfo& info : m_fileUpdater->FilesToUpdate())
        files.append(game.relativeFilePath(info.localArchivePath));
    files.sort();
    return files;
}

void UpdateFlow::onFileCheckComplete(qint64 bytesToUpdate, qint64 bytesToDownload)
{
    m_bytesToUpdate = bytesToUpdate;
    m_bytesToDownload = bytesToDownload;
    m_fullCheck = false;
    if (m_justInstalled) {
        m_preferences.setJustInstalled(m_selection.key(), 0);
        m_justInstalled = false;
    }
    if (m_verifyOnly) {
        m_verifyOnly = false;
        emit verifyReport(differingFiles(), m_outdatedFiles);
        if (bytesToUpdate > 0) {
            stopFileUpdater();
            m_progressTimer.stop();
            resetProgress(Phase::Idle);
            UpdateProgressUI();
            return;
        }
    }
    if (bytesToUpdate <= 0) {
        onFileUpdateComplete();
        return;
    }
    setMode(UpdateView::ActionMode::Cancel);
    m_progressTitle = m_reinstallRequested ? UpdateText(QLatin1String(KeyReinstallVersion))
                      : m_repairing        ? UpdateText(QLatin1String(KeyRepairingVersion))
                                           : UpdateText();
    m_repairing = false;
    if (m_view.isGameRunning()) {
        stopFileUpdater();
        m_view.showMessage(UpdateView::MessageKind::Error, UpdateText(QLatin1String(KeyError)),
                           UpdateText(QLatin1String(KeyGameRunning)));
        setMode(UpdateView::ActionMode::Retry);
        fail(Failure::GameRunning, QStringLiteral("the game is running"));
        return;
    }
    LOG_INFO() << "Update of files needed, bytesToDownload: " << bytesToDownload
               << ", bytestoupdate: " << bytesToUpdate;
    m_updateClock.start();
    resetProgress(Phase::Updating);
    m_bytesToUpdate = bytesToUpdate;
    m_bytesToDownload = bytesToDownload;
    startProgressTimer(m_settings.updateProgressIntervalMs);
    UpdateProgressUI();
    m_fileUpdater->StartUpdate();
}

bool UpdateFlow::promoteVersionFile()
{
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

void UpdateFlow::onFileUpdateComplete()
{
    if (m_phase == Phase::Updating)
        UpdateProgressUI();
    const bool promoted = promoteVersionFile();
    m_progressTimer.stop();
    stopFileUpdater();
    if (!promoted) {
        m_view.showStatusPage(UpdateText(QStringLiteral("could not write %1"), {gameFile(QLatin1String(VersionFile))}));
        setMode(UpdateView::ActionMode::Retry);
        fail(Failure::LocalFiles, QStringLiteral("could not write ") + gameFile(QLatin1String(VersionFile)));
        return;
    }
    if (m_retryPending || m_network.failureNoticed()) {
        m_network.clearFailureNoticed();
        m_repairRequested = m_retryPending;
        m_retryPending = false;
        m_cleanDownloadsFolder = true;
        CheckForUpdates();
        return;
    }
    FinishUpdate();
}

void UpdateFlow::FinishUpdate()
{
    UpdateTarget& game = m_selection.game();
    if (!game.availableVersion.isEmpty())
        game.installedVersion = game.availableVersion;
    m_view.refreshVersionDependents(m_manifestTime);
    m_progressTimer.stop();
    m_view.showStatusPage(UpdateText());
    if (m_updateClock.isValid() && m_updateClock.elapsed() > 0) {
        const QString took = DurationText(m_updateClock.elapsed());
        LOG_DEBUG() << "Update took: " << took;
        if (m_reinstallRequested)
            m_view.showStatusPage(UpdateText(QLatin1String(UpdateTook), {}, took));
    }
    m_updateClock.invalidate();
    setMode(UpdateView::ActionMode::Play);
    m_repairRequested = false;
    m_reinstallRequested = false;
    ScheduleUpdateCheck();
    resetProgress(Phase::Idle);
    UpdateProgressUI();
    if (m_errorShown)
        m_view.setStatusText(
            UpdateText(QLatin1String(KeyCannotDownload),
                       {m_selection.manifestUrl(), m_errorText + QLatin1Char('\n') + m_view.cdnInfoText()}));
    else
        m_view.clearStatusToolTip();
    emit passFinished();
}

void UpdateFlow::onFileUpdateError(QString sError, QNetworkReply::NetworkError eError)
{
    if (eError == QNetworkReply::ContentAccessDenied || eError == QNetworkReply::ContentOperationNotPermittedError) {
        askFileUpdatePassword(sError, eError);
        return;
    }
    failFileUpdate(sError, eError);
}

void UpdateFlow::askFileUpdatePassword(const QString& sError, QNetworkReply::NetworkError eError)
{
    m_view.askPassword(UpdateText(QLatin1String(PasswordTitle)), UpdateText(QLatin1String(PasswordLabel)), true,
                       queuedAnswer([this, sError, eError](bool confirmed, const QString& text) {
                           if (!confirmed) {
                               m_errorText = QLatin1String(PasswordRequired);
                               failFileUpdate(sError, eError);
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

void UpdateFlow::failFileUpdate(const QString& sError, QNetworkReply::NetworkError eError)
{
    m_progressTimer.stop();
    stopFileUpdater();
    m_view.showStatusPage(UpdateText(sError));
    setMode(UpdateView::ActionMode::Retry);
    m_network.reportFailure();
    m_view.runDiagnostics();
    Failure failure = Failure::Network;
    if (eError == QNetworkReply::SslHandshakeFailedError)
        failure = Failure::Certificate;
    else if (eError == QNetworkReply::ContentAccessDenied || eError == QNetworkReply::ContentOperationNotPermittedError)
        failure = Failure::Password;
    else if (eError == QNetworkReply::UnknownContentError && !sError.startsWith(QLatin1String("Error on download")) &&
             !sError.startsWith(QLatin1String("Wrong size of downloaded file")))
        failure = Failure::LocalFiles;
    fail(failure, sError);
}
