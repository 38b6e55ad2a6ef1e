#include "publish/SingleEntryZip.h"

#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/wait.h>
#include <unistd.h>
#endif

// The publisher writes a release's first archives from several worker threads at once. The zip library
// sets up some of its state on the first archive it opens; whether that is safe when threads race for it
// shows only in a process that has not opened an archive yet, so every round runs in a child process forked
// from this one, which itself never opens an archive.
class tst_ConcurrentArchives : public QObject
{
    Q_OBJECT

private slots:
    void firstArchivesOfAProcessWrittenAtOnce();
};

namespace {

const int WriterCount = 8;

// Writes one archive from each of WriterCount threads released together; returns how many failed.
int writeTogether(const QString& folder, int round)
{
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    std::atomic<int> failures{0};
    std::vector<std::thread> writers;
    for (int index = 0; index < WriterCount; ++index) {
        writers.emplace_back([&, index] {
            const QString path = QStringLiteral("%1/r%2-%3.zip").arg(folder).arg(round).arg(index);
            const QByteArray content(1000, char('a' + index));
            ++ready;
            while (!go.load())
                std::this_thread::yield();
            QString error;
            if (!SingleEntryZip::write(path, QStringLiteral("file.bin"), QString(), content, 1, error))
                ++failures;
        });
    }
    while (ready.load() < WriterCount)
        std::this_thread::yield();
    go = true;
    for (auto& writer : writers)
        writer.join();
    return failures.load();
}

} // namespace

void tst_ConcurrentArchives::firstArchivesOfAProcessWrittenAtOnce()
{
#ifdef Q_OS_UNIX
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The race was lost in about one round of fifty here: 600 rounds show it all but every time.
    const int rounds = 600;
    int failedRounds = 0;
    for (int round = 0; round < rounds; ++round) {
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0)
            _exit(writeTogether(folder.path(), round) == 0 ? 0 : 1);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        if (WEXITSTATUS(status) != 0)
            ++failedRounds;
        if (round % 100 == 99)
            QVERIFY(QDir(folder.path()).removeRecursively() && QDir().mkpath(folder.path()));
    }
    QCOMPARE(failedRounds, 0);
#else
    QSKIP("needs fork()");
#endif
}

QTEST_GUILESS_MAIN(tst_ConcurrentArchives)
#include "tst_ConcurrentArchives.moc"
