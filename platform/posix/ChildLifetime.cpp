#include "platform/ChildLifetime.h"

#include <csignal>
#include <unistd.h>

#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace Platform {

void bindToParentAfterFork(std::int64_t parentId)
{
#ifdef __linux__
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0)
        return;
    // The death signal only covers a parent that ends after the prctl call: an orphan that was adopted
    // before it (by init or a subreaper) has another parent by now and must not run its program.
    if (getppid() != static_cast<pid_t>(parentId))
        raise(SIGKILL);
#else
    (void)parentId;
#endif
}

// A child forked by the thread that waits for it needs nothing more here.
bool bindStartedChild(std::int64_t, std::string&)
{
    return true;
}

} // namespace Platform
