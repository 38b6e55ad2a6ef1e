#pragma once

// Runs a list of independent jobs on the global thread pool (one worker per pool thread) while the
// calling thread waits and reports progress. After the first failure no further job is started; the
// jobs already running finish. The error reported is the one of the failed job with the lowest index,
// so the same input always gives the same message.

#include "publish/PublishProgress.h"

#include <QString>
#include <QVector>

#include <functional>

class ParallelRunner
{
public:
    // A job does one piece of work and answers false with an error text on failure.
    using Job = std::function<bool(QString& error)>;

    // weights are the job's share of the phase's progress (bytes, usually); progress is called on the
    // calling thread a few times a second and once at the end.
    static bool run(const QString& phase, const QVector<Job>& jobs, const QVector<qint64>& weights,
                    const ProgressCallback& progress, QString& error);
};
