#pragma once

// File names of executables on this platform. Standard library only (see ProcessList.h).

#include <string>

namespace Platform {

// The suffix of executable files: ".exe" on Windows, empty elsewhere.
std::string executableSuffix();

// The file name of the launcher's own executable: "VardenLauncher.exe" on Windows, "VardenLauncher"
// elsewhere.
std::string launcherExecutableName();

} // namespace Platform
