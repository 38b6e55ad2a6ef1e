// The launcher's own update: download the installer the launcher plan names, start it and quit.

#include "update/UpdateFlow.h"

#include "log/Logger.h"
#include "net/FileDownloader.h"
#include "net/TransferTexts.h"
#include "settings/LauncherPreferences.h"
#include "update/ServerSelection.h"
#include "update/UpdateFlowTexts.h"
#include "update/UpdateFormats.h"
#include "util/FileHelpers.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace UpdateFlowTexts;

// Takes the first entry of the launcher plan and downloads it into the installer folder of the
// temporary folder, where onInstallerDownloadComplete picks it up; a folder that cannot be
// created, or too little free space, ends the pass with a message and a failure instead.
void UpdateFlow::DownloadInstaller()
{
    QDir folder;
    if (!PrepareFolder(m_tempFolder, QLatin1String(InstallerFolder), folder, false)) {
        m_view.showMessage(UpdateView::MessageKind::Error, UpdateText(QLatin1String(KeyError)),
                           UpdateText(QLatin1String(KeyCouldNotCreateTempFolder),
                                      {QLatin1String(InstallerFolder), temporaryFolder()}));
        fail(Failure::LocalFiles, QStringLiteral("could not create the installer folder in ") + temporaryFolder());
        return;
    }
    // An empty plan leaves nothing to fetch, and the method returns without a message or a
    // failure.
    if (m_launcherPlan.isEmpty())
        return;
    m_view.setStatusText(
        UpdateText(QLatin1String(DownloadingLauncher), {m_selection.launcher().availableVersion.versionText(false)}));
    // The entry leaves the plan here, so onInstallerDownloadComplete sees an empty plan once this
    // was the last entry, and onInstallerDownloadError has to rebuild the plan through a new pass.
    const PatchEntry entry = m_launcherPlan.takeFirst();
    m_plannedLauncherBytes += entry.size;
    const QString localPath = JoinPath(folder.absolutePath(), entry.file);
    // Recorded before the download starts; onInstallerDownloadComplete starts the installer only
    // when exactly one path was collected.
    m_installerFiles.append(localPath);
    bool ready = false;
    const qint64 free = FreeDiskSpace(folder.absolutePath(), &ready);
    // When FreeDiskSpace cannot tell the free space, ready stays false and the download goes ahead
    // unchecked.
    if (ready && free < entry.size) {
        LOG_WARN() << "Not enough free space on disc to download patch.";
        m_view.showMessage(
            UpdateView::MessageKind::Error, UpdateText(QLatin1String(KeyError)),
            UpdateText(QLatin1String(KeyNotEnoughFreeSpace), {}, QStringLiteral("\n\n") + folder.absolutePath()));
        fail(Failure::DiskSpace, QStringLiteral("not enough free space in ") + folder.absolutePath());
        return;
    }
    FileDownloader* downloader = startDownloader(autoupdateBase() + entry.file, localPath);
    connect(downloader, &FileDownloader::downloaded, this, &UpdateFlow::onInstallerDownloadComplete);
    connect(downloader, &FileDownloader::error, this, &UpdateFlow::onInstallerDownloadError);
    connect(downloader, &FileDownloader::sslError, this, &UpdateFlow::onInstallerDownloadSslError);
    connect(downloader, &FileDownloader::progress, this, &UpdateFlow::onInstallerDownloadProgress);
    // The planned size stands in as the total until a progress report brings a positive one, so
    // the bar has a scale from the first report.
    resetProgress(Phase::Installer);
    m_installerReceived = 0;
    m_installerTotal = entry.size;
    downloader->Download();
}

// Builds the installer's target folder from the launcher folder with backslashes and with
// "launcher" taken out, for example C:/Games/X/launcher becomes /D=C:\Games\X\.
QString UpdateFlow::installerTargetArgument() const
{
    QString folder = QDir(m_selection.launcherFolder()).absolutePath();
    folder.replace(QLatin1Char('/'), QLatin1Char('\\'));
    folder.remove(QStringLiteral("launcher"));
    return QStringLiteral("/D=") + folder;
}

