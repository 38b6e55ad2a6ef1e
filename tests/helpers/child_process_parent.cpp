// Test helper: starts the program given as its first argument (with the remaining arguments) through
// ChildProcess, or through Platform::PipedChild after "--piped", prints the child's process id on a line
// of its own, and then waits for the child, so the starting thread stays alive until the test kills this
// process.

#include "platform/ChildProcess.h"
#ifndef Q_OS_WIN
#include "platform/PipedChild.h"
#include <string>
#include <vector>
#endif

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty()) {
        std::fputs("usage: child_process_parent [--piped] PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
#ifndef Q_OS_WIN
    if (arguments.value(0) == QLatin1String("--piped") && arguments.size() > 1) {
        arguments.removeFirst();
        std::vector<std::string> words;
        for (const QString& argument : arguments.mid(1))
            words.push_back(argument.toStdString());
        Platform::PipedChild piped;
        std::string error;
        if (!piped.start(arguments.first().toStdString(), words, error)) {
            std::fprintf(stderr, "could not start: %s\n", error.c_str());
            return 1;
        }
        std::printf("%lld\n", static_cast<long long>(piped.processId()));
        std::fflush(stdout);
        piped.waitForFinished(-1);
        return 0;
    }
#endif
    ChildProcess child;
    child.start(arguments.takeFirst(), arguments);
    if (!child.waitForStarted()) {
        std::fprintf(stderr, "could not start: %s\n", qPrintable(child.errorString()));
        return 1;
    }
    std::printf("%lld\n", static_cast<long long>(child.processId()));
    std::fflush(stdout);
    child.waitForFinished(-1);
    return 0;
}
