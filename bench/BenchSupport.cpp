/*
 * Helpers shared by the benchmark programs: creating reusable random input files, timing an
 * external baseline program, printing a comparison line, and choosing and flushing the data
 * folder.
 */
#include "BenchSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>

#include <cstdio>

bool Bench::writeRandomFile(const QString& path, qint64 size)
{
    // A file already at the requested size is kept as it is, so repeated runs skip regenerating
    // large inputs; its content is not checked.
    if (QFileInfo(path).size() == size && QFileInfo::exists(path))
        return true;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray block(1 << 20, Qt::Uninitialized);
    // Seeding with the size makes the bytes depend only on the size. Each pass refills the whole 1
    // MiB block but writes only what is still missing.
    QRandomGenerator generator{quint32(size)};
    for (qint64 written = 0; written < size;) {
        generator.fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
        const qint64 chunk = qMin<qint64>(block.size(), size - written);
        if (file.write(block.constData(), chunk) != chunk)
            return false;
        written += chunk;
    }
    return true;
}

double Bench::timeProgram(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    QProcess process;
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The child's standard output goes to the null device, while its error output passes through
    // to this program's stderr.
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    // Waits with no time limit. A failed start, a crash or a non-zero exit code all count as
    // failure and give -1.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "baseline %s failed: %s\n", qPrintable(program), qPrintable(process.errorString()));
        return -1;
    }
    return timer.nsecsElapsed() / 1e9;
}

void Bench::report(const QString& name, double ours, double baseline, double goal)
{
    // With no positive baseline time the ratio is printed as 0.
    const double ratio = baseline > 0 ? ours / baseline : 0;
    std::printf("%-40s ours %7.2f s   baseline %7.2f s   ratio %5.2f   (goal <= %.2f) %s\n", qPrintable(name), ours,
                baseline, ratio, goal, ratio <= goal ? "met" : "MISSED");
    std::fflush(stdout);
}

QString Bench::dataFolder()
{
    const QString folder = qEnvironmentVariableIsSet("VARDEN_BENCH_DIR") ? qEnvironmentVariable("VARDEN_BENCH_DIR")
                                                                         : QStringLiteral("/tmp/varden-bench");
    QDir().mkpath(folder);
    return folder;
}

void Bench::settleDisk()
{
    QProcess::execute(QStringLiteral("sync"), {});
}
