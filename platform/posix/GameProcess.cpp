#include "platform/GameProcess.h"

#include "platform/ProcessList.h"

namespace Platform {

bool IsImageRunning(const std::string& imageName)
{
    // The same rule as tasklist's filter followed by the exact comparison: any process, our own
    // included, whose executable file name is exactly imageName.
    for (const ProcessInfo& process : processSnapshot()) {
        if (process.executableName == imageName)
            return true;
    }
    return false;
}

} // namespace Platform
