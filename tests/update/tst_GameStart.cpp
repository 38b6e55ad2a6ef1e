/*
 * Tests the game-start helpers: building the game's argument list from a config store and a set of
 * inputs, repairing a stored pixel light count, writing the language to the config file, choosing
 * which executable to start, starting it detached, and telling from the task list whether the game
 * runs. initTestCase sets the configuration home once. init then clears the registry emulation
 * folder and makes a fresh base folder, so each test and data row starts with empty stores.
 * openStore must run before any Set call on a store. The log capture is installed once and cleared
 * per test, so log comparisons see only the current test's messages.
 */
#include "platform/GameProcess.h"
#include "settings/GameConfigStore.h"
#include "settings/GameProfile.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"
#include "update/GameStart.h"
#include "update/UpdateTarget.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using TestFiles::readFile;

namespace {

// Passed as the login server in every arguments row and expected after "+server", except when
// developer mode and a game server override replace it.
const QString LoginServer = QStringLiteral("login.live.example:5055");

// Creates an empty file, or truncates an existing one. It returns false when the open fails so the
// caller's QVERIFY reports it, and the file closes when the QFile leaves scope.
bool touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

} // namespace

class tst_GameStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void arguments_data();
    void arguments();
    void pixelLightCountRepair_data();
    void pixelLightCountRepair();
    void languageInConfigSavesTheStore();

    void chooseExecutable_data();
    void chooseExecutable();
    void startsDetachedWithTheExactArguments();
    void failedStartIsLogged();

    void taskListRule_data();
    void taskListRule();
    void gameRunning_data();
    void gameRunning();

private:
    // A store with profile files in the temporary base: one default profile, an empty engine store.
    void openStore(GameConfigStore& store);

    // Lives for the whole run and serves as the configuration home, so the engine store's registry
    // emulation never touches the real user folder.
    QTemporaryDir m_config;
    // Replaced in init and dropped in cleanup; reset deletes the previous folder, so every test
    // and every data row sees an empty base.
    QScopedPointer<QTemporaryDir> m_base;
    // Shared with the log sink that install() registers; tests read Info messages from it after
    // the code under test has logged.
    QSharedPointer<LogCapture> m_log;
};

void tst_GameStart::initTestCase()
{
    // A failure here aborts the whole run, because every store depends on this folder.
    QVERIFY(m_config.isValid());
    // The engine store's registry emulation lives below the configuration folder.
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    // Installed once for the run; init clears it before each test.
    m_log = LogCapture::install();
}

void tst_GameStart::init()
{
    // removeRecursively also returns true when the folder does not exist yet, so the first test
    // passes this check.
    QVERIFY(QDir(m_config.path() + "/quillmark-registry").removeRecursively());
    // Resetting deletes the previous temporary folder before the new one is created.
    m_base.reset(new QTemporaryDir);
    QVERIFY(m_base->isValid());
    m_log->clear();
}

void tst_GameStart::cleanup()
{
    m_base.reset();
}

void tst_GameStart::openStore(GameConfigStore& store)
{
    store.Init(true, nullptr, nullptr);
    store.LoadProfiles(store.profileFolder());
    // A QVERIFY inside a helper returns only from the helper: the caller goes on, but the test is
    // already marked failed.
    QVERIFY(store.activeProfile());
}

