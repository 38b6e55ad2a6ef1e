/*
 * Sets up an update flow against a local server inside a temporary root that holds www/autoupdate
 * (the published tree), launcher and temp folders. A typical test publishes versions, starts nginx
 * or the fault server over that tree, and calls createFlow with the server's base URL. It then
 * drives passes through runPass and compares the game folder with what was published. The fixture
 * owns the flow and the objects it is built on, and it destroys the flow before stopping nginx.
 */
#include "support/UpdateFlowFixture.h"

#include "net/NetworkManager.h"
#include "net/UserAgent.h"
#include "settings/LauncherPreferences.h"
#include "update/ServerSelection.h"

#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>

UpdateFlowFixture::UpdateFlowFixture()
{
    QDir root(m_root.path());
    for (const char* folder : {"www/autoupdate", "launcher", "temp"})
        root.mkpath(QLatin1String(folder));
    // The user agent text is reset here and in the destructor, so a value set during one test does
    // not carry into the next.
    UserAgent::setText(QString());
}

UpdateFlowFixture::~UpdateFlowFixture()
{
    // The flow goes first, so it is gone before the server it talks to stops.
    flow.reset();
    nginx.stop();
    UserAgent::setText(QString());
}

QString UpdateFlowFixture::path(const QString& relative) const
{
    return m_root.filePath(relative);
}

bool UpdateFlowFixture::publish(const ReleaseFixture::Versions& versions, QString* error,
                                const ReleaseFixture::Options& options)
{
    return ReleaseFixture::publish(treeFolder(), versions, options, error);
}

bool UpdateFlowFixture::startNginx(QString* error, const QString& extraDirectives)
{
    // The access log goes into the root so accessLog() can read the requested paths back; the
    // test's own directives follow it.
    nginx.setExtraServerDirectives(QStringLiteral("access_log %1;\n").arg(path(QStringLiteral("access.log"))) +
                                   extraDirectives);
    return nginx.start(path(QStringLiteral("www")), error);
}

QString UpdateFlowFixture::nginxBase(bool https) const
{
    const QString path = QStringLiteral("/autoupdate/");
    return (https ? nginx.httpsUrl(path) : nginx.httpUrl(path)).toString();
}

QStringList UpdateFlowFixture::accessLog() const
{
    QFile file(path(QStringLiteral("access.log")));
    QStringList paths;
    if (!file.open(QIODevice::ReadOnly))
        return paths;
    // Captures the path of each GET request line, so "GET /autoupdate/x HTTP/1.1" gives
    // /autoupdate/x. Other methods and unmatched lines are skipped, and a missing log gives an
    // empty list.
    static const QRegularExpression request(QStringLiteral("\"GET ([^ ]+) HTTP"));
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QRegularExpressionMatch match = request.match(QString::fromUtf8(line));
        if (match.hasMatch())
            paths.append(match.captured(1));
    }
    return paths;
}

