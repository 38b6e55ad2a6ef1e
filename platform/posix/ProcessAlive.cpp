#include "platform/ProcessAlive.h"

#include <cerrno>

#include <signal.h>
#include <sys/types.h>

namespace Platform {

bool IsProcessAlive(std::int64_t pid)
{
    if (pid <= 0 || static_cast<pid_t>(pid) != pid)
        return false;
    // Signal 0 only checks: EPERM means the process exists but belongs to someone else.
    if (kill(static_cast<pid_t>(pid), 0) == 0)
        return true;
    return errno != ESRCH;
}

} // namespace Platform
