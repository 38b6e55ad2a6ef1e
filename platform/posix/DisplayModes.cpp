#include "platform/DisplayModes.h"

#include <cstdio>
#include <cstdlib>

#include <sys/wait.h>

namespace {

// Everything `xrandr --query` prints, or nothing when there is no X display or the program is missing
// or fails.
std::string xrandrQuery()
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        return std::string();
    FILE* pipe = popen("xrandr --query 2>/dev/null", "r");
    if (!pipe)
        return std::string();
    std::string text;
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0)
        text.append(buffer, count);
    const int status = pclose(pipe);
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::string();
    return text;
}

} // namespace

namespace Platform {

std::vector<DisplayMode> displayModes(const std::string& deviceName, int currentWidth, int currentHeight)
{
    std::vector<DisplayMode> modes = parseXrandrModes(xrandrQuery(), deviceName);
    if (modes.empty() && currentWidth > 0 && currentHeight > 0)
        modes.push_back({currentWidth, currentHeight});
    return modes;
}

} // namespace Platform
