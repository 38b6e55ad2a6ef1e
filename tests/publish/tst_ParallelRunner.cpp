// The job queue of the publisher: the largest jobs start first, so that the two cores do not end a phase
// with one long job running alone; a failure stops what comes after it in that order and is reported the
// same way every time; and nothing of a run outlives it, so nothing is left running when the program exits.

#include "publish/ParallelRunner.h"

#include <QMutex>
#include <QtTest>

#include <atomic>

namespace {

std::atomic<int> trackersMade{0};
std::atomic<int> trackersEnded{0};

// Thread-local data of a worker thread: ended when its thread has torn down completely.
struct ThreadTracker
{
    ThreadTracker() { ++trackersMade; }
    ~ThreadTracker() { ++trackersEnded; }
};

} // namespace

class tst_ParallelRunner : public QObject
{
    Q_OBJECT
private slots:
    void startOrder_data();
    void startOrder();
    void jobsStartLargestFirst();
    void failureStopsTheJobsAfterIt();
    void threadsHaveEndedWhenRunReturns();
};

void tst_ParallelRunner::startOrder_data()
{
    QTest::addColumn<QVector<qint64>>("weights");
    QTest::addColumn<QVector<int>>("order");

    QTest::newRow("by weight") << QVector<qint64>{10, 30, 20} << QVector<int>{1, 2, 0};
    QTest::newRow("equal weights in list order") << QVector<qint64>{5, 7, 5, 7} << QVector<int>{1, 3, 0, 2};
    QTest::newRow("already ordered") << QVector<qint64>{3, 2, 1} << QVector<int>{0, 1, 2};
    QTest::newRow("one job") << QVector<qint64>{0} << QVector<int>{0};
}

void tst_ParallelRunner::startOrder()
{
    QFETCH(QVector<qint64>, weights);
    QFETCH(QVector<int>, order);
    QCOMPARE(ParallelRunner::startOrder(weights, weights.size()), order);
}

// With one worker the jobs run one after the other, in the order they start.
void tst_ParallelRunner::jobsStartLargestFirst()
{
    QMutex mutex;
    QVector<int> started;
    QVector<ParallelRunner::Job> jobs;
    const QVector<qint64> weights{1, 400, 20, 3000, 20};
    for (int i = 0; i < weights.size(); ++i) {
        jobs.append([i, &mutex, &started](QString&) {
            QMutexLocker lock(&mutex);
            started.append(i);
            return true;
        });
    }
    QString error;
    QVERIFY2(ParallelRunner::run(QStringLiteral("test"), jobs, weights, ProgressCallback(), error, 1),
             qPrintable(error));
    QCOMPARE(started, (QVector<int>{3, 1, 2, 4, 0}));
}

void tst_ParallelRunner::failureStopsTheJobsAfterIt()
{
    QMutex mutex;
    QVector<int> started;
    QVector<ParallelRunner::Job> jobs;
    const QVector<qint64> weights{10, 50, 30, 40};
    for (int i = 0; i < weights.size(); ++i) {
        jobs.append([i, &mutex, &started](QString& error) {
            QMutexLocker lock(&mutex);
            started.append(i);
            error = QStringLiteral("job %1 failed").arg(i);
            return i != 3 && i != 2;
        });
    }
    QString error;
    QVERIFY(!ParallelRunner::run(QStringLiteral("test"), jobs, weights, ProgressCallback(), error, 1));
    // Job 3 fails second in the order (50, 40, 30, 10): job 2 and job 0 after it never start.
    QCOMPARE(error, QStringLiteral("job 3 failed"));
    QCOMPARE(started, (QVector<int>{1, 3}));
}

// Thread-local data of the workers (libzip's use of OpenSSL leaves some) is gone when run() returns, so
// its teardown never races the program's exit handlers.
void tst_ParallelRunner::threadsHaveEndedWhenRunReturns()
{
    trackersMade = 0;
    trackersEnded = 0;
    QVector<ParallelRunner::Job> jobs;
    QVector<qint64> weights;
    for (int i = 0; i < 8; ++i) {
        jobs.append([](QString&) {
            thread_local ThreadTracker tracker;
            (void)tracker;
            return true;
        });
        weights.append(1);
    }
    QString error;
    QVERIFY2(ParallelRunner::run(QStringLiteral("test"), jobs, weights, ProgressCallback(), error, 2),
             qPrintable(error));
    QVERIFY(trackersMade.load() >= 1);
    QCOMPARE(trackersEnded.load(), trackersMade.load());
}

QTEST_GUILESS_MAIN(tst_ParallelRunner)
#include "tst_ParallelRunner.moc"
