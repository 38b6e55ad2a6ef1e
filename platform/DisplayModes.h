#pragma once

// The display modes (pixel sizes) a screen offers, for the resolution list of the settings dialog and
// the resolution check of the game start.
//
// Standard library only (see ProcessList.h); the Win32 side compiles without Qt. Texts are UTF-8.

#include <string>
#include <vector>

namespace Platform {

struct DisplayMode
{
    int width = 0;
    int height = 0;
};

// The modes of the screen whose device is deviceName, in the order the system lists them (duplicates
// of a size at several refresh rates or colour depths included).
//   Windows: EnumDisplaySettingsW for the device ("\\.\DISPLAY1", a screen's name; the current display
//            when empty), mode numbers 0, 1, 2, ... until it reports no further mode.
//   Linux:   with DISPLAY set and the xrandr program at hand, the mode lines of `xrandr --query` for
//            the output named deviceName (see parseXrandrModes); otherwise none.
// When the system lists no mode, the one mode currentWidth x currentHeight (the screen's current size,
// as the caller knows it) is answered, unless that size is not positive.
std::vector<DisplayMode> displayModes(const std::string& deviceName, int currentWidth, int currentHeight);

// The modes listed in the text of `xrandr --query` below the output named outputName; when no output
// has that name, below the connected output marked "primary", else below the first connected output.
// Mode lines are the indented lines that start with WIDTHxHEIGHT (an interlace or other suffix after
// the height is ignored). Empty when the text lists no such output.
std::vector<DisplayMode> parseXrandrModes(const std::string& text, const std::string& outputName);

} // namespace Platform
