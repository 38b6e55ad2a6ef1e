/*
 * Lists the width and height of each mode that EnumDisplaySettingsW reports for the named device,
 * or for the current display device when the name is empty. When none are reported, it falls back
 * to the caller's current size, provided both sides are positive.
 */
#include "platform/DisplayModes.h"

#include "platform/win/WideText.h"

namespace Platform {

std::vector<DisplayMode> displayModes(const std::string& deviceName, int currentWidth, int currentHeight)
{
    std::vector<DisplayMode> modes;
    const std::wstring device = Win::toWide(deviceName);
    const wchar_t* devicePointer = device.empty() ? nullptr : device.c_str();
    DEVMODEW mode = {};
    mode.dmSize = sizeof(mode);
    for (DWORD number = 0; EnumDisplaySettingsW(devicePointer, number, &mode); ++number) {
        modes.push_back({static_cast<int>(mode.dmPelsWidth), static_cast<int>(mode.dmPelsHeight)});
        // The structure is cleared and its size set again before each further call.
        mode = DEVMODEW();
        mode.dmSize = sizeof(mode);
    }
    if (modes.empty() && currentWidth > 0 && currentHeight > 0)
        modes.push_back({currentWidth, currentHeight});
    return modes;
}

} // namespace Platform
