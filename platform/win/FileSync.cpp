#include "platform/FileSync.h"

#include "platform/win/WideText.h"

#include <string>

namespace Platform {

FileSync::~FileSync() = default;

// Windows has no per-volume flush for unprivileged callers: every file is flushed on its own.
void FileSync::add(const std::string& path)
{
    m_paths.push_back(path);
}

// FlushFileBuffers waits for the disk; there is no request that only starts the writing.
void FileSync::startWriteback(const std::string&) {}

bool FileSync::syncAll(std::string& error)
{
    bool synced = true;
    for (const std::string& path : m_paths) {
        const HANDLE file =
            CreateFileW(Win::toNativePath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            error = "cannot sync " + path + ": error " + std::to_string(GetLastError());
            synced = false;
            break;
        }
        const BOOL flushed = FlushFileBuffers(file);
        const DWORD flushError = GetLastError();
        CloseHandle(file);
        if (!flushed) {
            error = "cannot sync " + path + ": error " + std::to_string(flushError);
            synced = false;
            break;
        }
    }
    clear();
    return synced;
}

void FileSync::clear()
{
    m_paths.clear();
    m_error.clear();
}

} // namespace Platform
