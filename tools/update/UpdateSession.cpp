/*
 * Runs one update pass and turns its outcome into an exit code. run creates the view, then prepare
 * sets up in a fixed order: the interrupt watch, the private run folder with its preferences
 * store, the environment table with any trusted keys and mirror address, the network manager and
 * the UpdateFlow, whose signals connectFlow routes here. start is queued so that it runs inside
 * the event loop and begins the pass for the requested action. The endings finish receives (pass
 * finished or failed, verify differences, a quit from the view, an interrupt, a setup failure) all
 * pass through it: it acts only once, lets a recorded interrupt override the given code and leaves
 * the event loop.
 */
#include "UpdateSession.h"

#include "ExitCodes.h"
#include "RunFolder.h"
#include "TerminalUpdateView.h"
#include "ToolPlatform.h"

#include "log/Logger.h"
#include "net/NetworkManager.h"
#include "platform/TerminalCheck.h"
#include "settings/LauncherPreferences.h"
#include "update/ServerSelection.h"
#include "update/ReleaseSignature.h"
#include "update/UpdateFlow.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QMetaEnum>
#include <QSettings>
#include <QTimer>

namespace {

// Groups flow failures into exit codes: an outdated manifest counts as a network problem and a bad
// manifest as bad server data; local file trouble, cancelling and any value outside the enum fall
// through to Failed.
int exitCodeOf(UpdateFlow::Failure failure)
{
    switch (failure) {
    case UpdateFlow::Failure::Network:
    case UpdateFlow::Failure::OutdatedManifest:
        return ExitCodes::Network;
    case UpdateFlow::Failure::Certificate:
        return ExitCodes::Certificate;
    case UpdateFlow::Failure::BadManifest:
    case UpdateFlow::Failure::ServerData:
        return ExitCodes::BadServerData;
    case UpdateFlow::Failure::Untrusted:
        return ExitCodes::Untrusted;
    case UpdateFlow::Failure::Password:
        return ExitCodes::Password;
    case UpdateFlow::Failure::GameRunning:
        return ExitCodes::GameRunning;
    case UpdateFlow::Failure::DiskSpace:
        return ExitCodes::DiskSpace;
    case UpdateFlow::Failure::LocalFiles:
    case UpdateFlow::Failure::Cancelled:
        break;
    }
    return ExitCodes::Failed;
}

QString actionName(UpdateRequest::Action action)
{
    switch (action) {
    case UpdateRequest::Action::Verify:
        return QStringLiteral("verify");
    case UpdateRequest::Action::Repair:
        return QStringLiteral("repair");
    case UpdateRequest::Action::Update:
        break;
    }
    return QStringLiteral("update");
}

// JSON when asked for; otherwise a bar only when standard output is a terminal, and plain lines
// when it goes to a file or pipe.
TerminalUpdateView::Form formFor(const UpdateRequest& request)
{
    if (request.json)
        return TerminalUpdateView::Form::Json;
    return Platform::isTerminal(Platform::StandardStream::Output) ? TerminalUpdateView::Form::Bar
                                                                  : TerminalUpdateView::Form::Lines;
}

} // namespace

UpdateSession::UpdateSession(const UpdateRequest& request, QObject* parent) : QObject(parent), m_request(request) {}

// The flow was built holding references to the selection, preferences, network manager and view;
// resetting it here makes it go before any of them.
UpdateSession::~UpdateSession()
{
    m_flow.reset();
}

bool UpdateSession::selectEnvironment(int& exitCode, QString& error)
{
    // A local copy, so the keys and mirror address added below apply only to this run.
    QVector<ServerEnvironment> table = ServerEnvironment::table();
    QStringList trustedKeys;
    for (const QString& file : m_request.trustKeyFiles) {
        QByteArray key;
        // The first key file readKeyFile rejects ends the run with BadInput, with readKeyFile's
        // message in error.
        if (!ReleaseSignature::readKeyFile(file, 32, key, error)) {
            exitCode = ExitCodes::BadInput;
            return false;
        }
        // Added as lowercase hex text, the form in which releaseKeys is extended.
        trustedKeys.append(QString::fromLatin1(key.toHex()));
    }
    // Trusted keys go to the requested environment also when --base is given; the address, pins
    // and organisation are replaced only when a base was given.
    for (ServerEnvironment& environment : table) {
        if (environment.key == m_request.environment)
            environment.releaseKeys += trustedKeys;
        if (environment.key != m_request.environment || m_request.base.isEmpty())
            continue;
        // A mirror or test server has its own certificate: the environment's pins are not its.
        environment.autoupdateBase = m_request.base;
        environment.certificatePins.clear();
        environment.organisation.clear();
    }
    m_selection = std::make_unique<ServerSelection>(table, QCoreApplication::applicationDirPath(),
                                                    QCoreApplication::applicationFilePath());
    if (!m_selection->select(m_request.environment)) {
        exitCode = ExitCodes::BadInput;
        error = QStringLiteral("unknown environment ") + m_request.environment;
        return false;
    }
    UpdateTarget& game = m_selection->game();
    // With --game-dir the selection's folder becomes the cleaned absolute path, e.g.
    // "games/../live" run from "/home/u" gives "/home/u/live", and the installed version is read
    // again from that folder's version.txt.
    if (!m_request.gameDir.isEmpty()) {
        game.folder = QDir::cleanPath(QDir(m_request.gameDir).absolutePath());
        game.installedVersion = Version::fromFile(game.folder + QStringLiteral("/version.txt"));
    }
    m_gameDir = game.folder;
    // --verify never creates or writes into the game folder.
    if (m_request.action != UpdateRequest::Action::Verify && !QDir().mkpath(m_gameDir)) {
        exitCode = ExitCodes::Failed;
        error = QStringLiteral("cannot create the game folder ") + m_gameDir;
        return false;
    }
    return true;
}

