#include "platform/ChildLifetime.h"

#include "platform/win/WideText.h"

namespace {

std::string failureText(const char* step)
{
    return std::string(step) + " failed (Windows error " + std::to_string(GetLastError()) + ")";
}

// One job for the whole life of the launcher. Its handle is never closed and never inherited (no
// security attributes), so the system closes it only when the launcher's process ends, however it
// ends; the kill-on-close limit then ends every process still in the job.
HANDLE launcherJob(std::string& error)
{
    static std::string creationError;
    static const HANDLE job = [] {
        HANDLE handle = CreateJobObjectW(nullptr, nullptr);
        if (!handle) {
            creationError = failureText("CreateJobObject");
            return HANDLE(nullptr);
        }
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        if (!SetInformationJobObject(handle, JobObjectExtendedLimitInformation, &limits, sizeof(limits))) {
            creationError = failureText("SetInformationJobObject");
            CloseHandle(handle);
            return HANDLE(nullptr);
        }
        return handle;
    }();
    if (!job)
        error = creationError;
    return job;
}

} // namespace

namespace Platform {

void bindToParentAfterFork(std::int64_t) {}

// The child runs unbound for the moment between its start and this call; a launcher that dies in that
// moment leaves it running.
bool bindStartedChild(std::int64_t childId, std::string& error)
{
    HANDLE job = launcherJob(error);
    if (!job)
        return false;
    HANDLE process = OpenProcess(PROCESS_SET_QUOTA | PROCESS_TERMINATE, FALSE, static_cast<DWORD>(childId));
    if (!process) {
        error = failureText("OpenProcess");
        return false;
    }
    const bool assigned = AssignProcessToJobObject(job, process) != 0;
    if (!assigned)
        error = failureText("AssignProcessToJobObject");
    CloseHandle(process);
    return assigned;
}

} // namespace Platform
