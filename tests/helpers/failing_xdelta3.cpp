// Test helper: stands for an xdelta3 that starts (it answers -V like the real one) but fails every
// encode or decode with exit code 3 and a message, so tests reach the publisher's failure path after
// the per-file archives are made.

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "-V") == 0) {
        std::fputs("Xdelta version 3.0.11 (test stand-in)\n", stderr);
        return 0;
    }
    std::fputs("xdelta3: simulated failure\n", stderr);
    return 3;
}
