#pragma once

// A snapshot of the running processes of the machine, as far as this user may see them.
//
// This header and its implementations use the C++ standard library only, so the Win32 side compiles
// without Qt. Texts are UTF-8.

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

struct ProcessInfo
{
    std::int64_t pid = 0;
    // File name of the executable without its folder, e.g. "VardenLauncher.exe".
    std::string executableName;
};

// Every process readable at the moment of the call; processes that end or cannot be inspected while
// the list is taken are left out. Empty when the list cannot be taken at all.
std::vector<ProcessInfo> processSnapshot();

std::int64_t currentProcessId();

} // namespace Platform
