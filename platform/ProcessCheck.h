#pragma once

// Whether another process runs a given executable, e.g. a second launcher.

#include "platform/ProcessAlive.h"
#include "platform/ProcessList.h"

#include <QString>

namespace Platform {

// True when any process in processes other than ownPid runs an executable whose file name equals
// executableName, compared case-insensitively. Every entry is looked at, so the own process may
// appear anywhere in the list.
bool IsProcessRunning(const std::vector<ProcessInfo>& processes, std::int64_t ownPid, const QString& executableName);

// The same rule on a fresh snapshot of the machine and the id of this process.
bool IsProcessRunning(const QString& executableName);

// Whether any process runs an executable whose file name is exactly executableName (letter case
// counts), as the game check does; our own process is not excluded.
bool IsExactProcessRunning(const std::vector<ProcessInfo>& processes, const QString& executableName);
bool IsExactProcessRunning(const QString& executableName);

} // namespace Platform
