#include "platform/FileSync.h"

#include <cerrno>
#include <cstring>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

// One syncfs per file system flushes everything written there, which costs far less than one fsync per
// file; files on other file systems get their own.
bool syncFiles(const std::vector<std::string>& paths, std::string& error)
{
    std::set<dev_t> synced;
    for (const std::string& path : paths) {
        struct stat info = {};
        if (stat(path.c_str(), &info) != 0) {
            error = "cannot sync " + path + ": " + std::strerror(errno);
            return false;
        }
        if (synced.count(info.st_dev) != 0)
            continue;
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            error = "cannot sync " + path + ": " + std::strerror(errno);
            return false;
        }
#ifdef __linux__
        const int result = syncfs(fd);
#else
        const int result = fsync(fd);
#endif
        const int syncError = errno;
        close(fd);
        if (result != 0) {
            error = "cannot sync " + path + ": " + std::strerror(syncError);
            return false;
        }
#ifdef __linux__
        synced.insert(info.st_dev);
#endif
    }
    return true;
}

} // namespace Platform
