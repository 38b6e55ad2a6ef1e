/*
 * True only when the chosen standard stream, output or error, is a terminal.
 */
#include "platform/TerminalCheck.h"

#include <unistd.h>

namespace Platform {

bool isTerminal(StandardStream stream)
{
    return ::isatty(stream == StandardStream::Output ? STDOUT_FILENO : STDERR_FILENO) == 1;
}

} // namespace Platform
