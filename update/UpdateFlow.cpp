/*
 * Holds the flow's lifecycle and housekeeping around the pass. The constructor fills empty
 * settings with defaults and wires the timers and the environment selection; start-up checks disk
 * space, applies the SERVER_ and DEVMODE arguments and starts the first check. Every failure goes
 * through fail, which for network failures may instead re-arm the single-shot update-check timer
 * with a doubling, jittered pause; otherwise it resets the retry count and the verify flag and
 * emits passFailed. Temporary folders are claimed with an owner.pid file, so clean-up removes only
 * folders whose launcher no longer runs. Selecting an environment clears all per-update state, and
 * the cancel handlers stop their workers before switching to Retry mode.
 */
#include "update/UpdateFlow.h"

#include "log/Logger.h"
#include "net/FileDownloader.h"
#include "net/NetworkManager.h"
#include "net/UserAgent.h"
#include "platform/ProcessCheck.h"
#include "platform/VerbatimStart.h"
#include "settings/LauncherPreferences.h"
#include "update/Patcher.h"
#include "update/ServerSelection.h"
#include "update/UpdateFlowTexts.h"
#include "util/FileHelpers.h"

#include <QCoreApplication>
#include <QStorageInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTime>

using namespace UpdateFlowTexts;

UpdateFlow::UpdateFlow(ServerSelection& selection, LauncherPreferences& preferences, NetworkManager& network,
                       UpdateView& view, const Settings& settings, QObject* parent)
    : QObject(parent), m_selection(selection), m_preferences(preferences), m_network(network), m_view(view),
      m_settings(settings), m_fileUpdater(new FileUpdater(this)), m_patcher(new Patcher(this)),
      m_random(quint32(QTime::currentTime().msecsSinceStartOfDay()))
{
    // Defaults fall back in order: the system temp path, then the application name, then a fixed
    // name, so tempFolderName is never empty after these lines.
    if (m_settings.tempBaseFolder.isEmpty())
        m_settings.tempBaseFolder = QDir::tempPath();
    if (m_settings.tempFolderName.isEmpty())
        m_settings.tempFolderName = QCoreApplication::applicationName();
    if (m_settings.tempFolderName.isEmpty())
        m_settings.tempFolderName = QStringLiteral("varden");
    // When useProcessArguments is true, any rawArguments the caller set are replaced wholesale.
    if (m_settings.useProcessArguments)
        m_settings.rawArguments = QCoreApplication::arguments();
    if (!m_settings.startProgram) {
        // The default starter runs the program with its own folder as the working directory; the
        // lambda captures nothing, so it stays valid after the constructor returns.
        m_settings.startProgram = [](const QString& program, const QStringList& arguments) {
            return Platform::StartDetachedVerbatim(program, arguments, DirectoryOf(program));
        };
    }
    if (!m_settings.patchProgram.isEmpty())
        m_fileUpdater->SetPatchProgram(m_settings.patchProgram);
    m_fileUpdater->SetMaxParallelDownloads(m_settings.maxParallelDownloads);
    // Single-shot: each scheduled check or network retry arms it anew, and its timeout starts
    // CheckForUpdates.
    m_updateCheckTimer.setSingleShot(true);
    connect(&m_updateCheckTimer, &QTimer::timeout, this, &UpdateFlow::CheckForUpdates);
    connect(&m_progressTimer, &QTimer::timeout, this, &UpdateFlow::UpdateProgressUI);
    connect(&m_selection, &ServerSelection::serverSelected, this, &UpdateFlow::onEnvironmentSelected);
    // Remembered so that a refused switch in onServerSelected can put the selector back on this
    // row.
    m_selectedRow = m_selection.currentRow();
}

UpdateFlow::~UpdateFlow()
{
    // Shutdown disconnects and stops the downloader, the patcher and the file updater, so none of
    // them reaches the flow's slots while it is being destroyed.
    Shutdown();
}