void tst_GameStart::arguments_data()
{
    // Rows that pass -1 skip SetInt, so the display-mode default of GameStart applies; the "no
    // display mode stored" row shows this default gives the same arguments as mode 2.
    QTest::addColumn<int>("displayMode"); // -1: not stored
    QTest::addColumn<QSize>("stored");    // invalid: not stored
    QTest::addColumn<QVector<QSize>>("offered");
    QTest::addColumn<QStringList>("resolutions");
    QTest::addColumn<bool>("steam");
    QTest::addColumn<int>("graphicsApi");
    QTest::addColumn<bool>("configLanguage");
    QTest::addColumn<bool>("devMode");
    QTest::addColumn<QString>("gameServer");
    QTest::addColumn<QStringList>("expected");

    // The same three sizes appear twice, once as QSize for offeredModes and once as text for
    // resolutionList, so each row can make the two disagree.
    const QVector<QSize> wide = {QSize(1280, 720), QSize(1600, 900), QSize(1920, 1080)};
    const QStringList wideList = {"1280 x 720", "1600 x 900", "1920 x 1080"};
    // The default ending: language, then server, then environment. Rows with a carried language or
    // a developer game server differ only in this part.
    const QStringList tail = {"+lang", "EN-US", "+server", LoginServer, "+serverenvironment", "live"};

    // Display mode 1 gives "0" inside the quoted pair; the quote characters belong to the first
    // and second arguments themselves. A graphics API of 1 appends -force-d3d11 after the size.
    QTest::newRow("windowed at an offered size, Direct3D 11")
        << 1 << QSize(1920, 1080) << wide << wideList << false << 1 << false << false << QString()
        << (QStringList{"\"-screen-fullscreen", "0\"", "-screen-width", "1920", "-screen-height", "1080",
                        "-force-d3d11"} +
            tail);
    // Mode 0 adds "+fullscreen" after the pair; mode 2 and the "not stored" row give "1" without
    // it.
    QTest::newRow("full screen") << 0 << QSize(1600, 900) << wide << wideList << false << 0 << false << false
                                 << QString()
                                 << (QStringList{"\"-screen-fullscreen", "1\"", "+fullscreen", "-screen-width", "1600",
                                                 "-screen-height", "900"} +
                                     tail);
    QTest::newRow("borderless")
        << 2 << QSize(1280, 720) << wide << wideList << false << 0 << false << false << QString()
        << (QStringList{"\"-screen-fullscreen", "1\"", "-screen-width", "1280", "-screen-height", "720"} + tail);
    QTest::newRow("no display mode stored")
        << -1 << QSize(1280, 720) << wide << wideList << false << 0 << false << false << QString()
        << (QStringList{"\"-screen-fullscreen", "1\"", "-screen-width", "1280", "-screen-height", "720"} + tail);
    // 1920 x 1080 is not among the offered modes, so the size falls back to the first
    // resolution-list entry: 1600 x 900.
    QTest::newRow("stored size not offered: first of the list")
        << 1 << QSize(1920, 1080) << QVector<QSize>{QSize(1600, 900), QSize(1280, 720)}
        << QStringList{"1600 x 900", "1280 x 720"} << false << 0 << false << false << QString()
        << (QStringList{"\"-screen-fullscreen", "0\"", "-screen-width", "1600", "-screen-height", "900"} + tail);
    QTest::newRow("no stored size: first of the list")
        << 1 << QSize() << wide << wideList << false << 0 << false << false << QString()
        << (QStringList{"\"-screen-fullscreen", "0\"", "-screen-width", "1280", "-screen-height", "720"} + tail);
    // The fallback size is parsed from the resolution-list text, not from offeredModes: 800x600 is
    // offered, but "1024x768" yields 1024 and 768, and the parse works without blanks around the
    // x.
    QTest::newRow("list fallback without blanks")
        << 1 << QSize() << QVector<QSize>{QSize(800, 600)} << QStringList{"1024x768"} << false << 0 << false << false
        << QString()
        << (QStringList{"\"-screen-fullscreen", "0\"", "-screen-width", "1024", "-screen-height", "768"} + tail);
    // With no offered mode and no list entry, the width and height arguments are left out
    // entirely.
    QTest::newRow("no resolution at all") << 1 << QSize() << QVector<QSize>() << QStringList() << false << 0 << false
                                          << false << QString() << (QStringList{"\"-screen-fullscreen", "0\""} + tail);
    // The steam input adds "+steam" after the size and before the graphics flag; API 2 gives
    // -force-glcore.
    QTest::newRow("steam, OpenGL core") << 1 << QSize(1920, 1080) << wide << wideList << true << 2 << false << false
                                        << QString()
                                        << (QStringList{"\"-screen-fullscreen", "0\"", "-screen-width", "1920",
                                                        "-screen-height", "1080", "+steam", "-force-glcore"} +
                                            tail);
    QTest::newRow("graphics interface 3 adds nothing")
        << 1 << QSize(1920, 1080) << wide << wideList << false << 3 << false << false << QString()
        << (QStringList{"\"-screen-fullscreen", "0\"", "-screen-width", "1920", "-screen-height", "1080"} + tail);
    // When the config carries the language, the "+lang" pair is dropped and the rest of the tail
    // stays.
    QTest::newRow("language in the game configuration")
        << 1 << QSize(1920, 1080) << wide << wideList << false << 0 << true << false << QString()
        << QStringList{"\"-screen-fullscreen", "0\"",  "-screen-width", "1920",
                       "-screen-height",       "1080", "+server",       LoginServer,
                       "+serverenvironment",   "live"};
    // Without developer mode, the override is ignored and the login server stays.
    QTest::newRow("game server ignored without developer mode")
        << 1 << QSize(1920, 1080) << wide << wideList << false << 0 << false << false << QString("10.0.0.7:5055")
        << (QStringList{"\"-screen-fullscreen", "0\"", "-screen-width", "1920", "-screen-height", "1080"} + tail);
    QTest::newRow("game server replaces the login server in developer mode")
        << 1 << QSize(1920, 1080) << wide << wideList << false << 0 << false << true << QString("10.0.0.7:5055")
        << QStringList{"\"-screen-fullscreen",
                       "0\"",
                       "-screen-width",
                       "1920",
                       "-screen-height",
                       "1080",
                       "+lang",
                       "EN-US",
                       "+server",
                       "10.0.0.7:5055",
                       "+serverenvironment",
                       "live"};
    // Developer mode with an empty override keeps the login server.
    QTest::newRow("developer mode without a game server")
        << 1 << QSize(1920, 1080) << wide << wideList << false << 0 << false << true << QString()
        << (QStringList{"\"-screen-fullscreen", "0\"", "-screen-width", "1920", "-screen-height", "1080"} + tail);
}

