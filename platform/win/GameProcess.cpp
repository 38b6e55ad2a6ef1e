#include "platform/GameProcess.h"

#include "platform/ConsoleEncoding.h"
#include "platform/DetachedStart.h"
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

// The full path of a program in the system folder (C:\Windows\System32), so that a program of that name in
// the launcher's folder, the current folder or on the PATH is never started instead.
std::wstring systemProgram(const wchar_t* fileName)
{
    wchar_t folder[MAX_PATH + 1] = {};
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length > MAX_PATH)
        return std::wstring();
    return std::wstring(folder, length) + L"\\" + fileName;
}

// The null device, inheritable, for the standard streams tasklist does not need.
HANDLE openNullDevice(SECURITY_ATTRIBUTES& security)
{
    return CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &security,
                       OPEN_EXISTING, 0, nullptr);
}

// Starts tasklist with its standard output in a pipe whose read end it answers; its error output goes
// nowhere, so that a warning there is never taken for the list. False when the program cannot be started.
bool startTaskList(const std::string& imageName, HANDLE& readEnd, PROCESS_INFORMATION& process)
{
    const std::wstring program = systemProgram(L"tasklist.exe");
    SECURITY_ATTRIBUTES security = {};
    security.nLength = sizeof(security);
    security.bInheritHandle = TRUE;
    HANDLE writeEnd = nullptr;
    if (program.empty() || !CreatePipe(&readEnd, &writeEnd, &security, 0))
        return false;
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    HANDLE nullDevice = openNullDevice(security);
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullDevice;
    startup.hStdOutput = writeEnd;
    startup.hStdError = nullDevice;
    // The arguments "/NH", "/FO", "CSV", "/FI" and "IMAGENAME eq <name>", the last one quoted.
    std::wstring commandLine = Platform::Win::toWide(Platform::verbatimCommandLine(
        Platform::Win::toUtf8(program), {"/NH", "/FO", "CSV", "/FI", "\"IMAGENAME eq " + imageName + "\""}));
    const BOOL started = CreateProcessW(program.c_str(), &commandLine[0], nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                                        nullptr, nullptr, &startup, &process);
    CloseHandle(writeEnd);
    if (nullDevice != INVALID_HANDLE_VALUE)
        CloseHandle(nullDevice);
    if (!started)
        CloseHandle(readEnd);
    return started != 0;
}

// Runs tasklist and collects its standard output until the program ends or the time limit passes. False
// when the program cannot be started.
bool runTaskList(const std::string& imageName, std::string& output)
{
    HANDLE readEnd = nullptr;
    PROCESS_INFORMATION process = {};
    if (!startTaskList(imageName, readEnd, process))
        return false;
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
    return TaskListShowsImage(consoleOutputToUtf8(output), imageName);
}

} // namespace Platform