QString UpdateFlow::autoupdateBase() const
{
    // Once a password was accepted, the base with credentials takes precedence;
    // onEnvironmentSelected clears it, which falls back to the environment's plain base.
    return m_autoupdateBaseWithCredentials.isEmpty() ? m_selection.autoupdateBase() : m_autoupdateBaseWithCredentials;
}

QString UpdateFlow::gameFolder() const
{
    return m_selection.game().folder;
}

void UpdateFlow::setMode(UpdateView::ActionMode mode)
{
    m_mode = mode;
    // Only Cancel forbids environment switches; Retry also marks a retry as pending and stops the
    // progress timer.
    switch (mode) {
    case UpdateView::ActionMode::Retry:
        m_retryPending = true;
        m_progressTimer.stop();
        m_switchingAllowed = true;
        break;
    case UpdateView::ActionMode::Update:
    case UpdateView::ActionMode::Play:
        m_switchingAllowed = true;
        break;
    case UpdateView::ActionMode::Cancel:
        // An update pass runs: an environment switch now would pull the folders from under it.
        m_switchingAllowed = false;
        break;
    }
    m_view.setActionMode(mode);
}

void UpdateFlow::fail(Failure failure, const QString& message)
{
    LOG_INFO() << "Update pass ended: " << message;
    // Only network failures are retried; when scheduleNetworkRetry declines because its budget is
    // spent, the failure is reported like any other.
    if (failure == Failure::Network && scheduleNetworkRetry(message))
        return;
    m_networkRetries = 0;
    m_verifyOnly = false;
    emit passFailed(failure, message);
}

// A transfer problem costs a pause, not the update: the pass starts again from the timer (never from inside
// the failing handler), with a pause that doubles each time and a random part so that many launchers do not
// come back at the same moment. Pressing Retry starts it at once.
bool UpdateFlow::scheduleNetworkRetry(const QString& message)
{
    // A negative networkRetryPasses means no limit.
    if (m_settings.networkRetryPasses >= 0 && m_networkRetries >= m_settings.networkRetryPasses)
        return false;
    ++m_networkRetries;
    // With base 2000 and max 60000: attempt 1 gives a ceiling of 2000, attempt 3 gives 8000, and
    // attempt 6 would give 64000 but is capped at 60000. Limiting the shift to 16 doublings keeps
    // the product inside qint64 for any int base.
    const int doublings = qMin(m_networkRetries - 1, 16);
    const qint64 ceiling =
        qMin<qint64>(qint64(m_settings.networkRetryBaseMs) << doublings, qint64(m_settings.networkRetryMaxMs));
    // The delay lies between half the ceiling and the full ceiling: for a ceiling of 8000 it is
    // 4000 plus a random 0 to 4000 inclusive. A ceiling of 1 or less adds no random part.
    const int delay = int(ceiling / 2 + (ceiling > 1 ? qint64(m_random.bounded(quint32(ceiling / 2 + 1))) : 0));
    LOG_INFO() << "Starting the update again in " << delay << " ms (attempt " << m_networkRetries << ")";
    m_updateCheckTimer.start(delay);
    emit passRetrying(m_networkRetries, delay, message);
    return true;
}

void UpdateFlow::stopFileUpdater()
{
    // Disconnecting before Stop keeps any signal the updater emits while it stops away from the
    // flow's slots.
    m_fileUpdater->disconnect(this);
    m_fileUpdater->Stop();
}

void UpdateFlow::clearLauncherPlan()
{
    m_launcherPlan.clear();
    m_plannedLauncherBytes = 0;
}

void UpdateFlow::Shutdown()
{
    LOG_INFO() << "Launcher Quit Before CleanupCurrentDownload!";
    // m_downloader is a QPointer, so it is already null when the downloader was deleted elsewhere;
    // deleteLater defers the deletion to the event loop.
    if (m_downloader) {
        m_downloader->disconnect(this);
        if (m_downloader->IsDownloading())
            m_downloader->Abort();
        m_downloader->deleteLater();
        m_downloader = nullptr;
    }
    LOG_INFO() << "Launcher Quit Before CleanupFilePatcher!";
    m_patcher->disconnect(this);
    m_patcher->cancelAndWait();
    LOG_INFO() << "Launcher Quit Before CleanupFileUpdater!";
    stopFileUpdater();
    m_updateCheckTimer.stop();
    m_progressTimer.stop();
}

