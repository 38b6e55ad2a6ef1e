// Test helper: starts the program given as its first argument (with the remaining arguments) through
// ChildProcess, prints the child's process id on a line of its own, and then waits for the child, so
// the starting thread stays alive until the test kills this process.

#include "platform/ChildProcess.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty()) {
        std::fputs("usage: child_process_parent PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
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
