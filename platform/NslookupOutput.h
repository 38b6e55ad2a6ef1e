#pragma once

// Where the system's nslookup reports that a name could not be resolved. The Windows program writes
// "Non-existent domain" to its standard error; the BIND program of Linux writes "** server can't
// find NAME: NXDOMAIN" to its standard output and leaves the error channel empty. A caller looking
// for those texts reads the merged output where this answers true, else the error channel alone.

namespace Platform {

bool NslookupReportsFailuresOnStandardOutput();

} // namespace Platform
