/*
 * POSIX executables have no suffix, so names stay bare.
 */
#include "platform/ExecutableNames.h"

namespace Platform {

std::string executableSuffix()
{
    return std::string();
}

std::string launcherExecutableName()
{
    return "VardenLauncher";
}

} // namespace Platform
