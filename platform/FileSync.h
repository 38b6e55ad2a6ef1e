#pragma once

// Makes files durable: after syncAll returns true, the data of every file noted with add has reached the
// disk, so a power loss cannot leave them empty or half written. Standard library only (see ProcessList.h);
// paths are UTF-8.
//
// Used at the commit point of an update: files are written without a sync each and noted as they are
// written, then synced together once before version.txt, which vouches for them, is promoted. Where the
// system flushes a whole file system at once (Linux) only one open file per file system is kept, so a
// game of many files costs no memory per file here; elsewhere every path is kept and flushed on its own.
//
// Not thread-safe: callers that note files from several threads serialize the calls.

#include <map>
#include <string>
#include <vector>

namespace Platform {

class FileSync
{
public:
    FileSync() = default;
    ~FileSync();
    FileSync(const FileSync&) = delete;
    FileSync& operator=(const FileSync&) = delete;

    // Notes a written file. A file that cannot be noted makes the next syncAll fail with its name.
    void add(const std::string& path);
    // Asks the system to start writing a finished file to the disk now, without waiting for it, so that
    // syncAll finds little left to do. Any thread; does nothing where the system has no such request.
    static void startWriteback(const std::string& path);
    // Flushes everything noted since the last call (or clear) and forgets it; false with a message naming
    // the first file that could not be noted or synced.
    bool syncAll(std::string& error);
    // Forgets what was noted, without flushing it.
    void clear();

private:
    std::vector<std::string> m_paths;         // flushed one by one where no per-volume flush exists
    std::map<unsigned long long, int> m_open; // one open file per file system (Linux), by device number
    std::string m_error;
};

} // namespace Platform
