/*
 * Always reports that nslookup writes its failures to standard output here.
 */
#include "platform/NslookupOutput.h"

namespace Platform {

bool NslookupReportsFailuresOnStandardOutput()
{
    return true;
}

} // namespace Platform
