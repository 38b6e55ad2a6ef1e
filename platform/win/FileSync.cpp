#include "platform/FileSync.h"

#include "platform/win/WideText.h"

#include <string>

namespace Platform {

// Windows has no per-volume flush for unprivileged callers: every file is flushed on its own.
bool syncFiles(const std::vector<std::string>& paths, std::string& error)
{
    for (const std::string& path : paths) {
        const HANDLE file =
            CreateFileW(Win::toNativePath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            error = "cannot sync " + path + ": error " + std::to_string(GetLastError());
            return false;
        }
        const BOOL flushed = FlushFileBuffers(file);
        const DWORD flushError = GetLastError();
        CloseHandle(file);
        if (!flushed) {
            error = "cannot sync " + path + ": error " + std::to_string(flushError);
            return false;
        }
    }
    return true;
}

} // namespace Platform