// The run's own folder is created first, so removeAbandoned can tell it apart by path while
// clearing folders older runs left in the system temp folder.
bool UpdateSession::prepareFolder(QString& error)
{
    m_temp = std::make_unique<RunFolder>();
    if (!m_temp->create(error))
        return false;
    RunFolder::removeAbandoned(QDir::tempPath(), m_temp->path());
    // The preferences may hold the update site's password.
    const QString preferences = QStringLiteral("preferences.ini");
    // A private file for the settings store, whose file is later removed with the run folder.
    if (!m_temp->createPrivateFile(preferences, error))
        return false;
    m_settings = std::make_unique<QSettings>(m_temp->filePath(preferences), QSettings::IniFormat);
    m_preferences = std::make_unique<LauncherPreferences>(*m_settings);
    // This program updates game folders; the launcher updates itself.
    m_preferences->setSteam(true);
    return true;
}

// exitCode starts as Failed, which stays unless selectEnvironment sets BadInput. The short-circuit
// chain stops at the first failing step, leaving its message in error. The interrupt watch comes
// first, so a request during setup is already recorded when finish runs.
bool UpdateSession::prepare(int& exitCode, QString& error)
{
    exitCode = ExitCodes::Failed;
    if (!ToolPlatform::watchInterrupts(
            this, [this](const QString& signal) { onInterrupted(signal); }, error) ||
        !prepareFolder(error) || !selectEnvironment(exitCode, error))
        return false;
    m_network = std::make_unique<NetworkManager>();
    // Eight plain managers: an http mirror gets as many transfers at once as the updater starts (6 per manager).
    m_network->init(40, 8);
    // A quit from the view with code 0 ends the run as up to date, any other code as Failed.
    m_view->onQuit = [this](int code) { finish(code == 0 ? ExitCodes::UpToDate : ExitCodes::Failed, "ended"); };

    UpdateFlow::Settings settings;
    settings.tempBaseFolder = m_temp->path();
    settings.tempFolderName = QStringLiteral("pass");
    settings.keepTempLeftovers = true;
    settings.useProcessArguments = false;
    // Verify never creates the game folder, so when it does not exist the space check measures the
    // temp folder instead.
    settings.spaceCheckFolder = QDir(m_gameDir).exists() ? m_gameDir : QDir::tempPath();
    // JSON output reports less often: one check event a second instead of four at 250 ms.
    settings.checkProgressIntervalMs = m_request.json ? 1000 : 250;
    settings.updateProgressIntervalMs = m_request.json ? 500 : 250;
    settings.networkRetryPasses = m_request.retries;
    m_flow = std::make_unique<UpdateFlow>(*m_selection, *m_preferences, *m_network, *m_view, settings);
    if (!m_flow->CreateTempFolder()) {
        error = QStringLiteral("cannot create a temporary folder in ") + m_temp->path();
        return false;
    }
    connectFlow();
    return true;
}

void UpdateSession::connectFlow()
{
    connect(m_flow.get(), &UpdateFlow::passFinished, this, &UpdateSession::onPassFinished);
    // Passed on as an int so that start can also call onPassFailed directly with a failure of its
    // own.
    connect(m_flow.get(), &UpdateFlow::passFailed, this,
            [this](UpdateFlow::Failure failure, const QString& message) { onPassFailed(int(failure), message); });
    connect(m_flow.get(), &UpdateFlow::verifyReport, this, &UpdateSession::onVerifyReport);
    connect(m_flow.get(), &UpdateFlow::passRetrying, this, [this](int attempt, int delayMs, const QString& message) {
        m_view->reportRetry(attempt, m_request.retries, delayMs, message);
    });
    connect(m_flow.get(), &UpdateFlow::notice, this, [this](const QString& message) { m_view->reportNotice(message); });
}

