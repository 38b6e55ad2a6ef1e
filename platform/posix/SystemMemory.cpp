/*
 * Total RAM in bytes: sysinfo counts totalram in units of mem_unit; 0 when the call fails.
 */
#include "platform/SystemMemory.h"

#include <sys/sysinfo.h>

namespace Platform {

std::uint64_t totalPhysicalMemory()
{
    struct sysinfo info = {};
    if (sysinfo(&info) != 0)
        return 0;
    return static_cast<std::uint64_t>(info.totalram) * info.mem_unit;
}

} // namespace Platform