// --- Start-up ------------------------------------------------------------------------------------------------

void UpdateFlow::BeginStartup()
{
    LOG_INFO() << "OSNAME: " << QSysInfo::productType();
    // A failed disk check ends start-up before any server is selected or any pass is started.
    if (!CheckDiskSpace()) {
        m_view.showStatusPage(UpdateText(QLatin1String(NotEnoughSpaceStatus)));
        fail(Failure::DiskSpace, QLatin1String(NotEnoughSpaceStatus));
        return;
    }
    // The first environment whose exact "SERVER_<key>" appears among the arguments wins;
    // QStringList::contains compares whole arguments, not substrings.
    for (const ServerEnvironment& environment : m_selection.environments()) {
        if (m_settings.rawArguments.contains(QStringLiteral("SERVER_") + environment.key)) {
            SelectServer(environment.key);
            break;
        }
    }
    if (m_settings.rawArguments.contains(QStringLiteral("DEVMODE"))) {
        m_preferences.setDevMode(true);
        m_selection.setDevMode(true);
        m_view.refreshServerSelector();
    }
    CheckForUpdates();
}

bool UpdateFlow::CheckDiskSpace()
{
    const qint64 required = m_settings.requiredMegabytes;
    // The probe in the temporary base is only checked for the log; the result comes from the
    // volume of spaceCheckFolder or the launcher folder. QTemporaryDir removes the probe when it
    // goes out of scope.
    QTemporaryDir probe(JoinPath(m_settings.tempBaseFolder, m_settings.tempFolderName + QStringLiteral("-XXXXXX")));
    if (probe.isValid()) {
        HasEnoughSpace(probe.path(), required);
    } else {
        LOG_WARN() << "Temporary folder not valid";
    }
    const QString folder =
        m_settings.spaceCheckFolder.isEmpty() ? m_selection.launcherFolder() : m_settings.spaceCheckFolder;
    if (HasEnoughSpace(folder, required))
        return true;
    // A readable volume that is too small gets an error message naming it; an unreadable one is
    // only logged. Both return false.
    const QStorageInfo volume(folder);
    if (volume.isValid() && volume.isReady()) {
        m_view.showMessage(UpdateView::MessageKind::Error, UpdateText(QLatin1String(NotEnoughDiskSpaceTitle)),
                           UpdateText(QLatin1String(KeyNotEnoughDiskSpace),
                                      {QString::number(required), volume.displayName(), volume.rootPath()}));
        return false;
    }
    LOG_WARN() << "storage not valid or ready, " << folder;
    return false;
}

bool UpdateFlow::HasEnoughSpace(const QString& path, qint64 megabytes)
{
    LOG_DEBUG() << QStringLiteral("Checking diskspace on %1").arg(path);
    const QStorageInfo volume(path);
    if (!volume.isValid() || !volume.isReady()) {
        LOG_WARN() << "storage not valid or ready, " << path;
        return false;
    }
    // Decimal megabytes, truncated: 1,300,000,000 free bytes give 1300 and meet the default
    // requirement of 1300, while 1,299,999,999 give 1299 and fail.
    const qint64 available = volume.bytesAvailable() / 1000 / 1000;
    if (available >= megabytes)
        return true;
    LOG_WARN() << QStringLiteral("There is not enough disk space where your temporary folder is located - please free "
                                 "up %1 MB on '%2 (%3)'")
                      .arg(megabytes)
                      .arg(volume.displayName(), volume.rootPath());
    return false;
}

bool UpdateFlow::CreateTempFolder()
{
    // Once the system temp folder fails, the fallback is stored in the preferences, so later runs
    // go straight to the local folder.
    if (!m_preferences.localTemp() && createSystemTempFolder())
        return true;
    m_preferences.setLocalTemp(true);
    return createLocalTempFolder();
}

