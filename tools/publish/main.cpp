// varden-publish: turns game version folders into the static update tree the launcher reads.

#include "PublishCommandLine.h"
#include "publish/Publisher.h"
#include "util/FileHelpers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <cstdio>
#include <memory>

namespace {

// Exit status 0 follows a printed summary. ExitUsage follows a rejected command line, and
// ExitPublishFailed follows a publish call that answers false.
const int ExitPublishFailed = 1;
const int ExitUsage = 2;
const qint64 ProgressIntervalMs = 1000;

// One line per phase start, then at most one a second, and one when the phase ends (unless it would repeat
// the line before); plain lines read well on a terminal and in a CI log alike.
class ProgressPrinter
{
public:
    void operator()(const PublishProgress& progress) const
    {
        // The callback is handed over by value, so the state sits behind a shared_ptr. Every copy
        // shares one stream, phase, clock and last line, and the const operator can still change
        // them.
        State& state = *m_state;
        const bool newPhase = progress.phase != state.phase;
        if (!newPhase && !progress.finished && state.clock.elapsed() < ProgressIntervalMs)
            return;
        // A phase whose very first report is already finished with a total of 0 prints nothing.
        // state.phase is not updated then, so a later report of it still counts as a new phase.
        if (newPhase && progress.total == 0 && progress.finished)
            return;
        // An unknown total or a finished phase shows 100%. Otherwise the percentage is rounded
        // down, e.g. 150 of 400 bytes gives 37.
        const qint64 percent = progress.finished || progress.total == 0 ? 100 : progress.done * 100 / progress.total;
        const QString line = QStringLiteral("%1: %2% (%3 of %4)")
                                 .arg(progress.phase)
                                 .arg(percent)
                                 .arg(MebibytesText(progress.done) + QStringLiteral(" MiB"),
                                      MebibytesText(progress.total) + QStringLiteral(" MiB"));
        // Phase and clock are updated before the duplicate check, so a suppressed repeat still
        // restarts the one-second interval.
        state.phase = progress.phase;
        state.clock.start();
        // A quick phase may be complete in its first line already; its end would only repeat it.
        if (line == state.lastLine)
            return;
        state.lastLine = line;
        state.err << line << Qt::endl;
    }

private:
    struct State
    {
        QTextStream err{stderr};
        QString phase;
        QString lastLine;
        QElapsedTimer clock;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

void printSummary(const PublishSummary& summary)
{
    // Warnings go to stderr ahead of the counts, and only the counts go to stdout.
    QTextStream out(stdout);
    for (const QString& warning : summary.warnings)
        QTextStream(stderr) << "varden-publish: warning: " << warning << Qt::endl;
    out << "Published " << summary.files << " files, " << MebibytesText(summary.bytes) << " MiB"
        << " (archives " << MebibytesText(summary.archiveBytes) << " MiB"
        << ")" << Qt::endl;
    out << "Archives: " << summary.archivesWritten << " written (" << MebibytesText(summary.archiveBytesWritten)
        << " MiB"
        << "), " << summary.archivesReused << " reused" << Qt::endl;
    out << "Patches: " << summary.patches << " (" << MebibytesText(summary.patchBytes) << " MiB"
        << "), " << summary.patchesWritten << " written, " << summary.patchesReused << " reused" << Qt::endl;
    if (summary.patchSetsKept > 0)
        out << "Patch sets of earlier publishes still offered: " << summary.patchSetsKept << Qt::endl;
    // Milliseconds become seconds with one decimal: 12345 ms prints "12.3 s".
    out << "Time: " << QString::number(summary.elapsedMs / 1000.0, 'f', 1) << " s" << Qt::endl;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("varden-publish"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VARDEN_VERSION));

    PublishCommandLine commandLine;
    switch (commandLine.parse(QCoreApplication::arguments())) {
    case PublishCommandLine::Result::ShowHelp:
        QTextStream(stdout) << commandLine.helpText();
        return 0;
    case PublishCommandLine::Result::ShowVersion:
        QTextStream(stdout) << "varden-publish " << QCoreApplication::applicationVersion() << Qt::endl;
        return 0;
    case PublishCommandLine::Result::Invalid:
        QTextStream(stderr) << "varden-publish: " << commandLine.error() << "\nTry varden-publish --help." << Qt::endl;
        return ExitUsage;
    case PublishCommandLine::Result::Publish:
        break;
    }

    Publisher publisher(commandLine.request());
    // While publish runs, its progress reports go to stderr through ProgressPrinter.
    publisher.setProgressCallback(ProgressPrinter());
    PublishSummary summary;
    QString error;
    // On failure the error and the output folder go to stderr, no summary is printed, and the exit
    // status is ExitPublishFailed.
    if (!publisher.publish(summary, error)) {
        QTextStream(stderr) << "varden-publish: error: " << error << "\nNothing was changed in "
                            << commandLine.request().outputFolder << "." << Qt::endl;
        return ExitPublishFailed;
    }
    printSummary(summary);
    return 0;
}
