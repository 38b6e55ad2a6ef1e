#include "platform/ProcessCheck.h"

namespace Platform {

bool IsProcessRunning(const std::vector<ProcessInfo>& processes, std::int64_t ownPid, const QString& executableName)
{
    bool running = false;
    for (const ProcessInfo& process : processes) {
        if (process.pid == ownPid)
            continue;
        if (QString::fromStdString(process.executableName).compare(executableName, Qt::CaseInsensitive) == 0)
            running = true;
    }
    return running;
}

bool IsProcessRunning(const QString& executableName)
{
    return IsProcessRunning(processSnapshot(), currentProcessId(), executableName);
}

} // namespace Platform
