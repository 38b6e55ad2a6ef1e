/*
 * Paths compare without regard to case on this platform.
 */
#include "platform/PathCase.h"

namespace Platform {

bool pathsCaseSensitive()
{
    return false;
}

} // namespace Platform
