/*
 * Tells whether stdout, or otherwise stderr, is attached to a character device.
 */
#include "platform/TerminalCheck.h"

#include <cstdio>
#include <io.h>

namespace Platform {

bool isTerminal(StandardStream stream)
{
    return _isatty(_fileno(stream == StandardStream::Output ? stdout : stderr)) != 0;
}

} // namespace Platform