namespace {

// In every system temporary folder of a launcher: the process id of the launcher that holds it.
const char TempOwnerFile[] = "owner.pid";

// A temporary folder nobody holds any more: without a readable owner (an older launcher made it) or whose
// owner no longer runs.
bool isAbandonedTempFolder(const QString& path)
{
    QFile owner(path + QLatin1Char('/') + QLatin1String(TempOwnerFile));
    // An owner file that cannot be opened counts as abandoned.
    if (!owner.open(QIODevice::ReadOnly))
        return true;
    bool isNumber = false;
    // At most 32 bytes are read; text that is not a number also counts as abandoned.
    const qint64 pid = QString::fromLatin1(owner.read(32)).trimmed().toLongLong(&isNumber);
    return !isNumber || !Platform::IsProcessAlive(pid);
}

// Makes "<name>-XXXXXX" in base with the owner file of this process in it; empty on failure. The folder is
// made under a name no launcher's clean-up matches and renamed once the owner file is written, so another
// launcher never sees it without its owner.
QString createOwnedTempFolder(const QDir& base, const QString& name)
{
    // When any step before the rename fails, staging's destructor removes the folder together with
    // the partly written owner file.
    QTemporaryDir staging(base.absoluteFilePath(QStringLiteral(".staging-XXXXXX")));
    if (!staging.isValid())
        return QString();
    QFile owner(staging.filePath(QLatin1String(TempOwnerFile)));
    if (!owner.open(QIODevice::WriteOnly) || owner.write(QByteArray::number(qint64(Platform::currentProcessId()))) <= 0 ||
        !owner.flush())
        return QString();
    owner.close();
    // The random suffix is reused: ".staging-a1B2c3" becomes "<name>-a1B2c3".
    const QString suffix = QFileInfo(staging.path()).fileName().section(QLatin1Char('-'), -1);
    const QString target = base.absoluteFilePath(name + QLatin1Char('-') + suffix);
    // An existing target is refused rather than overwritten; the staging folder is then removed
    // with the failure.
    if (QFileInfo::exists(target) || !QDir().rename(staging.path(), target))
        return QString();
    // After the rename the folder belongs to the caller, so staging's destructor must not try to
    // remove it.
    staging.setAutoRemove(false);
    return target;
}

} // namespace

bool UpdateFlow::createSystemTempFolder()
{
    const QDir base(m_settings.tempBaseFolder);
    LOG_TRACE() << "TEMP PATH" << base.absolutePath();
    // Left-overs of launchers that are gone; the folder of a running launcher stays whatever its age.
    if (!m_settings.keepTempLeftovers) {
        const QStringList folders = base.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString& name : folders) {
            const QString path = base.absoluteFilePath(name);
            // Matching is by substring, so any folder whose name contains tempFolderName is a
            // candidate; only those without a live owner are removed.
            if (name.contains(m_settings.tempFolderName) && isAbandonedTempFolder(path))
                RemoveFolder(path);
        }
    }
    const QString folder = createOwnedTempFolder(base, m_settings.tempFolderName);
    if (folder.isEmpty())
        return false;
    m_tempFolder = QDir(folder);
    return true;
}

bool UpdateFlow::createLocalTempFolder()
{
    // The fallback is always <launcher folder>/temp and is reused across runs; mkpath also
    // succeeds when it exists already.
    const QString path = m_selection.launcherFolder() + QStringLiteral("/temp");
    if (QDir().mkpath(path)) {
        m_tempFolder = QDir(path);
        return true;
    }
    LOG_ERROR() << "Can't create temp folder: " << m_selection.launcherFolder() << "/"
                << "temp";
    m_view.showMessage(UpdateView::MessageKind::Error, UpdateText(QLatin1String(KeyError)),
                       UpdateText(QLatin1String(KeyFailedToCreateTempFolder), {path}));
    return false;
}

// --- Environment ---------------------------------------------------------------------------------------------

void UpdateFlow::SelectServer(const QString& key)
{
    m_selection.select(key);
    // The user agent is rebuilt from the password stored for the newly selected key, so it follows
    // every switch.
    UserAgent::setText(UserAgent::fromPassword(m_preferences.serverPassword(m_selection.key())));
}

