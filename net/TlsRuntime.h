#pragma once

// OpenSSL frees its per-thread state in an exit handler by default. Qt runs HTTPS transfers in a thread of
// the QNetworkAccessManager, and that thread's own OpenSSL cleanup can still run when the exit handler does,
// which now and then aborts a process that finished its work ("double free or corruption"): an exit code 0
// turned into a crash. Asking OpenSSL, before anything else initialises it, to skip that exit handler removes
// the race; the memory goes away with the process anyway. Call it first thing in main(); it does nothing
// where the library cannot be found.
void KeepTlsLibraryStateAtExit();
