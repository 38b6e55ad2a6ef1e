/*
 * Returns the machine's installed physical memory in bytes, or 0 when GlobalMemoryStatusEx fails.
 */
#include "platform/SystemMemory.h"

#include "platform/win/WideText.h"

namespace Platform {

std::uint64_t totalPhysicalMemory()
{
    MEMORYSTATUSEX status = {};
    status.dwLength = sizeof(status);
    if (!GlobalMemoryStatusEx(&status))
        return 0;
    return static_cast<std::uint64_t>(status.ullTotalPhys);
}

} // namespace Platform
