/*
 * Tests the server environment table and the ServerSelection that picks one of its rows by key.
 * initTestCase builds one temporary tree for the whole run: a launcher folder beside live, staging
 * and playground game folders, each with a version.txt. Each test then creates a fresh
 * ServerSelection over that tree through makeSelection and checks what select() yields: base URLs,
 * login server, update targets, log lines and the serverSelected signal. Log output goes to a
 * capturing destination registered once with the Logger singleton, and init() empties it before
 * every test, so tests that compare exact log lines rely on that order.
 */
#include "log/Logger.h"
#include "net/UserAgent.h"
#include "update/ServerEnvironment.h"
#include "update/ServerSelection.h"
#include "support/TestFiles.h"

#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using TestFiles::writeFile;

namespace {

// Keeps the message part of every logged line (after "LEVEL yyyy-MM-ddThh:mm:ss.zzz ").
class CapturingDestination : public Logging::Destination
{
public:
    // The cut of 30 characters is the prefix: a five-character level field, a space, a
    // 23-character timestamp and a space (5 + 1 + 23 + 1 = 30). A message shorter than that is
    // kept as an empty string.
    void write(const QString& message, Logging::Level) override { messages.append(message.mid(30)); }
    bool isValid() override { return true; }

    // Grows across tests until init() clears it, and tests may also clear it mid-test to watch
    // just one step.
    QStringList messages;
};

// In table row order: tableRowsInOrder compares row i's key with Keys[i].
const QStringList Keys = {"live", "staging", "playground", "nightly", "local"};

// The host names a row points at (bases, login server, status servers). Status files of the public rows
// share one status host by design and are left out.
QSet<QString> hostsOf(const ServerEnvironment& e)
{
    // A set, so hosts repeated inside one row count once, and tableHostsDistinctPerRow can
    // intersect whole rows.
    QSet<QString> hosts;
    for (const QString& url : {e.autoupdateBase, e.launcherBase, e.newsboxBase, e.statusServerWest, e.statusServerEast,
                               e.statusServerEurope}) {
        // Empty strings and scheme-less values such as nightly's bare "nightly" status server give
        // an empty host and are skipped.
        const QString host = QUrl(url).host();
        if (!host.isEmpty())
            hosts.insert(host);
    }
    hosts.insert(e.loginServer.section(QLatin1Char(':'), 0, 0));
    return hosts;
}

} // namespace

class tst_ServerEnvironment : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void tableRowsInOrder();
    void tableLocalRow();
    void tablePublicRowsFirst();
    void tablePins();
    void tableHostsDistinctPerRow();

    void selectReadsFoldersAndVersions();
    void selectLogsLines();
    void selectUnknownKeyChangesNothing();
    void selectResetsTargets();
    void loginServerOverride_data();
    void loginServerOverride();
    void gameMinorCrossing();
    void launcherExecutableName_data();
    void launcherExecutableName();
    void defaultLauncherFolder();
    void newsPageUrl_data();
    void newsPageUrl();
    void userAgent();

private:
    // The selection is parented to the caller's QObject, which deletes it; an empty launcherFolder
    // means <tmp>/launcher.
    ServerSelection* makeSelection(QObject* parent, const QString& launcherFolder = QString());

    QSharedPointer<CapturingDestination> m_log;
    // Lives for the whole run and is deleted with the test object, so every test sees the same
    // version files.
    QTemporaryDir m_dir;
};

void tst_ServerEnvironment::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // <tmp>/launcher beside the game installations <tmp>/game (live), <tmp>/staging, <tmp>/playground.
    QDir root(m_dir.path());
    // No nightly or local folder is made, so those rows have no installed game version.
    for (const char* folder : {"launcher", "game", "staging", "playground"})
        QVERIFY(root.mkpath(folder));
    // The minor numbers 30, 20 and 10 of live, staging and playground drive gameMinorCrossing and
    // the minor() checks.
    QVERIFY(writeFile(root.filePath("launcher/version.txt"), "installer-win32-full-3.1.2.5"));
    QVERIFY(writeFile(root.filePath("game/version.txt"), "vardenonline-win32-full-1.30.4.7"));
    QVERIFY(writeFile(root.filePath("staging/version.txt"), "vardenonline-win32-full-1.20.11.2"));
    QVERIFY(writeFile(root.filePath("playground/version.txt"), "vardenonline-win32-full-1.10.0.1"));

    m_log.reset(new CapturingDestination);
    Logger::instance().addDestination(m_log);
    // Info level is needed so the selection's informational lines reach the capture for
    // selectLogsLines.
    Logger::instance().setLevel(Logging::Info);
}