void tst_GameStart::arguments()
{
    QFETCH(int, displayMode);
    QFETCH(QSize, stored);
    QFETCH(QVector<QSize>, offered);
    QFETCH(QStringList, resolutions);
    QFETCH(bool, steam);
    QFETCH(int, graphicsApi);
    QFETCH(bool, configLanguage);
    QFETCH(bool, devMode);
    QFETCH(QString, gameServer);
    QFETCH(QStringList, expected);

    GameConfigStore store(m_base->path());
    openStore(store);
    // Negative means "not stored", so the store keeps no DisplayMode key.
    if (displayMode >= 0)
        store.SetInt("DisplayMode", displayMode);
    // An invalid QSize (the "no stored size" rows) leaves both resolution keys absent.
    if (stored.isValid()) {
        // As the settings dialog stores them: in the engine store only.
        store.SetInt("Screenmanager Resolution Width", stored.width(), true);
        store.SetInt("Screenmanager Resolution Height", stored.height(), true);
    }

    GameStart::Inputs inputs;
    inputs.steam = steam;
    inputs.graphicsApi = graphicsApi;
    inputs.configCarriesLanguage = configLanguage;
    inputs.loginServer = LoginServer;
    inputs.environmentKey = "live";
    inputs.devMode = devMode;
    inputs.gameServerOverride = gameServer;
    inputs.offeredModes = offered;
    inputs.resolutionList = resolutions;
    // QCOMPARE on the lists checks order as well as content, so the position of each flag matters.
    QCOMPARE(GameStart::buildGameArguments(store, inputs), expected);
}

void tst_GameStart::pixelLightCountRepair_data()
{
    QTest::addColumn<int>("before"); // -1: not stored
    QTest::addColumn<int>("after");

    QTest::newRow("0 becomes 12") << 0 << 12;
    QTest::newRow("other values stay") << 4 << 4;
    // -1 means the key is never written; the repair must not create it.
    QTest::newRow("absent stays absent") << -1 << -1;
}

