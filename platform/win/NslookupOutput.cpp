/*
 * Answers false: on this platform nslookup failures are not read from standard output.
 */
#include "platform/NslookupOutput.h"

namespace Platform {

bool NslookupReportsFailuresOnStandardOutput()
{
    return false;
}

} // namespace Platform