bool UpdateFlowFixture::startFaultServer(QString* error)
{
    QDirIterator it(treeFolder(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile content(file);
        if (!content.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read ") + file;
            return false;
        }
        // Each file is served at /autoupdate/ plus its path relative to the tree, the same layout
        // nginx serves.
        faults.setFile(QStringLiteral("/autoupdate/") + QDir(treeFolder()).relativeFilePath(file), content.readAll());
    }
    // Called again after publishing more, the running server only takes the new files.
    return faults.port() != 0 || faults.start(error);
}

QString UpdateFlowFixture::faultBase() const
{
    return faults.url(QStringLiteral("/autoupdate/")).toString();
}

UpdateFlow::Settings UpdateFlowFixture::testSettings()
{
    // Small intervals and retry delays keep each pass short in tests.
    UpdateFlow::Settings settings;
    settings.useProcessArguments = false;
    settings.requiredMegabytes = 1;
    settings.outdatedRetryMs = 10;
    settings.scheduleMinMs = 3137;
    settings.scheduleSpreadMs = 2000;
    settings.checkProgressIntervalMs = 50;
    settings.updateProgressIntervalMs = 50;
    // A pass that fails for the network ends at once; tests of the retries set their own count.
    settings.networkRetryPasses = 0;
    settings.networkRetryBaseMs = 20;
    return settings;
}

void UpdateFlowFixture::createFlow(const QString& autoupdateBase,
                                   const std::function<void(UpdateFlow::Settings&)>& adjust)
{
    // The old flow is destroyed before the settings, preferences, selection and network it was
    // built on are replaced.
    flow.reset();
    // Preferences persist in prefs.ini in the root, so a second createFlow in the same test sees
    // what the first flow stored.
    settings = std::make_unique<QSettings>(path(QStringLiteral("prefs.ini")), QSettings::IniFormat);
    preferences = std::make_unique<LauncherPreferences>(*settings);
    ServerEnvironment local;
    local.key = QStringLiteral("local");
    local.displayName = QStringLiteral("Local");
    local.autoupdateBase = autoupdateBase;
    local.installFolder = QStringLiteral("local");
    local.loginServer = QStringLiteral("127.0.0.1:5055");
    local.releaseKeys = releaseKeys;
    // The second server differs only in key and install folder and shares the base URL and release
    // keys. A test can therefore switch servers against the same tree.
    ServerEnvironment other = local;
    other.key = QStringLiteral("other");
    other.installFolder = QStringLiteral("other");
    selection = std::make_unique<ServerSelection>(QVector<ServerEnvironment>{local, other}, launcherFolder(),
                                                  launcherFolder() + QStringLiteral("/VardenLauncher"));
    network = std::make_unique<NetworkManager>();
    network->init(4, 2);
    UpdateFlow::Settings flowSettings = testSettings();
    flowSettings.tempBaseFolder = path(QStringLiteral("temp"));
    // adjust runs after the test defaults and the temp folder are set, so it can override either.
    if (adjust)
        adjust(flowSettings);
    flow = std::make_unique<UpdateFlow>(*selection, *preferences, *network, view, flowSettings);
    // The temp folder exists and "local" is selected before a test starts any pass.
    flow->CreateTempFolder();
    flow->SelectServer(QStringLiteral("local"));
}

// Runs an event loop until the flow emits passFinished or passFailed, or until timeoutMs elapses
// with the outcome still at its initial TimedOut. The connections are tied to context, so they are
// dropped when this returns and later signals cannot reach the dead locals.
UpdateFlowFixture::Result UpdateFlowFixture::runPass(const std::function<void()>& start, int timeoutMs)
{
    Result result;
    QEventLoop loop;
    QObject context;
    QObject::connect(flow.get(), &UpdateFlow::passFinished, &context, [&] {
        result.outcome = Outcome::Finished;
        loop.quit();
    });
    QObject::connect(flow.get(), &UpdateFlow::passFailed, &context,
                     [&](UpdateFlow::Failure failure, const QString& message) {
                         result.outcome = Outcome::Failed;
                         result.failure = failure;
                         result.message = message;
                         loop.quit();
                     });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    // A custom start lets a test begin the pass in its own way; without one, the pass is an update
    // check.
    if (start)
        start();
    else
        flow->CheckForUpdates();
    // If start finished the pass synchronously, the handler has already set the outcome, and
    // running the loop would only wait out the timeout.
    if (result.outcome == Outcome::TimedOut)
        loop.exec();
    // The next pass must not start behind the test's back.
    flow->updateCheckTimer().stop();
    return result;
}

QByteArray UpdateFlowFixture::readGameFile(const QString& relative) const
{
    QFile file(QDir(gameFolder()).filePath(relative));
    // A missing file reads as "<missing>", so it differs from any expected content, including
    // empty content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool UpdateFlowFixture::gameMatches(const ReleaseFixture::Files& files, QString* difference) const
{
    // Only the listed files are compared, in key order; extra files in the game folder are
    // ignored.
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (readGameFile(it.key()) != it.value()) {
            *difference = QStringLiteral("%1 differs").arg(it.key());
            return false;
        }
    }
    return true;
}
