// Test helper: sleeps for the number of seconds given as its first argument (default 300) or until it
// is killed. Tests copy it under other names to stand for a running program, e.g. a second launcher.

#include <chrono>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv)
{
    const long seconds = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 300;
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    return 0;
}
