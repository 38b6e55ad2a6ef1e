/*
 * Matches tasklist output by checking that it begins with a double quote and the exact image name.
 */
#include "platform/GameProcess.h"

namespace Platform {

bool TaskListShowsImage(const std::string& output, const std::string& imageName)
{
    const std::string expected = "\"" + imageName;
    return output.compare(0, expected.size(), expected) == 0;
}

} // namespace Platform
