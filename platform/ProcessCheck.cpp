/*
 * Answers whether an executable runs by scanning a process list, either one that is passed in or a
 * fresh processSnapshot. IsProcessRunning compares case-insensitively and skips ownPid, while
 * IsExactProcessRunning compares the UTF-8 bytes exactly and counts the own process too.
 */
#include "platform/ProcessCheck.h"

namespace Platform {

bool IsProcessRunning(const std::vector<ProcessInfo>& processes, std::int64_t ownPid, const QString& executableName)
{
    bool running = false;
    for (const ProcessInfo& process : processes) {
        if (process.pid == ownPid)
            continue;
        // Each name is decoded from UTF-8 into a QString first, so "varden.EXE" matches
        // "Varden.exe".
        if (QString::fromStdString(process.executableName).compare(executableName, Qt::CaseInsensitive) == 0)
            running = true;
    }
    return running;
}

bool IsProcessRunning(const QString& executableName)
{
    return IsProcessRunning(processSnapshot(), currentProcessId(), executableName);
}

bool IsExactProcessRunning(const std::vector<ProcessInfo>& processes, const QString& executableName)
{
    const std::string name = executableName.toStdString();
    for (const ProcessInfo& process : processes) {
        if (process.executableName == name)
            return true;
    }
    return false;
}

bool IsExactProcessRunning(const QString& executableName)
{
    return IsExactProcessRunning(processSnapshot(), executableName);
}

} // namespace Platform