void UpdateFlow::onEnvironmentSelected()
{
    // Manifest, table of contents, patch index, launcher plan and credentials all belong to the
    // previous environment; keeping any of them would mix two environments in the next pass.
    m_cleanDownloadsFolder = true;
    m_autoupdateBaseWithCredentials.clear();
    m_outdatedRetries = 0;
    m_fileMap.clear();
    m_patchIndex.clear();
    clearLauncherPlan();
    m_installerFiles.clear();
    m_pendingUpdate.clear();
    m_manifestTime = QDateTime();
    m_selectedRow = m_selection.currentRow();
}

void UpdateFlow::onServerSelected(int iIndex)
{
    if (iIndex < 0 || iIndex >= m_selection.environments().size())
        return;
    // While no manifest has arrived, the current download, patch and file update are stopped and
    // the view is reset; setMode(Play) also allows switching, so the switch below then goes ahead.
    if (!m_manifestReceived) {
        abortDownloader();
        m_patcher->cancelAndWait();
        stopFileUpdater();
        setMode(UpdateView::ActionMode::Play);
        m_view.setStatusText(UpdateText());
        resetProgress(Phase::Idle);
        UpdateProgressUI();
    }
    if (m_switchingAllowed) {
        setMode(UpdateView::ActionMode::Cancel);
        m_selectedRow = iIndex;
        SelectServer(m_selection.environments().at(iIndex).key);
        CheckForUpdates();
        return;
    }
    // Refused: the selector goes back to the row of the current environment.
    m_view.setServerSelectorRow(m_selectedRow);
    m_view.showMessage(UpdateView::MessageKind::Error, UpdateText(QLatin1String(KeyError)),
                       UpdateText(QLatin1String(KeyCannotSwitchServers)));
}

// --- Requests ------------------------------------------------------------------------------------------------

void UpdateFlow::RequestRepair()
{
    m_preferences.setJustInstalled(m_selection.key(), 0);
    m_repairRequested = true;
    CheckForUpdates();
}

void UpdateFlow::RequestReinstall()
{
    m_preferences.setJustInstalled(m_selection.key(), 0);
    m_reinstallRequested = true;
    CheckForUpdates();
}

void UpdateFlow::RequestVerify()
{
    m_verifyOnly = true;
    CheckForUpdates();
}

void UpdateFlow::onCancelUpdate()
{
    LOG_INFO() << "Update cancelled";
    // setMode(Retry) stops the progress timer and allows switching; a Cancelled failure is never
    // retried, so the pass stays stopped until the player acts.
    abortDownloader();
    m_patcher->cancelAndWait();
    stopFileUpdater();
    m_updateCheckTimer.stop();
    m_progressTimer.stop();
    resetProgress(Phase::Idle);
    UpdateProgressUI();
    m_view.showStatusPage(UpdateText());
    setMode(UpdateView::ActionMode::Retry);
    fail(Failure::Cancelled, QStringLiteral("cancelled"));
}

void UpdateFlow::onCancelDownload()
{
    LOG_INFO() << "Launcher download cancelled";
    abortDownloader();
    // Only the installer download is stopped here; the patcher and the file updater are left
    // running.
    m_installerFiles.clear();
    resetProgress(Phase::Idle);
    UpdateProgressUI();
    m_view.showStatusPage(UpdateText());
    setMode(UpdateView::ActionMode::Retry);
    fail(Failure::Cancelled, QStringLiteral("cancelled"));
}

void UpdateFlow::ScheduleUpdateCheck()
{
    // No check is scheduled while the patcher or the file updater still works.
    if (m_patcher->isRunning() || m_fileUpdater->IsBusy())
        return;
    const int spread = qMax(0, m_settings.scheduleSpreadMs);
    // bounded(spread) excludes spread itself, so with the defaults the delay is 3137 plus 0 to
    // 1999 ms.
    const int delay = m_settings.scheduleMinMs + (spread > 0 ? int(m_random.bounded(spread)) : 0);
    m_updateCheckTimer.start(delay);
}
