#pragma once

// Whether the file system tells names apart by letter case. Standard library only (see ProcessList.h);
// PathKey.h builds comparison keys on it.

namespace Platform {

// Windows: false (NTFS and FAT find "Data/File.bin" under "data/file.bin"). Elsewhere: true.
bool pathsCaseSensitive();

} // namespace Platform