void tst_ServerEnvironment::init()
{
    m_log->messages.clear();
}

ServerSelection* tst_ServerEnvironment::makeSelection(QObject* parent, const QString& launcherFolder)
{
    // A caller-given folder is passed on as written, trailing slash included, which
    // selectReadsFoldersAndVersions relies on.
    const QString folder = launcherFolder.isEmpty() ? m_dir.filePath("launcher") : launcherFolder;
    return new ServerSelection(ServerEnvironment::table(), folder, folder + "/VardenLauncher.exe", parent);
}

void tst_ServerEnvironment::tableRowsInOrder()
{
    const QVector<ServerEnvironment> table = ServerEnvironment::table();
    QCOMPARE(table.size(), 5);
    const QStringList names = {"Varden (Live)", "Test Server (Staging)", "Playground", "Nightly", "Local"};
    const QStringList folders = {"game", "staging", "playground", "nightly", "local"};
    // Only playground, nightly and local trust their status file online.
    const QList<bool> trust = {false, false, true, true, true};
    for (int row = 0; row < table.size(); ++row) {
        const ServerEnvironment& e = table[row];
        QCOMPARE(e.key, Keys[row]);
        QCOMPARE(e.displayName, names[row]);
        QCOMPARE(e.installFolder, folders[row]);
        QCOMPARE(e.trustStatusFileOnline, trust[row]);
        // Only the first three rows carry an organisation; nightly and local have none.
        QCOMPARE(e.organisation, row < 3 ? QString("Quillmark") : QString());
        QVERIFY(e.loginServer.endsWith(":5055"));
        for (const QString& base : {e.autoupdateBase, e.launcherBase, e.newsboxBase})
            QVERIFY2(base.endsWith('/'), qPrintable(base));
        QVERIFY(e.autoupdateBase.endsWith("/autoupdate/"));
        QVERIFY(e.launcherBase.endsWith("/launcher/"));
        QVERIFY(e.newsboxBase.endsWith("/launcher_newsbox/"));
        // Only live and staging report East and Europe; a region without a status server has no status file.
        const bool allRegions = row < 2;
        for (auto region : {ServerEnvironment::Region::East, ServerEnvironment::Region::Europe}) {
            QCOMPARE(e.statusServerUrl(region).isEmpty(), !allRegions);
            QCOMPARE(e.statusFileUrl(region).isEmpty(), !allRegions);
        }
        QVERIFY(!e.statusServerUrl(ServerEnvironment::Region::West).isEmpty());
        // Rows 0 to 3 use https; row 4, local, is plain http.
        if (row < 4)
            QVERIFY2(e.autoupdateBase.startsWith("https://"), qPrintable(e.autoupdateBase));
    }
    // Nightly's West status server is the bare word "nightly", not a URL, so hostsOf finds no host
    // there.
    QCOMPARE(table[3].statusServerWest, QString("nightly"));
    QCOMPARE(table[0].statusFileEast, QString("https://status.vardenonline.com/status_live_sgp.txt"));
    QCOMPARE(table[1].statusFileEurope, QString("https://status.vardenonline.com/status_staging_ams.txt"));
}

void tst_ServerEnvironment::tableLocalRow()
{
    // Row 4 is copied out by value, so the checks do not depend on the table's lifetime.
    const ServerEnvironment e = ServerEnvironment::table().at(4);
    QCOMPARE(e.key, QString("local"));
    QCOMPARE(e.displayName, QString("Local"));
    QCOMPARE(e.autoupdateBase, QString("http://127.0.0.1/autoupdate/"));
    QCOMPARE(e.launcherBase, QString("http://127.0.0.1/launcher/"));
    QCOMPARE(e.newsboxBase, QString("http://127.0.0.1/launcher_newsbox/"));
    QCOMPARE(e.installFolder, QString("local"));
    QCOMPARE(e.loginServer, QString("127.0.0.1:5055"));
    QVERIFY(e.certificatePins.isEmpty());
    QCOMPARE(e.statusFileWest, QString("http://127.0.0.1/status.txt"));
    QCOMPARE(e.statusServerWest, QString("http://127.0.0.1:80/"));
    QVERIFY(e.statusFileEast.isEmpty());
    QVERIFY(e.statusServerEast.isEmpty());
    QVERIFY(e.statusFileEurope.isEmpty());
    QVERIFY(e.statusServerEurope.isEmpty());
    QVERIFY(e.developerOnly);
    QVERIFY(e.organisation.isEmpty());
    QVERIFY(e.trustStatusFileOnline);
}

