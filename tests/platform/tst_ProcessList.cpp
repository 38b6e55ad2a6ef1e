/*
 * Tests how a running program is found by its file name, both in a given process list and in the
 * live list of this system. The rows of isProcessRunningRule use a made-up own pid, so the rule
 * can be checked on fixed lists: the entry with the caller's pid never counts, names must match in
 * full, and letter case is ignored. The live tests copy a built helper named "sleeper" under a
 * chosen file name into a temporary folder, start it with startSleeper and then ask for that name.
 * A failed start ends the test early through currentTestFailed, and each started copy is killed
 * before its test ends.
 */
#include "platform/ExecutableNames.h"
#include "platform/ProcessCheck.h"
#include "platform/ProcessList.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

using Platform::ProcessInfo;
using ProcessList = std::vector<ProcessInfo>;
Q_DECLARE_METATYPE(ProcessList)

namespace {

// Made-up pid that plays the caller in the rule rows; a list entry with this pid is the caller
// itself and is ignored.
const std::int64_t OwnPid = 4242;

// The helper program copied under the given file name into folder, ready to run.
QString sleeperNamed(const QTemporaryDir& folder, const QString& fileName)
{
    // The system's executable suffix is appended so the helper is found under the file name it was
    // built with.
    const QString source =
        TestPaths::builtProgram(QStringLiteral("sleeper") + QString::fromStdString(Platform::executableSuffix()));
    const QString copy = folder.filePath(fileName);
    return QFile::copy(source, copy) ? copy : QString();
}

} // namespace

class tst_ProcessList : public QObject
{
    Q_OBJECT

private slots:
    void isProcessRunningRule_data();
    void isProcessRunningRule();

    void snapshotHoldsThisProcess();
    void secondLauncherIsFound();
    void otherProgramIsFoundWhileItRuns();

private:
    // Starts the program and waits until it runs; the caller's QProcess ends it on destruction.
    void startSleeper(QProcess& process, const QString& program);
};

void tst_ProcessList::isProcessRunningRule_data()
{
    QTest::addColumn<ProcessList>("processes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("running");

    const std::string launcher = "VardenLauncher.exe";
    QTest::newRow("empty list") << ProcessList{} << "VardenLauncher.exe" << false;
    // The caller's own entry alone gives false: only another process with the name counts.
    QTest::newRow("only ourselves") << ProcessList{{OwnPid, launcher}} << "VardenLauncher.exe" << false;
    QTest::newRow("another one") << ProcessList{{OwnPid, launcher}, {17, launcher}} << "VardenLauncher.exe" << true;
    // Letter case is ignored on both sides, whether in the listed name or in the name asked for.
    QTest::newRow("other letter case") << ProcessList{{17, "VARDENLAUNCHER.EXE"}} << "VardenLauncher.exe" << true;
    QTest::newRow("asked in other letter case") << ProcessList{{17, launcher}} << "vardenlauncher.EXE" << true;
    // Position does not matter: the own entry may come first or last, and another copy anywhere in
    // the list gives true.
    QTest::newRow("ourselves first, another later")
        << ProcessList{{OwnPid, launcher}, {1, "init"}, {99, "explorer.exe"}, {31337, launcher}} << "VardenLauncher.exe"
        << true;
    QTest::newRow("another first, ourselves last")
        << ProcessList{{31337, launcher}, {OwnPid, launcher}} << "VardenLauncher.exe" << true;
    // Only whole names match: an added suffix, a missing extension or an extra prefix is another
    // program.
    QTest::newRow("only similar names") << ProcessList{{17, "VardenLauncher.exe.old"},
                                                       {18, "VardenLauncher"},
                                                       {19, "xVardenLauncher.exe"}}
                                        << "VardenLauncher.exe" << false;
    // Letter case is ignored for non-ASCII letters as well.
    QTest::newRow("non-ASCII letter case") << ProcessList{{17, "Ärger.exe"}} << "ärger.EXE" << true;
}

void tst_ProcessList::isProcessRunningRule()
{
    QFETCH(ProcessList, processes);
    QFETCH(QString, name);
    QFETCH(bool, running);

    QCOMPARE(Platform::IsProcessRunning(processes, OwnPid, name), running);
}

// The snapshot must hold exactly one entry with this process's pid, and it must carry this test's
// executable file name.
void tst_ProcessList::snapshotHoldsThisProcess()
{
    const ProcessList processes = Platform::processSnapshot();
    const QString ownName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const std::int64_t ownPid = Platform::currentProcessId();
    // currentProcessId must agree with Qt's own pid, otherwise the search below would look for the
    // wrong entry.
    QCOMPARE(ownPid, static_cast<std::int64_t>(QCoreApplication::applicationPid()));

    int found = 0;
    for (const ProcessInfo& process : processes) {
        if (process.pid == ownPid) {
            ++found;
            QCOMPARE(QString::fromStdString(process.executableName), ownName);
        }
    }
    QCOMPARE(found, 1);
    QVERIFY2(processes.size() > 1, "a machine runs more than this test");
}

// QVERIFY returns only from this helper and not from its caller, which is why each caller checks
// currentTestFailed after the call.
void tst_ProcessList::startSleeper(QProcess& process, const QString& program)
{
    QVERIFY2(!program.isEmpty(), "could not copy the sleeper helper (is the target \"sleeper\" built?)");
    process.start(program, {QStringLiteral("120")});
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
}

// A copy running under the launcher's own executable name must be found, also when asked for in
// upper case.
void tst_ProcessList::secondLauncherIsFound()
{
    QTemporaryDir dir;
    const QString name = QString::fromStdString(Platform::launcherExecutableName());
    QProcess launcher;
    startSleeper(launcher, sleeperNamed(dir, name));
    if (QTest::currentTestFailed())
        return;

    QVERIFY(Platform::IsProcessRunning(name));
    QVERIFY(Platform::IsProcessRunning(name.toUpper()));
    // The copy is ended and waited for before dir is destroyed, so it no longer runs when its
    // folder is removed.
    launcher.kill();
    launcher.waitForFinished();
}

// A name of our own, so that programs on the machine (e.g. a real launcher) cannot disturb the answer.
void tst_ProcessList::otherProgramIsFoundWhileItRuns()
{
    QTemporaryDir dir;
    // The first 12 characters of a fresh UUID plus the executable suffix make a name that no other
    // program is likely to have.
    const QString name = QStringLiteral("VardenProbe-%1%2")
                             .arg(QUuid::createUuid().toString(QUuid::Id128).left(12),
                                  QString::fromStdString(Platform::executableSuffix()));
    // Checked before the start, so the true result below can only come from this copy.
    QVERIFY(!Platform::IsProcessRunning(name));

    QProcess probe;
    startSleeper(probe, sleeperNamed(dir, name));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(Platform::IsProcessRunning(name));
    QVERIFY(Platform::IsProcessRunning(name.toLower()));

    probe.kill();
    QVERIFY(probe.waitForFinished());
    // After the process has finished, the name must no longer be found, so ended processes drop
    // out of the live list.
    QVERIFY(!Platform::IsProcessRunning(name));
}

QTEST_GUILESS_MAIN(tst_ProcessList)
#include "tst_ProcessList.moc"
