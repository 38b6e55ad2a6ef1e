#include "platform/ProcessList.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include <dirent.h>
#include <limits.h>
#include <unistd.h>

namespace {

std::string baseName(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "/proc/<pid>/<entry>"
std::string procPath(std::int64_t pid, const char* entry)
{
    return "/proc/" + std::to_string(pid) + "/" + entry;
}

// The executable the kernel started; needs the right to inspect the process.
std::string nameFromExeLink(std::int64_t pid)
{
    char target[PATH_MAX];
    const ssize_t length = readlink(procPath(pid, "exe").c_str(), target, sizeof(target) - 1);
    if (length <= 0)
        return std::string();
    std::string path(target, static_cast<std::size_t>(length));
    // A program whose file was replaced or removed while it runs (e.g. by an update) still counts.
    const std::string deleted = " (deleted)";
    if (path.size() > deleted.size() && path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0)
        path.resize(path.size() - deleted.size());
    return baseName(path);
}

// argv[0] as the process was started; readable for processes of other users too.
std::string nameFromCommandLine(std::int64_t pid)
{
    std::ifstream file(procPath(pid, "cmdline"), std::ios::binary);
    std::string argument0;
    if (!file || !std::getline(file, argument0, '\0'))
        return std::string();
    return baseName(argument0);
}

// The kernel's short name (at most 15 characters); the last resort, e.g. for kernel threads.
std::string nameFromComm(std::int64_t pid)
{
    std::ifstream file(procPath(pid, "comm"));
    std::string name;
    std::getline(file, name);
    return name;
}

std::int64_t pidFromEntryName(const char* name)
{
    char* end = nullptr;
    const long long value = std::strtoll(name, &end, 10);
    return (end != name && *end == '\0' && value > 0) ? value : 0;
}

} // namespace

namespace Platform {

std::vector<ProcessInfo> processSnapshot()
{
    std::vector<ProcessInfo> processes;
    DIR* proc = opendir("/proc");
    if (!proc)
        return processes;
    while (const dirent* entry = readdir(proc)) {
        const std::int64_t pid = pidFromEntryName(entry->d_name);
        if (pid == 0)
            continue;
        std::string name = nameFromExeLink(pid);
        if (name.empty())
            name = nameFromCommandLine(pid);
        if (name.empty())
            name = nameFromComm(pid);
        if (!name.empty())
            processes.push_back({pid, name});
    }
    closedir(proc);
    return processes;
}

std::int64_t currentProcessId()
{
    return static_cast<std::int64_t>(getpid());
}

} // namespace Platform
