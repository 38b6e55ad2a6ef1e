#include "app/LauncherOptions.h"
#include "update/StartupArguments.h"

#include <QtTest>

class tst_LauncherOptions : public QObject
{
    Q_OBJECT

private slots:
    void parsesOptions_data();
    void parsesOptions();
    void logLevelFromOption_data();
    void logLevelFromOption();
    void serverKeyFromArguments_data();
    void serverKeyFromArguments();
    void devModeArgument_data();
    void devModeArgument();
};

namespace {
const QStringList kKeys = {"live", "staging", "playground", "nightly", "local"};
}

void tst_LauncherOptions::parsesOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("steam");
    QTest::addColumn<QString>("gameServer");
    QTest::addColumn<bool>("localTemp");
    QTest::addColumn<bool>("noUpdate");

    QTest::newRow("none") << QStringList{"launcher"} << 2 << false << "" << false << false;
    QTest::newRow("short forms") << QStringList{"launcher", "-l", "0", "-s", "-g", "10.0.0.1:5055", "-n"} << 0 << true
                                 << "10.0.0.1:5055" << false << true;
    QTest::newRow("long forms") << QStringList{"launcher", "--loglevel=6", "--steam", "--localtemp", "--noupdate"} << 6
                                << true << "" << true << true;
    QTest::newRow("unknown options ignored")
        << QStringList{"launcher", "--bogus", "-x", "SERVER_local", "--loglevel", "3", "DEVMODE"} << 3 << false << ""
        << false << false;
    QTest::newRow("web engine port accepted")
        << QStringList{"launcher", "--remote-debugging-port", "45454", "--steam"} << 2 << true << "" << false << false;
    QTest::newRow("value missing") << QStringList{"launcher", "--loglevel"} << 2 << false << "" << false << false;
}

void tst_LauncherOptions::parsesOptions()
{
    QFETCH(QStringList, arguments);
    const LauncherOptions options = ParseLauncherOptions(arguments);
    QTEST(int(options.logLevel), "level");
    QTEST(options.steam, "steam");
    QTEST(options.gameServer, "gameServer");
    QTEST(options.localTemp, "localTemp");
    QTEST(options.noUpdate, "noUpdate");
}

void tst_LauncherOptions::logLevelFromOption_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("level");

    QTest::newRow("absent") << false << "" << int(Logging::Info);
    QTest::newRow("empty") << true << "" << int(Logging::Info);
    QTest::newRow("trace") << true << "0" << int(Logging::Trace);
    QTest::newRow("off") << true << "6" << int(Logging::Off);
    QTest::newRow("no number is trace") << true << "verbose" << int(Logging::Trace);
    QTest::newRow("error") << true << "4" << int(Logging::Error);
}

void tst_LauncherOptions::logLevelFromOption()
{
    QFETCH(bool, present);
    QFETCH(QString, value);
    QTEST(int(LogLevelFromOption(present, value)), "level");
}

void tst_LauncherOptions::serverKeyFromArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("key");

    QTest::newRow("none") << QStringList{"launcher"} << "";
    QTest::newRow("local") << QStringList{"launcher", "SERVER_local"} << "local";
    QTest::newRow("first in table order wins")
        << QStringList{"launcher", "SERVER_local", "SERVER_staging"} << "staging";
    QTest::newRow("case-sensitive key") << QStringList{"launcher", "SERVER_Staging"} << "";
    QTest::newRow("case-sensitive prefix") << QStringList{"launcher", "server_live"} << "";
    QTest::newRow("whole entries only") << QStringList{"launcher", "SERVER_livex", "--SERVER_live"} << "";
    QTest::newRow("unknown key") << QStringList{"launcher", "SERVER_moon"} << "";
}

void tst_LauncherOptions::serverKeyFromArguments()
{
    QFETCH(QStringList, arguments);
    QTEST(ServerKeyFromArguments(arguments, kKeys), "key");
}

void tst_LauncherOptions::devModeArgument_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("devMode");

    QTest::newRow("present") << QStringList{"launcher", "SERVER_local", "DEVMODE"} << true;
    QTest::newRow("absent") << QStringList{"launcher"} << false;
    QTest::newRow("other case") << QStringList{"launcher", "devmode"} << false;
    QTest::newRow("as option") << QStringList{"launcher", "--DEVMODE"} << false;
}

void tst_LauncherOptions::devModeArgument()
{
    QFETCH(QStringList, arguments);
    QTEST(HasDevModeArgument(arguments), "devMode");
}

QTEST_GUILESS_MAIN(tst_LauncherOptions)
#include "tst_LauncherOptions.moc"
