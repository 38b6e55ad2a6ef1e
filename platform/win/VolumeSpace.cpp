#include "platform/VolumeSpace.h"

#include "platform/win/WideText.h"

#include <vector>

namespace {

// The root of the volume that holds path ("C:\", "\\server\share\", a mount folder), found from the
// text of the path, so a path that does not exist yet still names its drive.
bool volumeRootOf(const std::wstring& path, std::wstring& root)
{
    std::vector<wchar_t> buffer(path.size() + MAX_PATH + 1, L'\0');
    if (!GetVolumePathNameW(path.c_str(), buffer.data(), static_cast<DWORD>(buffer.size())))
        return false;
    root = buffer.data();
    return !root.empty();
}

bool availableBytes(const std::wstring& folder, std::int64_t& bytes)
{
    ULARGE_INTEGER available = {};
    if (!GetDiskFreeSpaceExW(folder.c_str(), &available, nullptr, nullptr))
        return false;
    bytes = static_cast<std::int64_t>(available.QuadPart);
    return true;
}

} // namespace

namespace Platform {

VolumeStatus volumeStatus(const std::string& path)
{
    VolumeStatus status;
    std::wstring root;
    if (path.empty() || !volumeRootOf(Win::toNativePath(path), root))
        return status;
    // Suppress the "no disk in drive" dialog for removable drives while asking.
    const UINT previousMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    if (GetVolumeInformationW(root.c_str(), nullptr, 0, nullptr, nullptr, nullptr, nullptr, 0)) {
        status.valid = true;
        status.ready = availableBytes(root, status.bytesAvailable);
    } else {
        // A drive without a medium still is a volume, just not a ready one.
        status.valid = GetLastError() == ERROR_NOT_READY;
    }
    SetErrorMode(previousMode);
    return status;
}

bool freeBytesForCaller(const std::string& folder, std::int64_t& bytes)
{
    std::wstring native = Win::toNativePath(folder);
    // GetDiskFreeSpaceExW wants a folder; a UNC share root must end with a backslash.
    if (native.empty() || native.back() != L'\\')
        native += L'\\';
    const UINT previousMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    const bool ok = availableBytes(native, bytes);
    SetErrorMode(previousMode);
    return ok;
}

} // namespace Platform