void tst_ServerEnvironment::tablePublicRowsFirst()
{
    // The selector lists the public rows first, so its position equals the row index.
    const QVector<ServerEnvironment> table = ServerEnvironment::table();
    // Rows 0 and 1 must be public; after the first developer-only row, every later row must be
    // developer-only too.
    QCOMPARE(table[0].developerOnly, false);
    QCOMPARE(table[1].developerOnly, false);
    bool seenDeveloperOnly = false;
    for (const ServerEnvironment& e : table) {
        if (seenDeveloperOnly)
            QVERIFY2(e.developerOnly, qPrintable(e.key));
        seenDeveloperOnly = seenDeveloperOnly || e.developerOnly;
    }
    // At least one developer-only row must exist, or the ordering check above would pass on its
    // own.
    QVERIFY(seenDeveloperOnly);
}

void tst_ServerEnvironment::tablePins()
{
    const QVector<ServerEnvironment> table = ServerEnvironment::table();
    // Each pin must be exactly 64 uppercase hex digits.
    const QRegularExpression digest("^[0-9A-F]{64}$");
    const QStringList pins = table[0].certificatePins;
    QCOMPARE(pins.size(), 4);
    // The set has as many members as the list, so no pin is repeated.
    QCOMPARE(QSet<QString>(pins.begin(), pins.end()).size(), 4);
    for (const QString& pin : pins)
        QVERIFY2(digest.match(pin).hasMatch(), qPrintable(pin));
    // Live, staging and playground share one pin list; nightly and local have no pins.
    QCOMPARE(table[1].certificatePins, pins);
    QCOMPARE(table[2].certificatePins, pins);
    QVERIFY(table[3].certificatePins.isEmpty());
    QVERIFY(table[4].certificatePins.isEmpty());
}

void tst_ServerEnvironment::tableHostsDistinctPerRow()
{
    const QVector<ServerEnvironment> table = ServerEnvironment::table();
    for (int a = 0; a < table.size(); ++a) {
        // b starts after a, so each unordered pair of rows is checked once and no row is compared
        // with itself.
        for (int b = a + 1; b < table.size(); ++b) {
            const QSet<QString> shared = hostsOf(table[a]) & hostsOf(table[b]);
            QVERIFY2(shared.isEmpty(), qPrintable(table[a].key + " and " + table[b].key + " share " +
                                                  QStringList(shared.values()).join(", ")));
        }
    }
}

