// Stand-in for the launcher's programs (VardenLauncher.exe, varden-update.exe, varden-publish.exe,
// xdelta3.exe) in the installer test under wine: a real Windows executable that prints its name and ends.

#include <cstdio>

int main(int argc, char** argv)
{
    std::printf("%s\n", argc > 0 ? argv[0] : "");
    return 0;
}
