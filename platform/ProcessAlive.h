#pragma once

// Whether a process still runs. Standard library only (see ProcessList.h).

#include <cstdint>

namespace Platform {

// Whether a process with this id exists now. A process of another user counts as alive, an id no
// process has is not; pid 0 and below never are. An id may be reused once its process ended, so the
// answer can only err towards alive.
bool IsProcessAlive(std::int64_t pid);

} // namespace Platform
