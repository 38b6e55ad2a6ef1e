#pragma once

// Whether a program runs on this machine under an exact image name, as the game check needs it: the
// launcher must not touch the game's files, nor start it twice, while "Varden-Online.exe" runs.
//
// The name is compared exactly, letter case included. On Windows the answer comes from the "tasklist"
// program of the system folder (never one of that name elsewhere on the PATH), from its standard output
// alone, decoded from the OEM code page (ConsoleEncoding.h); at most 30 seconds: a tasklist that cannot
// start or does not answer in time means "not running". Elsewhere the answer comes from the process list
// (ProcessList.h). Standard library only.

#include <string>

namespace Platform {

bool IsImageRunning(const std::string& imageName);

// The rule applied to tasklist's decoded output (UTF-8) for "/NH /FO CSV /FI "IMAGENAME eq <name>"": a listed
// process makes the text begin with a double quote followed by the image name (letter case counts).
// Without a match tasklist prints an information line instead, which never begins that way.
bool TaskListShowsImage(const std::string& output, const std::string& imageName);

} // namespace Platform
