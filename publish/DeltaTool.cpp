#include "publish/DeltaTool.h"

#include "platform/ConsoleOutput.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The encoder's source window (-B) is the next power of two at or above the old file's size, so the
// whole old file is in it, within xdelta3's limits: at least its minimum, at most the window the launcher
// itself decodes with on machines with little memory, so every match the encoder finds stays in reach.
// xdelta3 sets up (and clears) its source index for the whole window whatever the file's size: its
// default window of 64 MiB costs tens of megabytes of memory and most of the time of a small patch,
// while a window that just holds the file gives the same patch bytes.
const qint64 MinimumSourceWindow = 512LL * 1024;
const qint64 LargeSourceWindow = 256LL * 1024 * 1024;
const int MaxReportedLines = 8;

// What xdelta3 said, without the progress lines -v adds ("xdelta3: 3: in 1.2 MiB: out 8.00 MiB: ..."),
// on one line.
QString reasonOf(const QByteArray& output)
{
    static const QRegularExpression progress(QStringLiteral("^xdelta3: \\d+: in "));
    QStringList lines = Platform::decodeConsoleOutput(output).trimmed().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.erase(
        std::remove_if(lines.begin(), lines.end(), [](const QString& line) { return progress.match(line).hasMatch(); }),
        lines.end());
    return lines.mid(0, MaxReportedLines).join(QStringLiteral(" / "));
}

} // namespace

DeltaTool::DeltaTool(const QString& program) : m_program(program) {}

bool DeltaTool::encode(const QString& oldPath, const QString& newPath, const QString& patchPath, QString& error) const
{
    const qint64 oldSize = QFileInfo(oldPath).size();
    qint64 window = MinimumSourceWindow;
    while (window < oldSize && window < LargeSourceWindow)
        window *= 2;
    return run({"-e", "-f", "-A", "-D", "-S", "none", "-B", QString::number(window), "-s", oldPath, newPath, patchPath},
               error);
}

bool DeltaTool::decode(const QString& oldPath, const QString& patchPath, const QString& outputPath,
                       QString& error) const
{
    return run({"-v", "-d", "-f", "-B", QString::number(LargeSourceWindow), "-s", oldPath, patchPath, outputPath},
               error);
}

bool DeltaTool::isAvailable(QString& error) const
{
    return run({"-V"}, error);
}

bool DeltaTool::run(const QStringList& arguments, QString& error) const
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(m_program, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(-1)) {
        error = QStringLiteral("%1 could not be started: %2").arg(m_program, process.errorString());
        return false;
    }
    process.closeWriteChannel();
    if (!process.waitForFinished(-1)) {
        error = QStringLiteral("%1 did not finish: %2").arg(m_program, process.errorString());
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString output = reasonOf(process.readAll());
        error = QStringLiteral("%1 %2 failed (exit code %3): %4")
                    .arg(m_program, arguments.join(QLatin1Char(' ')))
                    .arg(process.exitCode())
                    .arg(output);
        return false;
    }
    return true;
}
