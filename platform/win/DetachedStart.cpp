#include "platform/DetachedStart.h"

#include "platform/win/WideText.h"

namespace {

bool createProcess(const std::wstring& application, std::wstring commandLine, const std::wstring& folder, DWORD flags,
                   PROCESS_INFORMATION& process)
{
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    return CreateProcessW(application.c_str(), &commandLine[0], nullptr, nullptr, FALSE, flags, nullptr,
                          folder.empty() ? nullptr : folder.c_str(), &startup, &process) != 0;
}

} // namespace

namespace Platform {

bool startDetachedVerbatim(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& workingFolder, std::int64_t& processId, std::string& error)
{
    const std::wstring application = Win::toNativePath(program);
    const std::wstring commandLine = Win::toWide(verbatimCommandLine(program, arguments));
    const std::wstring folder = Win::toNativePath(workingFolder);
    PROCESS_INFORMATION process = {};
    // A job that kills its processes when it closes (a game client's or a store's) would otherwise end the
    // installer together with the launcher that started it. A job that allows no breakaway refuses the flag.
    bool started = createProcess(application, commandLine, folder, CREATE_BREAKAWAY_FROM_JOB, process);
    if (!started && GetLastError() == ERROR_ACCESS_DENIED)
        started = createProcess(application, commandLine, folder, 0, process);
    if (!started) {
        error = "CreateProcessW failed for " + program + " (Windows error " + std::to_string(GetLastError()) + ")";
        return false;
    }
    processId = static_cast<std::int64_t>(process.dwProcessId);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

} // namespace Platform
