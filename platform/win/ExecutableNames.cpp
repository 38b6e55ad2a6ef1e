/*
 * Gives the Windows executable suffix and the launcher's file name, both ending in ".exe".
 */
#include "platform/ExecutableNames.h"

namespace Platform {

std::string executableSuffix()
{
    return ".exe";
}

std::string launcherExecutableName()
{
    return "VardenLauncher.exe";
}

} // namespace Platform
