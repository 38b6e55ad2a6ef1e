// Test helper standing in for nslookup, so that tests never ask a real name server. Its behaviour is
// chosen by FAKE_NSLOOKUP_MODE:
//   answer          (default) a TXT answer on standard output, exit 0
//   nxdomain        BIND's not-found answer on standard output, standard error empty, exit 1 (Linux)
//   nxdomain-stderr Windows' "Non-existent domain" on standard error, exit 1
//   crlf            prints "a\r\n\r\nb\r\nc" on standard output, exit 0
//   hang            prints "partial" on standard output, then sleeps until killed
//   crash           aborts
// When FAKE_NSLOOKUP_ARGS names a file, every call appends its arguments to it, one line per call,
// separated by blanks.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

int main(int argc, char** argv)
{
    if (const char* argsFile = std::getenv("FAKE_NSLOOKUP_ARGS")) {
        if (FILE* file = std::fopen(argsFile, "a")) {
            for (int i = 1; i < argc; ++i)
                std::fprintf(file, i > 1 ? " %s" : "%s", argv[i]);
            std::fprintf(file, "\n");
            std::fclose(file);
        }
    }
    const char* modeText = std::getenv("FAKE_NSLOOKUP_MODE");
    const std::string mode = modeText ? modeText : "answer";
    const std::string name = argc > 1 ? argv[argc - 1] : "";

    if (mode == "nxdomain") {
        std::printf("Server:\t\t127.0.0.1\nAddress:\t127.0.0.1#53\n\n** server can't find %s: NXDOMAIN\n\n",
                    name.c_str());
        return 1;
    }
    if (mode == "nxdomain-stderr") {
        std::printf("Server:  localhost\nAddress:  127.0.0.1\n\n");
        std::fprintf(stderr, "*** localhost can't find %s: Non-existent domain\n", name.c_str());
        return 1;
    }
    if (mode == "crlf") {
        std::fwrite("a\r\n\r\nb\r\nc", 1, std::strlen("a\r\n\r\nb\r\nc"), stdout);
        return 0;
    }
    if (mode == "hang") {
        std::printf("partial\n");
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::seconds(120));
        return 0;
    }
    if (mode == "crash")
        std::abort();
    std::printf("Server:\t\t127.0.0.1\nAddress:\t127.0.0.1#53\n\n%s\ttext = \"ok\"\n\n", name.c_str());
    return 0;
}
