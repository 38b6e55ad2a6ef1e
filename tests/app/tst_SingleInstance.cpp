// The single-instance guard: the rule, and two real launchers on one X server, where the second one
// leaves everything of the first alone (its log, its temporary folder), shows only its box and ends.
// Left-over temporary folders of launchers that are gone are removed; a running launcher's never.

#include "app/SingleInstance.h"
#include "support/FakeNslookup.h"
#include "support/LauncherInstall.h"
#include "support/XvfbDisplay.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const char TempName[] = "Varden Online Launcher";

// The launcher's temporary folders in folder, with the owner each names.
QMap<QString, QString> tempFoldersIn(const QString& folder)
{
    QMap<QString, QString> owners;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QString(TempName) + "-*"}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile owner(dir.filePath(name + "/owner.pid"));
        owners.insert(name, owner.open(QIODevice::ReadOnly) ? QString::fromLatin1(owner.readAll()) : QString());
    }
    return owners;
}

bool makeTempFolder(const QString& path, const QByteArray& owner)
{
    if (!QDir().mkpath(path + "/downloads"))
        return false;
    if (owner.isNull())
        return true;
    QFile file(path + "/owner.pid");
    return file.open(QIODevice::WriteOnly) && file.write(owner) == owner.size();
}

// The id of a process that has ended.
qint64 endedProcessId()
{
    QProcess process;
    process.start("true", QStringList());
    process.waitForFinished();
    return process.processId() > 0 ? process.processId() : 999999999;
}

} // namespace

class tst_SingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void giveWayRule_data();
    void giveWayRule();
    void secondLauncherLeavesTheFirstAlone();
};

void tst_SingleInstance::giveWayRule_data()
{
    QTest::addColumn<bool>("steamOption");
    QTest::addColumn<QVariant>("steamPreference");
    QTest::addColumn<bool>("otherRuns");
    QTest::addColumn<bool>("giveWay");
    QTest::addColumn<bool>("asked");

    QTest::newRow("alone") << false << QVariant() << false << false << true;
    QTest::newRow("another runs") << false << QVariant() << true << true << true;
    QTest::newRow("another runs, preference false") << false << QVariant(false) << true << true << true;
    QTest::newRow("steam option") << true << QVariant() << true << false << false;
    QTest::newRow("steam preference of the installer") << false << QVariant(true) << true << false << false;
}

void tst_SingleInstance::giveWayRule()
{
    QFETCH(bool, steamOption);
    QFETCH(QVariant, steamPreference);
    QFETCH(bool, otherRuns);
    QFETCH(bool, giveWay);
    QFETCH(bool, asked);

    QTemporaryDir home;
    QSettings preferences(home.filePath("prefs.ini"), QSettings::IniFormat);
    if (steamPreference.isValid())
        preferences.setValue("steam", steamPreference);
    bool wasAsked = false;
    const bool result = MustGiveWayToRunningLauncher(steamOption, preferences, [&] {
        wasAsked = true;
        return otherRuns;
    });
    QCOMPARE(result, giveWay);
    QCOMPARE(wasAsked, asked);
    // Only read: the one-shot preference is still there for the launcher that runs.
    QCOMPARE(preferences.value("steam"), steamPreference);
}

void tst_SingleInstance::secondLauncherLeavesTheFirstAlone()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    XvfbDisplay screen;
    QString error;
    QVERIFY2(screen.start("1280x800x24", &error), qPrintable(error));
    QVERIFY(QDir().mkpath(work.filePath("bin")));
    QVERIFY2(FakeNslookup::putFirstOnPath(work.filePath("bin"), &error), qPrintable(error));
    // A name of its own, so that launchers elsewhere on the machine are none of this test's business.
    const QString name = QStringLiteral("VardenLauncher-%1").arg(QCoreApplication::applicationPid());
    LauncherInstall install(work.path(), name);
    QVERIFY2(install.create(&error), qPrintable(error));

    // Left-overs: one of a launcher that ended, one of an older launcher without an owner file, one of a
    // launcher that runs (this test).
    const QString tmp = install.tempFolder() + "/" + TempName;
    QVERIFY(makeTempFolder(tmp + "-ended1", QByteArray::number(endedProcessId())));
    QVERIFY(makeTempFolder(tmp + "-older1", QByteArray()));
    QVERIFY(makeTempFolder(tmp + "-alive1", QByteArray::number(QCoreApplication::applicationPid())));

    QProcess first;
    QProcess second;
    const auto stopBoth = qScopeGuard([&] {
        for (QProcess* launcher : {&first, &second}) {
            launcher->kill();
            launcher->waitForFinished();
        }
    });
    first.setProcessEnvironment(install.environment(screen.display()));
    first.start(install.executable(), {"SERVER_local", "-n", "-l", "1"});
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(install.log().contains("Action button mode"), 60000);
    QMap<QString, QString> folders = tempFoldersIn(install.tempFolder());
    QCOMPARE(folders.size(), 2);
    QCOMPARE(folders.value(QString(TempName) + "-alive1"), QString::number(QCoreApplication::applicationPid()));
    folders.remove(QString(TempName) + "-alive1");
    const QString firstFolder = folders.firstKey();
    QCOMPARE(folders.first(), QString::number(first.processId()));
    const QString firstLog = install.log();

    second.setProcessEnvironment(install.environment(screen.display()));
    second.start(install.executable(), {"SERVER_local", "-n", "-l", "1"});
    QVERIFY(second.waitForStarted());
    QStringList boxes;
    QTRY_VERIFY_WITH_TIMEOUT(!(boxes = screen.visibleWindowsOf(second.processId())).isEmpty(), 30000);

    // While its box waits: the first launcher's log and temporary folder are as they were, and the second
    // made nothing of its own.
    QCOMPARE(boxes.size(), 1);
    QVERIFY(install.log().startsWith(firstLog));
    QStringList expected{QString(TempName) + "-alive1", firstFolder};
    expected.sort();
    QCOMPARE(tempFoldersIn(install.tempFolder()).keys(), expected);
    QCOMPARE(second.state(), QProcess::Running);

    QVERIFY(screen.xdotool({"windowfocus", "--sync", boxes.first()}));
    QVERIFY(screen.xdotool({"key", "Return"}));
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(second.readAllStandardError().contains("There is already an Varden Online Launcher running."));

    QCOMPARE(first.state(), QProcess::Running);
    QVERIFY(install.log().startsWith(firstLog));
    QVERIFY(QFileInfo(install.tempFolder() + "/" + firstFolder).isDir());
}

QTEST_GUILESS_MAIN(tst_SingleInstance)
#include "tst_SingleInstance.moc"
