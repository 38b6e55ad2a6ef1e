// Test helper standing in for xdelta3 where the real program cannot show a behaviour: it writes its
// process id to the file named by FAKE_XDELTA_MARKER, prints one progress line like xdelta3 -v does,
// and then hangs until it is killed.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <unistd.h>

int main()
{
    if (const char* marker = std::getenv("FAKE_XDELTA_MARKER")) {
        if (FILE* file = std::fopen(marker, "w")) {
            std::fprintf(file, "%ld", static_cast<long>(getpid()));
            std::fclose(file);
        }
    }
    std::fprintf(stderr, "xdelta3: 0: in 1.50 KiB: out 3.00 MiB: total in 1.50 KiB: out 3.00 MiB: 5 ms\n");
    std::fflush(stderr);
    std::this_thread::sleep_for(std::chrono::seconds(120));
    return 0;
}
