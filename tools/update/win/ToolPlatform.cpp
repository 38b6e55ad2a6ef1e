// Windows side of ToolPlatform: console control events arrive on a thread of the system's and are posted to
// the receiver's event loop; processes are probed with OpenProcess.

#include "ToolPlatform.h"

#include <QMetaObject>
#include <QObject>

#include <atomic>

#include <windows.h>

namespace {

std::atomic<DWORD> g_received{0};
std::atomic<bool> g_handled{false};
QObject* g_receiver = nullptr;
std::function<void(const QString&)> g_handler;

QString eventName(DWORD type)
{
    switch (type) {
    case CTRL_C_EVENT:
        return QStringLiteral("Ctrl-C");
    case CTRL_BREAK_EVENT:
        return QStringLiteral("Ctrl-Break");
    case CTRL_CLOSE_EVENT:
        return QStringLiteral("console closed");
    default:
        return QStringLiteral("session ends");
    }
}

BOOL WINAPI onConsoleEvent(DWORD type)
{
    DWORD none = 0;
    g_received.compare_exchange_strong(none, type + 1);
    // A second request goes to the system's handler, which ends the process at once.
    if (g_handled.exchange(true))
        return FALSE;
    QMetaObject::invokeMethod(
        g_receiver, [type]() { g_handler(eventName(type)); }, Qt::QueuedConnection);
    // The system ends the process when this returns from a close, log-off or shut-down event: wait so
    // that the run can end in order first (the process ends sooner when the run is done).
    if (type != CTRL_C_EVENT && type != CTRL_BREAK_EVENT)
        Sleep(5000);
    return TRUE;
}

} // namespace

namespace ToolPlatform {

bool watchInterrupts(QObject* receiver, std::function<void(const QString& signal)> handler, QString& error)
{
    g_receiver = receiver;
    g_handler = std::move(handler);
    if (SetConsoleCtrlHandler(onConsoleEvent, TRUE))
        return true;
    error = QStringLiteral("cannot watch for Ctrl-C (error %1)").arg(GetLastError());
    return false;
}

QString interruptReceived()
{
    const DWORD received = g_received.load();
    return received == 0 ? QString() : eventName(received - 1);
}

// Ids no process can have count as running: nothing is removed on their word.
bool processRuns(qint64 processId)
{
    if (processId <= 0 || processId > qint64(MAXDWORD))
        return true;
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(processId));
    if (!process)
        return GetLastError() != ERROR_INVALID_PARAMETER;
    DWORD exitCode = 0;
    const bool running = !GetExitCodeProcess(process, &exitCode) || exitCode == STILL_ACTIVE;
    CloseHandle(process);
    return running;
}

} // namespace ToolPlatform
