#include "platform/ProcessAlive.h"

#include <windows.h>

namespace Platform {

bool IsProcessAlive(std::int64_t pid)
{
    if (pid <= 0 || pid > 0xFFFFFFFFLL)
        return false;
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    if (!process) {
        // No such process; any other refusal (access denied) means it exists.
        return GetLastError() != ERROR_INVALID_PARAMETER;
    }
    // A handle also opens for a process that ended while others still hold handles to it.
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
}

} // namespace Platform