void tst_ServerEnvironment::selectReadsFoldersAndVersions()
{
    QObject owner;
    // The trailing slash is kept in launcher.folder but removed from the game folder by path
    // cleaning.
    ServerSelection* selection = makeSelection(&owner, m_dir.filePath("launcher/"));
    QSignalSpy selected(selection, &ServerSelection::serverSelected);

    QVERIFY(selection->select("live"));
    QCOMPARE(selected.count(), 1);
    // The signal's first argument is the selected row index.
    QCOMPARE(selected.at(0).at(0).toInt(), 0);
    QCOMPARE(selection->currentRow(), 0);

    QCOMPARE(selection->key(), QString("live"));
    QCOMPARE(selection->platform(), QString("win32"));
    QCOMPARE(selection->organisation(), QString("Quillmark"));
    QCOMPARE(selection->autoupdateBase(), QString("https://update.vardenonline.com/autoupdate/"));
    // Only the scheme is removed; host, path and trailing slash remain.
    QCOMPARE(selection->autoupdateBaseWithoutScheme(), QString("update.vardenonline.com/autoupdate/"));
    QCOMPARE(selection->manifestUrl(), QString("https://update.vardenonline.com/autoupdate/manifest.xml"));
    QCOMPARE(selection->launcherBase(), QString("https://www.vardenonline.com/launcher/"));
    QCOMPARE(selection->newsboxBase(), QString("https://www.vardenonline.com/launcher_newsbox/"));
    QCOMPARE(selection->loginServer(), QString("login.vardenonline.com:5055"));
    QCOMPARE(selection->certificatePins(), ServerEnvironment::table().at(0).certificatePins);

    QCOMPARE(selection->targets().keys(), (QStringList{"installer", "vardenonline"}));
    const UpdateTarget& game = selection->game();
    // The game folder is the launcher folder, then "..", then the row's install folder, cleaned:
    // "<tmp>/launcher/" + "../game" becomes "<tmp>/game".
    QCOMPARE(game.folder, QDir::cleanPath(m_dir.filePath("game")));
    QCOMPARE(game.installedVersion.fullName(false), QString("vardenonline-win32-full-1.30.4.7"));
    QVERIFY(game.availableVersion.isEmpty());
    QCOMPARE(game.firstExecutable, QString("Varden-Online.exe"));
    QCOMPARE(game.secondExecutable, QString("Varden-Online_BE.exe"));
    QCOMPARE(game.thirdExecutable, QString("launch_varden_online.exe"));
    // The game target of live starts with forceExplicitVersion set and the launcher target without
    // it; selectResetsTargets checks these defaults are restored.
    QVERIFY(game.forceExplicitVersion);

    const UpdateTarget& launcher = selection->launcher();
    // Compared with the uncleaned path given to makeSelection, trailing slash included.
    QCOMPARE(launcher.folder, m_dir.filePath("launcher/"));
    QCOMPARE(launcher.installedVersion.fullName(false), QString("installer-win32-full-3.1.2.5"));
    QCOMPARE(launcher.firstExecutable, QString("VardenLauncher.exe"));
    QVERIFY(launcher.secondExecutable.isEmpty());
    QVERIFY(!launcher.forceExplicitVersion);

    // Local: plain http, and its game folder does not exist here.
    QVERIFY(selection->select("local"));
    QCOMPARE(selection->currentRow(), 4);
    QCOMPARE(selection->autoupdateBaseWithoutScheme(), QString("127.0.0.1/autoupdate/"));
    QCOMPARE(selection->game().folder, QDir::cleanPath(m_dir.filePath("local")));
    // <tmp>/local does not exist, so nothing is read and the installed version stays empty.
    QVERIFY(selection->game().installedVersion.isEmpty());
    QVERIFY(selection->organisation().isEmpty());
    QVERIFY(selection->certificatePins().isEmpty());
}

void tst_ServerEnvironment::selectLogsLines()
{
    QObject owner;
    ServerSelection* selection = makeSelection(&owner);
    QVERIFY(selection->select("live"));
    // Lines come in this order: platform, launcher version, game version, then the selected key.
    // The logged game version pads its third number to three digits (4 becomes "004"), unlike
    // fullName(false).
    const QStringList expected = {
        "Platform:  \"win32\" ",
        "Launcher CurrentVersion:  \"installer-win32-full-3.1.2.5\" ",
        "Game CurrentVersion:  \"vardenonline-win32-full-1.30.004.7\" ",
        "Server selected:  \"live\" ",
    };
    QCOMPARE(m_log->messages, expected);
}

void tst_ServerEnvironment::selectUnknownKeyChangesNothing()
{
    QObject owner;
    ServerSelection* selection = makeSelection(&owner);
    QVERIFY(selection->select("staging"));
    // The log is cleared after the valid select, so any line seen below could only come from the
    // failing calls.
    m_log->messages.clear();
    QSignalSpy selected(selection, &ServerSelection::serverSelected);

    // Keys match case-sensitively.
    for (const char* key : {"Staging", "LIVE", "", "test"})
        QVERIFY2(!selection->select(key), qPrintable(key));

    QCOMPARE(selected.count(), 0);
    QVERIFY(m_log->messages.isEmpty());
    // A refused key keeps the earlier row, its URLs and its targets.
    QCOMPARE(selection->currentRow(), 1);
    QCOMPARE(selection->key(), QString("staging"));
    QCOMPARE(selection->autoupdateBase(), QString("https://staging.vardenonline.com/autoupdate/"));
    QCOMPARE(selection->game().folder, QDir::cleanPath(m_dir.filePath("staging")));
    QCOMPARE(selection->game().installedVersion.minor(), 20);
}

