#include "publish/ParallelRunner.h"

#include <QAtomicInt>
#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>
#include <QWaitCondition>

#include <atomic>
#include <memory>

namespace {

const unsigned long ProgressIntervalMs = 250;

struct SharedState
{
    const QVector<ParallelRunner::Job>* jobs = nullptr;
    const QVector<qint64>* weights = nullptr;
    std::atomic<int> next{0};
    std::atomic<qint64> done{0};
    std::atomic<bool> failed{false};
    QMutex mutex;
    QWaitCondition finished;
    int runningWorkers = 0;
    int failedIndex = -1;
    QString error;
};

void workLoop(SharedState& state)
{
    for (;;) {
        const int index = state.next.fetch_add(1);
        if (index >= state.jobs->size() || state.failed.load())
            break;
        QString error;
        const bool ok = (*state.jobs)[index](error);
        state.done += state.weights->value(index);
        if (!ok) {
            QMutexLocker lock(&state.mutex);
            state.failed = true;
            if (state.failedIndex < 0 || index < state.failedIndex) {
                state.failedIndex = index;
                state.error = error;
            }
        }
    }
    QMutexLocker lock(&state.mutex);
    --state.runningWorkers;
    state.finished.wakeAll();
}

} // namespace

bool ParallelRunner::run(const QString& phase, const QVector<Job>& jobs, const QVector<qint64>& weights,
                         const ProgressCallback& progress, QString& error)
{
    PublishProgress report;
    report.phase = phase;
    for (const qint64 weight : weights)
        report.total += weight;
    if (jobs.isEmpty()) {
        report.finished = true;
        if (progress)
            progress(report);
        return true;
    }

    auto state = std::make_shared<SharedState>();
    state->jobs = &jobs;
    state->weights = &weights;
    QThreadPool* pool = QThreadPool::globalInstance();
    const int workers = qMax(1, qMin(pool->maxThreadCount(), jobs.size()));
    state->runningWorkers = workers;
    for (int i = 0; i < workers; ++i)
        pool->start([state] { workLoop(*state); });

    QMutexLocker lock(&state->mutex);
    while (state->runningWorkers > 0) {
        state->finished.wait(&state->mutex, ProgressIntervalMs);
        report.done = state->done.load();
        if (progress && state->runningWorkers > 0) {
            lock.unlock();
            progress(report);
            lock.relock();
        }
    }
    report.done = state->done.load();
    report.finished = true;
    if (state->failed) {
        error = state->error;
        return false;
    }
    lock.unlock();
    if (progress)
        progress(report);
    return true;
}
