// POSIX side of ToolPlatform: signals are handed to the event loop through a pipe (the handler only writes
// one byte and sets a flag, both async-signal-safe), processes are probed with kill(pid, 0).

#include "ToolPlatform.h"

#include <QObject>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

int g_pipe[2] = {-1, -1};
volatile std::sig_atomic_t g_received = 0;

void onSignal(int number)
{
    const int savedErrno = errno;
    if (g_received == 0)
        g_received = number;
    // A second request ends the process at once, should the orderly end hang.
    struct sigaction fallback = {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(SIGINT, &fallback, nullptr);
    sigaction(SIGTERM, &fallback, nullptr);
    const char byte = 1;
    if (write(g_pipe[1], &byte, 1) < 0) {
        // The pipe is full: a byte is already waiting for the event loop.
    }
    errno = savedErrno;
}

QString signalName(int number)
{
    switch (number) {
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    default:
        return QStringLiteral("signal %1").arg(number);
    }
}

} // namespace

namespace ToolPlatform {

bool watchInterrupts(QObject* receiver, std::function<void(const QString& signal)> handler, QString& error)
{
    if (pipe(g_pipe) != 0) {
        error = QStringLiteral("cannot watch for interrupts: ") + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    for (int end : g_pipe) {
        fcntl(end, F_SETFD, FD_CLOEXEC);
        fcntl(end, F_SETFL, fcntl(end, F_GETFL) | O_NONBLOCK);
    }
    auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, receiver);
    QObject::connect(notifier, &QSocketNotifier::activated, receiver, [notifier, handler]() {
        char bytes[16];
        while (read(g_pipe[0], bytes, sizeof bytes) > 0) {
        }
        notifier->setEnabled(false);
        handler(interruptReceived());
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : {SIGINT, SIGTERM}) {
        if (sigaction(number, &action, nullptr) != 0) {
            error = QStringLiteral("cannot watch for %1: %2")
                        .arg(signalName(number), QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
    }
    return true;
}

QString interruptReceived()
{
    const int number = g_received;
    return number == 0 ? QString() : signalName(number);
}

// Ids no process can have count as running: nothing is removed on their word.
bool processRuns(qint64 processId)
{
    const pid_t pid = pid_t(processId);
    if (processId <= 0 || qint64(pid) != processId)
        return true;
    return kill(pid, 0) == 0 || errno != ESRCH;
}

} // namespace ToolPlatform