// Runs from the event loop. Update begins the flow's normal startup, Repair fails the pass with
// DiskSpace up front when CheckDiskSpace says the space is short, and Verify goes straight to its
// check.
void UpdateSession::start()
{
    m_view->reportStart(m_selection->key(), m_selection->autoupdateBase(), m_gameDir, actionName(m_request.action));
    switch (m_request.action) {
    case UpdateRequest::Action::Update:
        m_flow->BeginStartup();
        break;
    case UpdateRequest::Action::Repair:
        if (m_flow->CheckDiskSpace())
            m_flow->RequestRepair();
        else
            onPassFailed(int(UpdateFlow::Failure::DiskSpace), QStringLiteral("not enough disk space"));
        break;
    case UpdateRequest::Action::Verify:
        m_flow->RequestVerify();
        break;
    }
}

// A pass can finish without the release being installed; cause starts as Network and keeps that
// value unless releaseInstalled writes another.
void UpdateSession::onPassFinished()
{
    // Differences found by a verify pass outrank a pass that ends normally afterwards.
    if (m_verifyDiffers) {
        finish(ExitCodes::VerifyFailed, QStringLiteral("the game folder differs from the release"));
        return;
    }
    UpdateFlow::Failure cause = UpdateFlow::Failure::Network;
    QString reason;
    if (!m_flow->releaseInstalled(&cause, &reason)) {
        m_view->reportFailure(QString::fromLatin1(QMetaEnum::fromType<UpdateFlow::Failure>().valueToKey(int(cause))),
                              reason);
        finish(exitCodeOf(cause), reason);
        return;
    }
    finish(ExitCodes::UpToDate,
           QStringLiteral("up to date: %1 %2").arg(m_gameDir, m_selection->game().installedVersion.versionText(false)));
}

void UpdateSession::onPassFailed(int failure, const QString& message)
{
    const auto kind = UpdateFlow::Failure(failure);
    // valueToKey gives null for a number outside the enum, hence the "Unknown" name.
    const char* name = QMetaEnum::fromType<UpdateFlow::Failure>().valueToKey(failure);
    m_view->reportFailure(QString::fromLatin1(name ? name : "Unknown"), message);
    finish(exitCodeOf(kind), message);
}

void UpdateSession::onVerifyReport(const QStringList& missing, const QStringList& differing,
                                   const QStringList& outdated)
{
    m_view->reportVerify(missing, differing, outdated);
    m_verifyDiffers = !missing.isEmpty() || !differing.isEmpty() || !outdated.isEmpty();
    // With anything to report the pass stops after the report; with nothing it ends as usual.
    if (m_verifyDiffers)
        finish(ExitCodes::VerifyFailed, QStringLiteral("the game folder differs from the release"));
}

void UpdateSession::onInterrupted(const QString& signal)
{
    finish(ExitCodes::Interrupted, signal);
}

// Only the first call counts: a verify report may be followed by passFinished, and an interrupt
// may arrive while a failure is reported. Any interrupt ToolPlatform recorded replaces the given
// code. Only an up-to-date end shows the caller's summary; other codes are shown with
// ExitCodes::describe. When run calls this before exec, no event loop is running yet, so run
// returns m_exitCode itself.
void UpdateSession::finish(int exitCode, const QString& summary)
{
    if (m_finished)
        return;
    m_finished = true;
    // Also a pass that failed from the same request (a patch program ended by the same Ctrl-C) was interrupted.
    const QString signal = ToolPlatform::interruptReceived();
    if (!signal.isEmpty()) {
        m_view->reportInterrupted(signal);
        exitCode = ExitCodes::Interrupted;
    }
    m_exitCode = exitCode;
    if (exitCode == ExitCodes::UpToDate)
        m_view->reportComplete();
    m_view->reportDone(exitCode,
                       exitCode == ExitCodes::UpToDate
                           ? summary
                           : QStringLiteral("exit code %1: %2").arg(exitCode).arg(ExitCodes::describe(exitCode)));
    QCoreApplication::exit(exitCode);
}

// The run's folder goes with the session, also after an interrupt: exec returns, the flow stops its
// transfers and programs, and the members are destroyed.
int UpdateSession::run()
{
    // The view comes first so that setup failures are also reported in the requested form.
    m_view = std::make_unique<TerminalUpdateView>(formFor(m_request), m_request.passwordSource, m_request.password);
    int exitCode = ExitCodes::Failed;
    QString error;
    if (!prepare(exitCode, error)) {
        // A setup failure gets its reported name only from its exit code: BadInput, or LocalFiles
        // for everything else.
        m_view->reportFailure(QLatin1String(exitCode == ExitCodes::BadInput ? "BadInput" : "LocalFiles"), error);
        finish(exitCode, error);
        return m_exitCode;
    }
    // Queued so that start runs once exec has started the loop, where the flow's signals and
    // finish's exit take effect.
    QTimer::singleShot(0, this, &UpdateSession::start);
    QCoreApplication::exec();
    m_flow->Shutdown();
    return m_exitCode;
}