void UpdateFlow::onInstallerDownloadComplete(FileDownloader* pFileDownloader)
{
    // A download that completed over a connection whose certificate check failed is never run.
    if (!pFileDownloader->IsSslOk()) {
        m_view.showStatusPage(UpdateText(QLatin1String(KeyCouldNotVerifyIdentity)));
        fail(Failure::Certificate,
             QStringLiteral("the certificate of ") + pFileDownloader->Url().host() + QStringLiteral(" was rejected"));
        return;
    }
    if (!m_launcherPlan.isEmpty())
        return;
    if (m_installerFiles.size() != 1) {
        m_view.showStatusPage(UpdateText(QLatin1String(KeyWrongPatchList)));
        fail(Failure::BadManifest, QStringLiteral("the launcher needs more than one installer"));
        return;
    }
    const QString installer = m_installerFiles.first();
    // Downloaded files carry no execute permission where the file system has one.
    QFile::setPermissions(installer, QFile::permissions(installer) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    m_preferences.StoreSteamFlag();
    // NSIS reads the target folder only from an unquoted "/D=" that ends the command line: it stays the last
    // (and only) argument, and the default starter passes it on verbatim.
    StartInstallerAndQuit(installer, {installerTargetArgument()});
}

void UpdateFlow::StartInstallerAndQuit(const QString& program, const QStringList& arguments)
{
    // The launcher settings are stored before the program starts; the launcher asks to quit
    // whether or not the start succeeded, and started only reaches the log.
    m_preferences.SaveLauncherSettings(m_selection.key());
    const bool started = m_settings.startProgram(program, arguments);
    LOG_INFO() << "Start installer " << program << " " << arguments << " successfull? " << started;
    m_view.requestQuit(0, false);
}

void UpdateFlow::onInstallerDownloadError(QNetworkReply* pReply, QNetworkReply::NetworkError eError,
                                          QString sOptionalError)
{
    // Any network error drops the collected installer path, so a later pass starts with an empty
    // list.
    m_view.showStatusPage(UpdateText(QLatin1String(KeyErrorDownloadingLauncher)));
    abortDownloader();
    m_installerFiles.clear();
    // The plan lost its entry to this attempt: a new pass rebuilds it.
    setMode(UpdateView::ActionMode::Retry);
    fail(eError == QNetworkReply::SslHandshakeFailedError ? Failure::Certificate : Failure::Network,
         QStringLiteral("could not download the launcher: %1 %2 %3")
             .arg(NetworkErrorName(eError), ReplyErrorText(pReply), sOptionalError));
}

// Also connected to the manifest download in CheckForUpdates, so a certificate report from that
// transfer ends the pass here too.
void UpdateFlow::onInstallerDownloadSslError(QString sslError)
{
    LOG_ERROR() << "Certificate problem: " << sslError;
    m_view.showStatusPageWithDownloadLink(UpdateText(QLatin1String(KeyCouldNotVerifyIdentity)));
    // A rejected certificate repeats this report with every piece of data until the transfer is aborted.
    if (m_downloader && !m_downloader->IsSslOk()) {
        abortDownloader();
        setMode(UpdateView::ActionMode::Retry);
        fail(Failure::Certificate, sslError);
    }
}

void UpdateFlow::onInstallerDownloadProgress(qint64 bytesReceived, qint64 bytesTotal, qint64 bytesPerSecond)
{
    m_phase = Phase::Installer;
    // A negative count is clamped to zero, and a total of zero or less keeps the planned size from
    // DownloadInstaller.
    m_installerReceived = qMax<qint64>(0, bytesReceived);
    if (bytesTotal > 0)
        m_installerTotal = bytesTotal;
    m_bytesPerSecond = bytesPerSecond;
    UpdateProgressUI();
}

// --- Launcher plan -------------------------------------------------------------------------------------------

bool UpdateFlow::CheckLauncherUpdate(const QString& product)
{
    // Clears the results of an earlier check first, so a failed parse leaves an empty plan and no
    // installer paths.
    m_installerFiles.clear();
    clearLauncherPlan();
    QList<PatchEntry> patches;
    UpdateTarget& target = m_selection.targets()[product];
    if (!ParseManifest(product, m_selection.platform(), bookkeepingFile(ManifestFile), target, patches,
                       m_patchIndex))
        return false;
    // The downloader here is the one that fetched the manifest, and its TLS session is kept for
    // the launcher downloads.
    if (m_downloader)
        m_sessionTicket = m_downloader->SessionTicket();
    walkLauncherPatches(patches, product);
    return true;
}

// Walks from the installed version towards the available one, taking at each step the patch that
// starts at the current version and reaches the newest version. Example: installed 1.0, patches
// 1.0→1.1, 1.0→1.2 and 1.2→1.3, available 1.3: the walk picks 1.0→1.2, then 1.2→1.3, and stops.
void UpdateFlow::walkLauncherPatches(const QList<PatchEntry>& patches, const QString& product)
{
    const UpdateTarget& target = m_selection.targets()[product];
    Version walked = target.installedVersion;
    QList<Version> visited{walked};
    while (!walked.equals(target.availableVersion)) {
        const PatchEntry* chosen = nullptr;
        Version choice;
        for (const PatchEntry& entry : patches) {
            if (entry.fromVersion.equals(walked) && choice.isOlderThan(entry.toVersion)) {
                chosen = &entry;
                choice = entry.toVersion;
            }
        }
        // A patch to a version the walk has seen already would go round for ever: the walk ends there.
        const bool repeats = chosen && std::any_of(visited.cbegin(), visited.cend(),
                                                   [&](const Version& seen) { return seen.equals(choice); });
        if (!chosen || repeats)
            break;
        m_launcherPlan.append(*chosen);
        m_plannedLauncherBytes += chosen->size;
        walked = choice;
        visited.append(walked);
    }
    // With forceExplicitVersion the full installer replaces the patches when the walk fell short
    // or the patches together are larger than it; otherwise only when the walk ended on a version
    // older than the available one.
    const bool useFullInstall = target.forceExplicitVersion ? (!walked.equals(target.availableVersion) ||
                                                               m_plannedLauncherBytes > target.fullInstallSize)
                                                            : walked.isOlderThan(target.availableVersion);
    if (useFullInstall)
        UseFullInstall(product);
}

void UpdateFlow::UseFullInstall(const QString& product)
{
    clearLauncherPlan();
    const UpdateTarget& target = m_selection.targets()[product];
    // Without a full installer file the plan stays empty, and acceptManifest goes on to the game
    // as though no launcher update were needed.
    if (target.fullInstallFile.isEmpty())
        return;
    m_launcherPlan.append(
        PatchEntry{target.installedVersion, target.availableVersion, target.fullInstallFile, target.fullInstallSize});
    m_plannedLauncherBytes = target.fullInstallSize;
}
