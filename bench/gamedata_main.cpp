// varden-bench-data: writes a synthetic game version folder for the benchmarks (see GameLayout and
// GameContent for what the files look like). The same arguments always give the same bytes.
//
//   varden-bench-data --out DIR --files N --bytes TOTAL [--version 1|2] [--seed S] [--threads T]
//
// DIR must be missing or empty: the program never writes into a folder that holds anything.

#include "GameContent.h"
#include "GameFileWriter.h"
#include "GameLayout.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Arguments
{
    std::string out;
    GameLayout::Options layout;
    // Same default as parseArguments uses when --threads is not given.
    unsigned threads = 2;
};

const char* const Usage =
    "usage: varden-bench-data --out DIR --files N --bytes TOTAL [--version 1|2] [--seed S] [--threads T]\n";

// Base 10 over the whole text: errno catches overflow, end != text rejects an empty value, and
// *end == '\0' rejects trailing text such as "12k".
bool parseNumber(const char* text, unsigned long long& value)
{
    char* end = nullptr;
    errno = 0;
    value = std::strtoull(text, &end, 10);
    return errno == 0 && end != text && *end == '\0';
}

bool parseArguments(int argc, char* argv[], Arguments& arguments, std::string& error)
{
    unsigned long long files = 0, bytes = 0, version = 1, seed = 1, threads = 2;
    // Every option takes the next argument as its value, so an option at the end with nothing
    // after it is an error.
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) {
            error = "option " + option + " needs a value";
            return false;
        }
        const char* value = argv[++i];
        bool ok = true;
        if (option == "--out")
            arguments.out = value;
        else if (option == "--files")
            ok = parseNumber(value, files) && files > 0 && files <= 10000000;
        else if (option == "--bytes")
            ok = parseNumber(value, bytes);
        else if (option == "--version")
            ok = parseNumber(value, version) && (version == 1 || version == 2);
        else if (option == "--seed")
            ok = parseNumber(value, seed);
        else if (option == "--threads")
            ok = parseNumber(value, threads) && threads > 0 && threads <= 64;
        else
            ok = false;
        if (!ok) {
            error = "bad option or value: " + option + " " + value;
            return false;
        }
    }
    // bytes < files rejects totals below one byte per file: 10 files need at least 10 bytes.
    if (arguments.out.empty() || files == 0 || bytes < files) {
        error = "--out, --files and --bytes (at least one byte per file) are required";
        return false;
    }
    // files fits in 32 bits because it is capped at 10,000,000 above.
    arguments.layout = {static_cast<std::uint32_t>(files), bytes, static_cast<int>(version), seed};
    arguments.threads = static_cast<unsigned>(threads);
    return true;
}

bool outputFolderUsable(const std::string& out, std::string& error)
{
    std::error_code code;
    // An existing folder with anything in it is refused.
    if (std::filesystem::exists(out, code) && !std::filesystem::is_empty(out, code)) {
        error = out + " is not empty; give a missing or empty folder";
        return false;
    }
    // An existing empty folder passes; create_directories then has nothing to make and leaves code
    // clear.
    std::filesystem::create_directories(out, code);
    if (code) {
        error = "cannot create " + out + ": " + code.message();
        return false;
    }
    return true;
}

// Writes every file of the layout, threads at a time; the first failure stops the rest.
bool writeAll(const Arguments& arguments, const GameLayout& layout, std::string& error)
{
    const GameContent content;
    const GameFileWriter writer(content, arguments.layout.seed);
    // Workers claim files through next++, so each index goes to exactly one worker; failed stops
    // all workers from claiming further files.
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex errorLock;
    auto work = [&] {
        for (std::size_t i = next++; i < layout.files().size() && !failed; i = next++) {
            std::string problem;
            if (!writer.write(arguments.out, layout.files()[i], problem)) {
                // The lock guards error; exchange returns false only for the first failure, so
                // only its message is kept.
                const std::lock_guard<std::mutex> guard(errorLock);
                if (!failed.exchange(true))
                    error = problem;
            }
        }
    };
    std::vector<std::thread> workers;
    // Threads are limited to the file count and never fewer than one: 8 threads for 3 files starts
    // 3 workers.
    const unsigned count = std::max(1u, std::min<unsigned>(arguments.threads, layout.files().size()));
    for (unsigned t = 0; t < count; ++t)
        workers.emplace_back(work);
    for (std::thread& worker : workers)
        worker.join();
    return !failed;
}

} // namespace

int main(int argc, char* argv[])
{
    Arguments arguments;
    std::string error;
    if (!parseArguments(argc, argv, arguments, error)) {
        std::fprintf(stderr, "varden-bench-data: %s\n%s", error.c_str(), Usage);
        // Exit code 2 for bad arguments, 1 for a folder or write failure.
        return 2;
    }
    if (!outputFolderUsable(arguments.out, error)) {
        std::fprintf(stderr, "varden-bench-data: %s\n", error.c_str());
        return 1;
    }
    const GameLayout layout(arguments.layout);
    if (!writeAll(arguments, layout, error)) {
        std::fprintf(stderr, "varden-bench-data: %s\n", error.c_str());
        return 1;
    }
    // The total is summed from the layout's sizes, not read back from disk.
    std::uint64_t total = 0;
    for (const GameLayout::File& file : layout.files())
        total += file.size;
    std::printf("wrote %zu files, %llu bytes to %s\n", layout.files().size(), static_cast<unsigned long long>(total),
                arguments.out.c_str());
    return 0;
}
