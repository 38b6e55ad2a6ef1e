#pragma once

// Runs a list of independent jobs on worker threads of its own (one per core) while the calling thread
// waits and reports progress. Jobs start in order of decreasing weight (equal weights in list order), so
// the longest ones do not end up running alone at the end. After a failure no job after it in that order
// is started; the jobs already running finish, and so does every job before it. The error reported is the
// one of the failed job that comes first in that order, so the same input always gives the same message.
//
// run() returns only when its threads have ended completely, their thread-local data included, so nothing
// of a run is left when the program exits. Qt 5's pool threads are not like that: QThread::wait() returns
// before a thread has torn down its thread-local data (OpenSSL's random generator state, which libzip
// uses to name its temporary files, among them), and that teardown then races the program's exit
// handlers, which crashed the publisher at exit now and then.

#include "publish/PublishProgress.h"

#include <QString>
#include <QVector>

#include <functional>

class ParallelRunner
{
public:
    // A job does one piece of work and answers false with an error text on failure.
    using Job = std::function<bool(QString& error)>;

    // weights are the job's share of the phase's progress (bytes, usually) and set the order in which jobs
    // start; progress is called on the calling thread a few times a second and once at the end. workers
    // is the number of threads; 0 means one per core.
    static bool run(const QString& phase, const QVector<Job>& jobs, const QVector<qint64>& weights,
                    const ProgressCallback& progress, QString& error, int workers = 0);

    // The order in which run() starts the jobs: indices by decreasing weight, equal weights in list order.
    static QVector<int> startOrder(const QVector<qint64>& weights, int jobCount);
};
