#pragma once

// Ties a child process to the launcher, so that a helper program (xdelta3) never outlives the process
// that started it, also when the launcher is killed or crashes. ChildProcess.h wraps this for QProcess.
//
// This header and its implementations use the C++ standard library only (see ProcessList.h), so the
// Win32 side compiles without Qt.

#include <cstdint>
#include <string>

namespace Platform {

// Runs in the child between fork and exec, so it may only use async-signal-safe calls. On Linux it asks
// the kernel to send SIGKILL to the child when the THREAD that forked it ends (not only the process):
// the starting thread must therefore outlive the child, e.g. by waiting for it. If parentId (the
// starter's process id, taken before the fork) is no longer the parent, the starter died before the
// request took effect and the child kills itself at once. Does nothing on other systems.
void bindToParentAfterFork(std::int64_t parentId);

// Runs in the parent right after the child has started. On Windows the child joins a job object that
// lives as long as the launcher's process and kills every process in it when it closes. Does nothing
// elsewhere. False with a reason when the child could not be bound; the child then runs unbound.
bool bindStartedChild(std::int64_t childId, std::string& error);

} // namespace Platform
