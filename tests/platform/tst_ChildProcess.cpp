// A program started through ChildProcess or PipedChild dies with the process that started it, also when
// that process is killed and gets no chance to clean up; and a child whose parent is already gone never
// runs. PipedChild hands over the program's output and how it ended.

#include "platform/ChildLifetime.h"
#include "platform/PipedChild.h"
#include "support/TestPaths.h"

#include <QProcess>
#include <QtTest>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

class tst_ChildProcess : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void childDiesWithKilledParent_data();
    void childDiesWithKilledParent();
    void pipedChildReports_data();
    void pipedChildReports();
    void bindingAfterFork_data();
    void bindingAfterFork();
};

#ifdef Q_OS_LINUX

namespace {

// The exit status of a process this test is the parent of, once it has ended; -1 while it still runs.
int reapedStatus(pid_t pid)
{
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid ? status : -1;
}

bool killedBySigkill(int status)
{
    return status != -1 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

} // namespace

// Orphans of the helper are adopted by this process rather than by init, so the test can reap them and
// see how they ended, whatever else runs on the machine.
void tst_ChildProcess::initTestCase()
{
    QCOMPARE(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
}

void tst_ChildProcess::childDiesWithKilledParent_data()
{
    QTest::addColumn<QStringList>("mode");
    QTest::newRow("ChildProcess") << QStringList();
    QTest::newRow("PipedChild") << QStringList{"--piped"};
}

void tst_ChildProcess::childDiesWithKilledParent()
{
    QFETCH(QStringList, mode);
    QProcess parent;
    parent.start(TestPaths::builtProgram("child_process_parent"),
                 mode + QStringList{TestPaths::builtProgram("sleeper"), "300"});
    QVERIFY(parent.waitForStarted());
    QTRY_VERIFY(parent.canReadLine());
    const pid_t child = static_cast<pid_t>(parent.readLine().trimmed().toLongLong());
    QVERIFY(child > 0);
    QCOMPARE(kill(child, 0), 0);

    parent.kill(); // SIGKILL: the helper runs no code of its own any more
    QVERIFY(parent.waitForFinished());
    int status = -1;
    const bool gone = QTest::qWaitFor([&] { return (status = reapedStatus(child)) != -1; }, 5000);
    if (!gone) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    QVERIFY2(gone, "the child outlived the process that started it");
    QVERIFY(killedBySigkill(status));
}

void tst_ChildProcess::bindingAfterFork_data()
{
    QTest::addColumn<bool>("parentAlive");
    QTest::newRow("parent alive: the child runs on") << true;
    QTest::newRow("parent already gone: the child ends at once") << false;
}

// The second row stands for the race where the starter dies between fork and the kernel request: the
// child then sees another parent id than the one taken before the fork.
void tst_ChildProcess::bindingAfterFork()
{
    QFETCH(bool, parentAlive);
    const std::int64_t expectedParent = parentAlive ? getpid() : getpid() + 1;
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        Platform::bindToParentAfterFork(expectedParent);
        _exit(7);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    if (parentAlive)
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 7);
    else
        QVERIFY(killedBySigkill(status));
}

void tst_ChildProcess::pipedChildReports_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("succeeded");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("output");
    QTest::newRow("both streams, exit 0") << "/bin/sh"
                                          << "echo out; echo err >&2" << true << true << "exit code 0"
                                          << "out\nerr\n";
    QTest::newRow("exit 3") << "/bin/sh"
                            << "echo failing; exit 3" << true << false << "exit code 3"
                            << "failing\n";
    QTest::newRow("killed") << "/bin/sh"
                            << "kill -9 $$" << true << false << "killed by signal 9"
                            << "";
    QTest::newRow("no such program") << "/nonexistent/xdelta3"
                                     << "" << false << false << ""
                                     << "";
}

void tst_ChildProcess::pipedChildReports()
{
    QFETCH(QString, program);
    QFETCH(QString, script);
    QFETCH(bool, started);
    QFETCH(bool, succeeded);
    QFETCH(QString, ending);
    QFETCH(QString, output);
    Platform::PipedChild child;
    std::string error;
    QCOMPARE(child.start(program.toStdString(), {"-c", script.toStdString()}, error), started);
    if (!started) {
        QVERIFY2(QString::fromStdString(error).contains(program), error.c_str());
        return;
    }
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(child.succeeded(), succeeded);
    QCOMPARE(QString::fromStdString(child.endText()), ending);
    QCOMPARE(QString::fromStdString(child.takeOutput()), output);
}

#else

void tst_ChildProcess::initTestCase()
{
    QSKIP("the death of a parent is observed through Linux process facilities");
}

void tst_ChildProcess::childDiesWithKilledParent_data() {}
void tst_ChildProcess::childDiesWithKilledParent() {}
void tst_ChildProcess::pipedChildReports_data() {}
void tst_ChildProcess::pipedChildReports() {}
void tst_ChildProcess::bindingAfterFork_data() {}
void tst_ChildProcess::bindingAfterFork() {}

#endif

QTEST_GUILESS_MAIN(tst_ChildProcess)
#include "tst_ChildProcess.moc"
