#pragma once

// Small shared pieces of the benchmark programs: data generation, timing of external baselines,
// and the result lines every benchmark prints.

#include <QString>
#include <QStringList>

namespace Bench {

// Writes size bytes of incompressible data to path (reused when a file of that size is there).
bool writeRandomFile(const QString& path, qint64 size);

// Runs program with arguments in workingFolder and returns the wall time in seconds, or -1 on failure.
double timeProgram(const QString& program, const QStringList& arguments, const QString& workingFolder = QString());

// "name: ours 1.23 s, baseline 1.00 s, ratio 1.23 (goal <= 1.30)".
void report(const QString& name, double ours, double baseline, double goal);

// Writes dirty pages out, so that a timed run does not pay for the previous run's writes.
void settleDisk();

// Bench data lives here (VARDEN_BENCH_DIR, else /tmp/varden-bench).
QString dataFolder();

} // namespace Bench
