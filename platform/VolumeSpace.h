#pragma once

// Free space of storage volumes. Standard library only (see ProcessList.h); paths are UTF-8 and may
// use "/" or the native separator.

#include <cstdint>
#include <string>

namespace Platform {

struct VolumeStatus
{
    // A volume holds the path (the path itself may be missing on Windows, where the drive decides).
    bool valid = false;
    // The volume answers queries (false for example for an empty card reader or disc drive).
    bool ready = false;
    // Bytes the calling user may still write; only meaningful when valid and ready.
    std::int64_t bytesAvailable = 0;
};

VolumeStatus volumeStatus(const std::string& path);

// Bytes the calling user may still write on the volume that holds the existing folder; false when
// the operating system cannot tell.
bool freeBytesForCaller(const std::string& folder, std::int64_t& bytes);

} // namespace Platform
