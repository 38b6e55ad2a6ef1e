#include "WinTestSupport.h"

#include "WinTest.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace {

struct ScratchFolder
{
    ScratchFolder()
    {
        wchar_t temp[MAX_PATH + 1] = {};
        const DWORD length = GetTempPathW(MAX_PATH, temp);
        path = std::filesystem::path(std::wstring(temp, length)) /
               (L"varden-win-test-" + std::to_wstring(GetCurrentProcessId()));
        std::error_code error;
        std::filesystem::remove_all(path, error);
        std::filesystem::create_directories(path, error);
    }
    ~ScratchFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    std::filesystem::path path;
};

} // namespace

namespace WinTest {

std::vector<Case>& cases()
{
    static std::vector<Case> all;
    return all;
}

std::string ownExecutable()
{
    std::vector<wchar_t> buffer(32768);
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    return Platform::Win::toUtf8(std::wstring(buffer.data(), length));
}

const std::filesystem::path& scratchFolder()
{
    static const ScratchFolder folder;
    return folder.path;
}

std::filesystem::path pathOf(const std::string& utf8)
{
    return std::filesystem::path(Platform::Win::toWide(utf8));
}

std::string utf8Of(const std::filesystem::path& path)
{
    return Platform::Win::toUtf8(path.wstring());
}

bool writeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file.flush());
}

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool waitForProcess(std::int64_t processId, unsigned timeoutMs, unsigned long& exitCode)
{
    exitCode = 0;
    HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(processId));
    if (!process)
        return GetLastError() == ERROR_INVALID_PARAMETER;
    const bool ended = WaitForSingleObject(process, timeoutMs) == WAIT_OBJECT_0;
    DWORD code = 0;
    if (ended && GetExitCodeProcess(process, &code))
        exitCode = code;
    CloseHandle(process);
    return ended;
}

} // namespace WinTest
