/*
 * Builds a single command line: the quoted program path, with each slash turned into a backslash.
 */
#include "platform/DetachedStart.h"

namespace Platform {

std::string verbatimCommandLine(const std::string& program, const std::vector<std::string>& arguments)
{
    std::string line = "\"" + program + "\"";
    for (char& c : line) {
        if (c == '/')
            c = '\\';
    }
    // Each argument is added after one space exactly as given, so any quoting it needs must
    // already be inside it.
    for (const std::string& argument : arguments)
        line += " " + argument;
    return line;
}

} // namespace Platform