void tst_GameStart::pixelLightCountRepair()
{
    QFETCH(int, before);
    QFETCH(int, after);

    QString profilePath;
    {
        GameConfigStore store(m_base->path());
        openStore(store);
        if (before >= 0)
            store.SetInt("PixelLightCount", before);
        // Saving first puts the "before" value on disk, so any change seen later comes from
        // buildGameArguments.
        QVERIFY(store.Save());
        profilePath = store.activeProfile()->path();
        // Called only for its side effect on the store; default Inputs are enough, and the
        // arguments are discarded.
        GameStart::buildGameArguments(store, GameStart::Inputs());
    }

    // What reached the disk: the profile file and the engine store.
    GameProfile profile;
    QVERIFY(profile.Load(profilePath));
    GameConfigStore engineOnly(m_base->path());
    engineOnly.Init(false, nullptr, nullptr);
    // Both the profile file and the engine store must lack the key, so the repair adds nothing
    // when the key is absent.
    if (after < 0) {
        QVERIFY(!profile.Contains(QString("PixelLightCount")));
        QVERIFY(!engineOnly.Contains("PixelLightCount"));
    } else {
        QCOMPARE(profile.GetInt("PixelLightCount"), after);
        QCOMPARE(engineOnly.GetInt("PixelLightCount"), after);
    }
}

void tst_GameStart::languageInConfigSavesTheStore()
{
    // false runs first on the same base folder. The false pass expects the file to hold DE-DE, not
    // the FR-FR set in memory; the true pass expects FR-FR, so only a carried language is written
    // to the config file.
    for (const bool carries : {false, true}) {
        GameConfigStore store(m_base->path());
        openStore(store);
        store.SetLanguage("FR-FR");
        GameStart::Inputs inputs;
        inputs.configCarriesLanguage = carries;
        GameStart::buildGameArguments(store, inputs);
        // Reads the config file from disk, not from the store object, so only a real save counts.
        const QJsonObject config = QJsonDocument::fromJson(readFile(store.configPath())).object();
        QCOMPARE(config.value("Values").toObject().value("VardenLanguage").toString(),
                 QString(carries ? "FR-FR" : "DE-DE"));
    }
}

void tst_GameStart::chooseExecutable_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("expected");

    QTest::newRow("only the game") << QStringList{"Varden-Online.exe"} << "Varden-Online.exe";
    QTest::newRow("nothing there") << QStringList() << "Varden-Online.exe";
    // When several names exist, the second executable wins over the third and the first; when none
    // exists, the first name is returned anyway.
    QTest::newRow("second executable") << QStringList{"Varden-Online.exe", "Varden-Online_BE.exe"}
                                       << "Varden-Online_BE.exe";
    QTest::newRow("third executable") << QStringList{"Varden-Online.exe", "launch_varden_online.exe"}
                                      << "launch_varden_online.exe";
    QTest::newRow("second before third") << QStringList{"Varden-Online.exe", "launch_varden_online.exe",
                                                        "Varden-Online_BE.exe"}
                                         << "Varden-Online_BE.exe";
}

void tst_GameStart::chooseExecutable()
{
    QFETCH(QStringList, present);
    QFETCH(QString, expected);

    const QString folder = m_base->path() + "/game";
    QVERIFY(QDir().mkpath(folder));
    for (const QString& name : present)
        QVERIFY(touch(folder + "/" + name));
    UpdateTarget game;
    // The ".." in the folder is expected to be resolved: the result must equal the plain base/game
    // path.
    game.folder = m_base->path() + "/launcher/../game";
    game.firstExecutable = "Varden-Online.exe";
    game.secondExecutable = "Varden-Online_BE.exe";
    game.thirdExecutable = "launch_varden_online.exe";
    QCOMPARE(GameStart::chooseExecutable(game), folder + "/" + expected);
}

