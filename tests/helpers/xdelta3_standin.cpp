// Test helper standing in for xdelta3 where the real program cannot show a behaviour. The mode comes from
// the environment variable XDELTA3_STANDIN, so that the program under test starts it like the real one:
//   hang  writes its process id to the file named by XDELTA3_STANDIN_MARKER, prints one progress line like
//         xdelta3 -v does, then waits until it is killed (a patch that is stopped half-way);
//   fail  answers -V like the real program but fails every encode or decode with exit code 3 and a message
//         (the publisher's failure path after the per-file archives are made).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <unistd.h>

namespace {

int hang()
{
    if (const char* marker = std::getenv("XDELTA3_STANDIN_MARKER")) {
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

int fail(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "-V") == 0) {
        std::fputs("Xdelta version 3.0.11 (test stand-in)\n", stderr);
        return 0;
    }
    std::fputs("xdelta3: simulated failure\n", stderr);
    return 3;
}

} // namespace

int main(int argc, char** argv)
{
    const char* mode = std::getenv("XDELTA3_STANDIN");
    if (mode && std::strcmp(mode, "hang") == 0)
        return hang();
    if (mode && std::strcmp(mode, "fail") == 0)
        return fail(argc, argv);
    std::fputs("xdelta3_standin: set XDELTA3_STANDIN to hang or fail\n", stderr);
    return 2;
}
