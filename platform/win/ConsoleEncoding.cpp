/*
 * Converts console bytes from the OEM code page to UTF-8 via wide text.
 */
#include "platform/ConsoleEncoding.h"

#include "platform/win/WideText.h"

namespace Platform {

std::string consoleOutputToUtf8(const std::string& bytes)
{
    return Win::toUtf8(Win::codePageToWide(bytes, CP_OEMCP));
}

} // namespace Platform
