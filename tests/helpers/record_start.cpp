// Test helper standing in for the game: writes its working folder and its arguments, one per line, to
// the file named by RECORD_START_FILE (written beside it first and then renamed, so a reader never sees
// half a file), then ends.

#include <cstdio>
#include <cstdlib>
#include <string>

#include <limits.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    const char* target = std::getenv("RECORD_START_FILE");
    if (!target)
        return 2;
    const std::string temporary = std::string(target) + ".part";
    FILE* file = std::fopen(temporary.c_str(), "w");
    if (!file)
        return 3;
    char folder[PATH_MAX];
    std::fprintf(file, "%s\n", getcwd(folder, sizeof(folder)) ? folder : "");
    for (int i = 1; i < argc; ++i)
        std::fprintf(file, "%s\n", argv[i]);
    std::fclose(file);
    return std::rename(temporary.c_str(), target) == 0 ? 0 : 4;
}
