#pragma once

// libzip (1.7 among the versions we ship with) works out, on its first zip_open of a process, which source
// operations reading and writing need, and keeps them in two function-local statics filled without a lock.
// A thread that opens an archive while another fills them can read the second one still unset and take a
// writable file for a read-only one ("Read-only archive"): the publisher's first archives, written from
// several threads at once, failed that way now and then. Every opening goes through this first; it opens one
// archive on the calling thread, once per process, so that later openings only read the statics.
void PrepareZipLibrary();