void tst_ServerEnvironment::selectResetsTargets()
{
    QObject owner;
    ServerSelection* selection = makeSelection(&owner);
    QVERIFY(selection->select("live"));
    // A reference into the selection's own target, so the writes below change its state directly.
    UpdateTarget& game = selection->game();
    game.availableVersion = Version("win32", "vardenonline", 1, 31, 0, 0);
    game.fullInstallFile = "full.zip";
    game.fullInstallSize = 1000;
    game.forceExplicitVersion = false;
    selection->launcher().forceExplicitVersion = true;
    selection->launcher().availableVersion = Version("win32", "installer", 3, 2, 0, 0);

    // Selecting the same key again rebuilds both targets: the available versions, install file and
    // size are cleared, the force flags go back to the row's defaults, and the installed version
    // is read from disk again.
    QVERIFY(selection->select("live"));
    QVERIFY(selection->game().availableVersion.isEmpty());
    QVERIFY(selection->game().fullInstallFile.isEmpty());
    QCOMPARE(selection->game().fullInstallSize, 0);
    QVERIFY(selection->game().forceExplicitVersion);
    QVERIFY(!selection->launcher().forceExplicitVersion);
    QVERIFY(selection->launcher().availableVersion.isEmpty());
    QCOMPARE(selection->game().installedVersion.minor(), 30);
}

void tst_ServerEnvironment::loginServerOverride_data()
{
    QTest::addColumn<bool>("devMode");
    QTest::addColumn<QString>("override");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // The override only takes effect in dev mode, then for any key, nightly included. An empty
    // override in dev mode falls back to the row's own login server.
    QTest::newRow("no dev mode") << false << "192.168.1.9:5055"
                                 << "live"
                                 << "login.vardenonline.com:5055";
    QTest::newRow("dev mode") << true << "192.168.1.9:5055"
                              << "live"
                              << "192.168.1.9:5055";
    QTest::newRow("dev mode, nightly") << true << "192.168.1.9:5055"
                                       << "nightly"
                                       << "192.168.1.9:5055";
    QTest::newRow("dev mode, no option") << true << ""
                                         << "staging"
                                         << "staging-server.vardenonline.com:5055";
    QTest::newRow("nightly") << false << ""
                             << "nightly"
                             << "10.20.0.15:5055";
}

void tst_ServerEnvironment::loginServerOverride()
{
    QFETCH(bool, devMode);
    QFETCH(QString, override);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    QObject owner;
    ServerSelection* selection = makeSelection(&owner);
    // Dev mode and the override are both set before select() is called.
    selection->setDevMode(devMode);
    selection->setLoginServerOverride(override);
    QVERIFY(selection->select(key));
    QCOMPARE(selection->loginServer(), expected);
}

void tst_ServerEnvironment::gameMinorCrossing()
{
    // Installed game minors: live 30, staging 20, playground 10, local none (0).
    QObject owner;
    ServerSelection* selection = makeSelection(&owner);
    QSignalSpy selected(selection, &ServerSelection::serverSelected);
    const QList<QPair<QString, bool>> steps = {
        {"playground", true}, // the first selection always counts
        {"staging", false},   {"live", true}, {"live", false}, {"staging", true}, {"local", false}, {"live", true},
    };
    for (const auto& step : steps) {
        // Cleared each step so the spy holds only this step's emission.
        selected.clear();
        QVERIFY(selection->select(step.first));
        QCOMPARE(selected.count(), 1);
        // The signal's second argument carries the same crossing flag that gameMinorCrossed()
        // returns.
        QVERIFY2(selected.at(0).at(1).toBool() == step.second, qPrintable(step.first));
        QCOMPARE(selection->gameMinorCrossed(), step.second);
        // A key that matches nothing leaves the last answer alone.
        QVERIFY(!selection->select("none"));
        QCOMPARE(selection->gameMinorCrossed(), step.second);
    }
}

