#pragma once

// Makes files durable: after syncFiles returns true, the data of every listed file has reached the disk,
// so a power loss cannot leave them empty or half written. Standard library only (see ProcessList.h);
// paths are UTF-8.
//
// Used at the commit point of an update: files are written without a sync each, then synced together once
// before version.txt, which vouches for them, is promoted.

#include <string>
#include <vector>

namespace Platform {

// False with a message naming the first file that could not be synced.
bool syncFiles(const std::vector<std::string>& paths, std::string& error);

} // namespace Platform
