#include "platform/GameProcess.h"

#include "platform/win/WideText.h"

#include <chrono>

namespace {

constexpr DWORD kTaskListTimeoutMs = 30000;
constexpr DWORD kPollMs = 50;

// Reads what the pipe holds now, without blocking.
void drainPipe(HANDLE pipe, std::string& output)
{
    DWORD available = 0;
    while (PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr) && available > 0) {
        char buffer[4096];
        DWORD read = 0;
        const DWORD wanted = available < sizeof(buffer) ? available : static_cast<DWORD>(sizeof(buffer));
        if (!ReadFile(pipe, buffer, wanted, &read, nullptr) || read == 0)
            return;
        output.append(buffer, read);
    }
}

// Runs tasklist with its standard output in a pipe and collects that output until the program ends
// or the time limit passes. False when the program cannot be started.
bool runTaskList(const std::string& imageName, std::string& output)
{
    SECURITY_ATTRIBUTES security = {};
    security.nLength = sizeof(security);
    security.bInheritHandle = TRUE;
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &security, 0))
        return false;
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    PROCESS_INFORMATION process = {};
    // The arguments "/NH", "/FO", "CSV", "/FI" and "IMAGENAME eq <name>", the last one quoted.
    std::wstring commandLine = L"tasklist /NH /FO CSV /FI \"IMAGENAME eq " + Platform::Win::toWide(imageName) + L"\"";
    const BOOL started = CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                                        nullptr, &startup, &process);
    CloseHandle(writeEnd);
    if (!started) {
        CloseHandle(readEnd);
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTaskListTimeoutMs);
    bool finished = false;
    while (!finished && std::chrono::steady_clock::now() < deadline) {
        finished = WaitForSingleObject(process.hProcess, kPollMs) == WAIT_OBJECT_0;
        drainPipe(readEnd, output);
    }
    if (!finished)
        TerminateProcess(process.hProcess, 1);
    drainPipe(readEnd, output);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    CloseHandle(readEnd);
    return true;
}

} // namespace

namespace Platform {

bool IsImageRunning(const std::string& imageName)
{
    std::string output;
    if (!runTaskList(imageName, output))
        return false;
    return TaskListShowsImage(output, imageName);
}

} // namespace Platform
