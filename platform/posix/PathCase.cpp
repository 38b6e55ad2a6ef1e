/*
 * Always reports that paths compare case-sensitively on this platform.
 */
#include "platform/PathCase.h"

namespace Platform {

bool pathsCaseSensitive()
{
    return true;
}

} // namespace Platform
