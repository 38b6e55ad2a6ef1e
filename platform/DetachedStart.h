#pragma once

// Detached start of a program whose command line must reach it exactly as written, such as the launcher's
// installer: an NSIS installer reads its target folder only from a last, unquoted "/D=" argument
// ("/D=C:\Program Files\Varden Online"), while the usual argument quoting of process libraries puts any
// argument with a space in double quotes, which NSIS then ignores.
//
// Standard library only (see ProcessList.h); the Win32 side compiles without Qt. Texts are UTF-8.

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

// The Windows command line for program and arguments: the program's path with "\" separators in double
// quotes, then every argument exactly as given, each after one space. Nothing in an argument is quoted
// or escaped, so an argument with spaces reaches the program split or whole as the program's own parsing
// decides. An empty argument adds nothing but its space.
std::string verbatimCommandLine(const std::string& program, const std::vector<std::string>& arguments);

// Starts program detached, in workingFolder (this process's current folder when empty); the new process
// lives on when this one ends.
//   Windows: CreateProcessW with verbatimCommandLine(program, arguments), outside any job of this
//            process where the job allows it.
//   Elsewhere: the arguments as given, one per entry of the program's argument vector.
// True with the new process's id in processId; false with the reason in error.
bool startDetachedVerbatim(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& workingFolder, std::int64_t& processId, std::string& error);

} // namespace Platform
