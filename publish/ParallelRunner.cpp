/*
 * Runs the jobs on plain std::thread workers that share one SharedState. Each worker claims the
 * next position of the weight-sorted order from an atomic counter, runs that job and adds its
 * weight to the done counter. The calling thread waits on a condition variable under the state's
 * mutex, waking at least every interval to report progress, until the worker count drops to zero,
 * and then joins every thread. The lowest failing position and its error are kept under the mutex,
 * so the error returned depends only on the order.
 */
#include "publish/ParallelRunner.h"

#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QWaitCondition>

#include <algorithm>
#include <atomic>
#include <limits>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// The longest wait between two progress reports; a worker that ends wakes the wait sooner.
const unsigned long ProgressIntervalMs = 250;

struct SharedState
{
    const QVector<ParallelRunner::Job>* jobs = nullptr;
    const QVector<qint64>* weights = nullptr;
    QVector<int> order;
    // Next position in order to hand out: fetch_add gives each position to exactly one worker, and
    // values past the end only make workers stop.
    std::atomic<int> next{0};
    std::atomic<qint64> done{0};
    // Position in order of the first failed job known so far; jobs after it are not started.
    std::atomic<int> firstFailure{std::numeric_limits<int>::max()};
    QMutex mutex;
    QWaitCondition finished;
    // Workers still inside workLoop; run() reads it under mutex and stops waiting when it reaches
    // zero.
    int runningWorkers = 0;
    QString error;
};

void noteFailure(SharedState& state, int position, const QString& error)
{
    QMutexLocker lock(&state.mutex);
    // Compared under the mutex so that, with failures at positions 5 and then 3, the error kept is
    // the one at position 3, whatever the order the workers arrive in.
    if (position < state.firstFailure.load()) {
        state.firstFailure = position;
        state.error = error;
    }
}

// Every position before a failed one is run even when it is taken after the failure: the failure that
// comes first in the order is then always found, whatever the timing.
void workLoop(SharedState& state)
{
    for (;;) {
        const int position = state.next.fetch_add(1);
        // With a failure known at position 4, a worker that claims position 2 still runs it, while
        // one that claims 5 stops.
        if (position >= state.order.size() || position > state.firstFailure.load())
            break;
        const int index = state.order[position];
        QString error;
        const bool ok = (*state.jobs)[index](error);
        // Counted whether the job succeeded or not; value() gives 0 for an index past the end of
        // weights.
        state.done += state.weights->value(index);
        if (!ok)
            noteFailure(state, position, error);
    }
    QMutexLocker lock(&state.mutex);
    --state.runningWorkers;
    state.finished.wakeAll();
}

} // namespace

QVector<int> ParallelRunner::startOrder(const QVector<qint64>& weights, int jobCount)
{
    QVector<int> order(jobCount);
    for (int i = 0; i < jobCount; ++i)
        order[i] = i;
    // Stable, so equal weights keep index order: weights {5, 9, 5} give order {1, 0, 2}.
    std::stable_sort(order.begin(), order.end(),
                     [&weights](int a, int b) { return weights.value(a) > weights.value(b); });
    return order;
}

// Starts up to count threads running workLoop; when none can be started the calling thread does the work.
std::vector<std::thread> startWorkers(SharedState& state, int count)
{
    std::vector<std::thread> threads;
    state.runningWorkers = count;
    for (int i = 0; i < count; ++i) {
        try {
            threads.emplace_back([&state] { workLoop(state); });
        } catch (const std::system_error&) {
            QMutexLocker lock(&state.mutex);
            // Threads that never started will never decrement the count, so they are taken off
            // here, under the mutex because started workers may already be decrementing it: with
            // count 4 and a failure at i = 2, two come off.
            state.runningWorkers -= count - i;
            break;
        }
    }
    if (threads.empty()) {
        // The calling thread becomes the single worker; workLoop's own decrement brings the count
        // back to zero before run() waits.
        state.runningWorkers = 1;
        workLoop(state);
    }
    return threads;
}

bool ParallelRunner::run(const QString& phase, const QVector<Job>& jobs, const QVector<qint64>& weights,
                         const ProgressCallback& progress, QString& error, int workers)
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

    SharedState state;
    state.jobs = &jobs;
    state.weights = &weights;
    state.order = startOrder(weights, jobs.size());
    // At least one thread and at most one per job: 8 cores and 3 jobs give 3 threads.
    const int count = qBound(1, workers > 0 ? workers : QThread::idealThreadCount(), jobs.size());
    std::vector<std::thread> threads = startWorkers(state, count);
    QMutexLocker lock(&state.mutex);
    while (state.runningWorkers > 0) {
        state.finished.wait(&state.mutex, ProgressIntervalMs);
        report.done = state.done.load();
        // The mutex is released around the callback so finishing workers are not held up by it.
        if (progress && state.runningWorkers > 0) {
            lock.unlock();
            progress(report);
            lock.relock();
        }
    }
    lock.unlock();
    for (std::thread& thread : threads)
        thread.join();

    report.done = state.done.load();
    report.finished = true;
    // On failure the final report is not delivered; only error is set.
    if (state.firstFailure.load() != std::numeric_limits<int>::max()) {
        error = state.error;
        return false;
    }
    if (progress)
        progress(report);
    return true;
}
