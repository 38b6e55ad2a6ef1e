#pragma once

// Memory figures of the machine. Standard library only (see ProcessList.h).

#include <cstdint>

namespace Platform {

// Total physical memory in bytes as the operating system reports it; 0 when the query fails.
std::uint64_t totalPhysicalMemory();

} // namespace Platform