void tst_GameStart::startsDetachedWithTheExactArguments()
{
    const QString folder = m_base->path() + "/game";
    QVERIFY(QDir().mkpath(folder));
    // A helper program under the game's name records its working folder and each argument it
    // received in the file named by RECORD_START_FILE.
    QVERIFY(QFile::copy(TestPaths::builtProgram("record_start"), folder + "/Varden-Online.exe"));
    const QString record = m_base->path() + "/started.txt";
    qputenv("RECORD_START_FILE", record.toUtf8());
    UpdateTarget game;
    game.folder = folder;
    game.firstExecutable = "Varden-Online.exe";
    const QString program = GameStart::chooseExecutable(game);
    // Quote characters, blanks and shell syntax must reach the game as they are.
    const QStringList arguments = {
        "\"-screen-fullscreen", "1\"", "+fullscreen", "+lang", "EN US", "+server", "$(touch injected)",
        "+serverenvironment",   "live"};

    // startGame changes this process's current folder to the game folder. The previous folder is
    // restored right after the call, before any QVERIFY can return early.
    const QString previous = QDir::currentPath();
    const bool started = GameStart::startGame(program, arguments, folder);
    const QString current = QDir::currentPath();
    QDir::setCurrent(previous);
    QVERIFY(started);
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link.
    QCOMPARE(QDir(current).canonicalPath(), QDir(folder).canonicalPath());

    // The start is detached, so the record can appear after startGame returns; the wait allows up
    // to ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
    // The record ends with a newline, so the split leaves an empty last element. After that come
    // the folder, then one line per argument.
    QStringList lines = QString::fromUtf8(readFile(record)).split('\n');
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.takeFirst(), QDir(folder).canonicalPath());
    QCOMPARE(lines, arguments);
    // The "$(touch injected)" argument reached the program as text and no shell ran it.
    QVERIFY(!QFile::exists(folder + "/injected"));

    // The first log line joins the program and its arguments with blanks, and the second states
    // the outcome.
    QCOMPARE(m_log->messages(Logging::Info),
             (QStringList{program + " " + arguments.join(' '), "Start Game successfull? true"}));
}

void tst_GameStart::failedStartIsLogged()
{
    const QString previous = QDir::currentPath();
    const QString missing = m_base->path() + "/Varden-Online.exe";
    // The executable does not exist, so the start fails. The folder is restored afterwards all the
    // same, because startGame may already have changed it.
    QVERIFY(!GameStart::startGame(missing, {"+server", "x"}, m_base->path()));
    QDir::setCurrent(previous);
    QCOMPARE(m_log->messages(Logging::Info), (QStringList{missing + " +server x", "Start Game successfull? false"}));
}

void tst_GameStart::taskListRule_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("running");

    // The rows show the rule: the output must begin with the quoted image name in exact letter
    // case. A leading line break, another letter case, the no-match message and empty output all
    // count as not running.
    QTest::newRow("listed") << "\"Varden-Online.exe\",\"4711\",\"Console\",\"1\",\"812.304 K\"\r\n" << true;
    QTest::newRow("listed in other letter case") << "\"varden-online.exe\",\"4711\",\"Console\",\"1\",\"8 K\"\r\n"
                                                 << false;
    QTest::newRow("nothing listed") << "INFO: No tasks are running which match the specified criteria.\r\n" << false;
    QTest::newRow("leading line break") << "\r\n\"Varden-Online.exe\",\"4711\"" << false;
    QTest::newRow("no output") << "" << false;
}

void tst_GameStart::taskListRule()
{
    QFETCH(QString, output);
    QFETCH(bool, running);
    QCOMPARE(Platform::TaskListShowsImage(output.toStdString(), "Varden-Online.exe"), running);
}

void tst_GameStart::gameRunning_data()
{
    QTest::addColumn<QString>("imageName");
    QTest::addColumn<bool>("counts");

    QTest::newRow("the game") << "Varden-Online.exe" << true;
    QTest::newRow("other letter case") << "varden-online.exe" << false;
}

void tst_GameStart::gameRunning()
{
    QFETCH(QString, imageName);
    QFETCH(bool, counts);

    // Precondition: no game runs before the test, otherwise the true row would prove nothing.
    QVERIFY(!GameStart::isGameRunning());
    const QString program = m_base->path() + "/" + imageName;
    // A helper program that sleeps for the given seconds is copied under the row's image name, so
    // the process list shows that name.
    QVERIFY(QFile::copy(TestPaths::builtProgram("sleeper"), program));
    QProcess process;
    process.start(program, {"60"});
    QVERIFY(process.waitForStarted());
    // The process is visible under its own name either way; only the exact name counts as the game.
    QTRY_VERIFY(Platform::IsImageRunning(imageName.toStdString()));
    // Only the exact image name counts; the lowercase copy runs but gives false.
    QCOMPARE(GameStart::isGameRunning(), counts);
    process.kill();
    QVERIFY(process.waitForFinished());
    // After the kill has finished, the game must no longer be reported.
    QVERIFY(!GameStart::isGameRunning());
}

QTEST_GUILESS_MAIN(tst_GameStart)
#include "tst_GameStart.moc"