void tst_ServerEnvironment::launcherExecutableName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");

    // Both separators count and the last one wins; spaces in the name are kept, and a path with no
    // separator is returned whole.
    QTest::newRow("posix") << "/opt/varden/launcher/VardenLauncher"
                           << "VardenLauncher";
    QTest::newRow("backslashes") << "C:\\Games\\Varden\\launcher\\VardenLauncher.exe"
                                 << "VardenLauncher.exe";
    QTest::newRow("mixed") << "C:/Games\\Varden/launcher\\Varden Launcher.exe"
                           << "Varden Launcher.exe";
    QTest::newRow("slash last") << "C:\\Games/VardenLauncher.exe"
                                << "VardenLauncher.exe";
    QTest::newRow("bare name") << "VardenLauncher.exe"
                               << "VardenLauncher.exe";
}

void tst_ServerEnvironment::launcherExecutableName()
{
    QFETCH(QString, path);
    QFETCH(QString, name);

    // Built without a parent, on the stack, from the data row's path.
    ServerSelection selection(ServerEnvironment::table(), m_dir.filePath("launcher"), path);
    QCOMPARE(selection.launcherExecutableName(), name);
    QVERIFY(selection.select("live"));
    // The launcher target's first executable takes the name derived from the path.
    QCOMPARE(selection.launcher().firstExecutable, name);
}

void tst_ServerEnvironment::defaultLauncherFolder()
{
    // The default constructor uses the application's folder and file name, the full table, and no
    // current row (-1).
    ServerSelection selection;
    QCOMPARE(selection.launcherFolder(), QCoreApplication::applicationDirPath());
    QCOMPARE(selection.launcherExecutableName(), QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    QCOMPARE(selection.environments().size(), 5);
    QCOMPARE(selection.currentRow(), -1);
    QVERIFY(selection.select("nightly"));
    // The same rule as for live: the application folder, "..", the install folder, cleaned.
    QCOMPARE(selection.game().folder, QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../nightly"));
}

void tst_ServerEnvironment::newsPageUrl_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QUrl>("url");

    // Live appends the language to launcherBase with its case kept. Staging uses news_<language in
    // lower case>.html under newsboxBase. Every other row uses news.html there and ignores the
    // language.
    QTest::newRow("live") << "live"
                          << "EN" << QUrl("https://www.vardenonline.com/launcher/EN");
    QTest::newRow("live keeps case") << "live"
                                     << "de" << QUrl("https://www.vardenonline.com/launcher/de");
    QTest::newRow("staging") << "staging"
                             << "DE" << QUrl("https://staging.vardenonline.com/launcher_newsbox/news_de.html");
    QTest::newRow("playground") << "playground"
                                << "FR" << QUrl("https://playground.vardenonline.com/launcher_newsbox/news.html");
    QTest::newRow("nightly") << "nightly"
                             << "EN" << QUrl("https://nightly-clients.vardenonline.com/launcher_newsbox/news.html");
    QTest::newRow("local") << "local"
                           << "EN" << QUrl("http://127.0.0.1/launcher_newsbox/news.html");
}

void tst_ServerEnvironment::newsPageUrl()
{
    QFETCH(QString, key);
    QFETCH(QString, language);
    QFETCH(QUrl, url);

    QObject owner;
    ServerSelection* selection = makeSelection(&owner);
    QVERIFY(selection->select(key));
    QCOMPARE(selection->NewsPageUrl(language), url);
}

void tst_ServerEnvironment::userAgent()
{
    // UserAgent holds global text that starts empty. fromPassword adds a fixed prefix to a
    // non-empty password and gives empty for an empty one. The test resets the text to empty at
    // the end.
    QCOMPARE(UserAgent::text(), QString());
    QCOMPARE(UserAgent::fromPassword("s3cret"), QString("Varden-s3cret"));
    QCOMPARE(UserAgent::fromPassword(QString()), QString());
    UserAgent::setText(UserAgent::fromPassword("s3cret"));
    QCOMPARE(UserAgent::text(), QString("Varden-s3cret"));
    UserAgent::setText(QString());
    QCOMPARE(UserAgent::text(), QString());
}

QTEST_GUILESS_MAIN(tst_ServerEnvironment)
#include "tst_ServerEnvironment.moc"
