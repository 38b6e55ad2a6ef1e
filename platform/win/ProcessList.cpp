/*
 * Lists running processes from a Toolhelp snapshot as pairs of id and UTF-8 executable name, or an
 * empty list when no snapshot can be taken. Also gives the current process's id, widened to 64
 * bits.
 */
#include "platform/ProcessList.h"

#include "platform/win/WideText.h"

#include <tlhelp32.h>

namespace Platform {

std::vector<ProcessInfo> processSnapshot()
{
    std::vector<ProcessInfo> processes;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return processes;
    PROCESSENTRY32W entry = {};
    // Process32FirstW requires dwSize to be set before the walk begins.
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        // szExeFile holds the file name only, e.g. "VardenLauncher.exe".
        processes.push_back({static_cast<std::int64_t>(entry.th32ProcessID), Win::toUtf8(entry.szExeFile)});
    }
    CloseHandle(snapshot);
    return processes;
}

std::int64_t currentProcessId()
{
    return static_cast<std::int64_t>(GetCurrentProcessId());
}

} // namespace Platform
