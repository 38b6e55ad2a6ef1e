#include "platform/FileSync.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

namespace {

std::string failure(const std::string& path, int code)
{
    return "cannot sync " + path + ": " + std::strerror(code);
}

} // namespace

FileSync::~FileSync()
{
    clear();
}

// One syncfs per file system flushes everything written there, which costs far less than one fsync per
// file. The file kept open for it may be replaced or removed later in the pass: the descriptor still
// names its file system.
void FileSync::add(const std::string& path)
{
#ifdef __linux__
    struct stat info = {};
    if (stat(path.c_str(), &info) != 0) {
        if (m_error.empty())
            m_error = failure(path, errno);
        return;
    }
    if (m_open.count(info.st_dev) != 0)
        return;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (m_error.empty())
            m_error = failure(path, errno);
        return;
    }
    m_open.emplace(info.st_dev, fd);
#else
    m_paths.push_back(path);
#endif
}

void FileSync::startWriteback(const std::string& path)
{
#ifdef __linux__
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    // Failures do not matter here: syncAll makes the file durable in any case.
    sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    close(fd);
#else
    (void)path;
#endif
}

bool FileSync::syncAll(std::string& error)
{
    bool synced = m_error.empty();
    error = m_error;
#ifdef __linux__
    for (const auto& volume : m_open) {
        if (synced && syncfs(volume.second) != 0) {
            error = "cannot sync a file system of the game folder: " + std::string(std::strerror(errno));
            synced = false;
        }
    }
#endif
    for (const std::string& path : m_paths) {
        if (!synced)
            break;
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || fsync(fd) != 0) {
            error = failure(path, errno);
            synced = false;
        }
        if (fd >= 0)
            close(fd);
    }
    clear();
    return synced;
}

void FileSync::clear()
{
    for (const auto& volume : m_open)
        close(volume.second);
    m_open.clear();
    m_paths.clear();
    m_error.clear();
}

} // namespace Platform
