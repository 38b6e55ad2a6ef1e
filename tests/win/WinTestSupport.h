#pragma once

// Helpers of the Win32 platform tests (see WinTest.h): files and folders, processes. Texts are UTF-8.

#include "platform/win/WideText.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace WinTest {

// The full path of this test program, with "\" separators.
std::string ownExecutable();

// A folder of this run below the system's temporary folder, made on the first call and removed with
// everything in it when the program ends.
const std::filesystem::path& scratchFolder();

std::filesystem::path pathOf(const std::string& utf8);
std::string utf8Of(const std::filesystem::path& path);

bool writeFile(const std::filesystem::path& path, const std::string& bytes);
// Every byte of the file; empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);

// Waits until the process with this id has ended; false when it still runs after timeoutMs. A process that
// has already ended (and whose id is gone) counts as ended, with exit code 0.
bool waitForProcess(std::int64_t processId, unsigned timeoutMs, unsigned long& exitCode);

} // namespace WinTest
