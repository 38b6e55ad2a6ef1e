#pragma once

// The encoding of what console programs (tasklist, nslookup, xdelta3) write into a pipe. On Windows that is
// the OEM code page of the system (437, 850, 866, ...), not the ANSI code page that "local 8-bit" means
// there, so a non-ASCII file or host name read as ANSI comes out garbled.
//
// Standard library only (see ProcessList.h); ConsoleOutput.h is the Qt side.

#include <string>

namespace Platform {

// The bytes a console program wrote, as UTF-8. Windows: decoded from the OEM code page
// (MultiByteToWideChar with CP_OEMCP). Elsewhere: decoded from the locale's 8-bit encoding.
std::string consoleOutputToUtf8(const std::string& bytes);

} // namespace Platform
