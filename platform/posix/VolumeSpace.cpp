#include "platform/VolumeSpace.h"

#include <sys/statvfs.h>

namespace {

bool availableBytes(const std::string& path, std::int64_t& bytes)
{
    struct statvfs info = {};
    if (statvfs(path.c_str(), &info) != 0)
        return false;
    // f_bavail leaves out the blocks reserved for the administrator: what this user may still write.
    bytes = static_cast<std::int64_t>(info.f_bavail) * static_cast<std::int64_t>(info.f_frsize);
    return true;
}

} // namespace

namespace Platform {

// A mounted file system always answers, so a volume that statvfs reaches is valid and ready.
VolumeStatus volumeStatus(const std::string& path)
{
    VolumeStatus status;
    status.valid = status.ready = availableBytes(path, status.bytesAvailable);
    return status;
}

bool freeBytesForCaller(const std::string& folder, std::int64_t& bytes)
{
    return availableBytes(folder, bytes);
}

} // namespace Platform
