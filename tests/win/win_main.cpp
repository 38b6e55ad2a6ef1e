// The Win32 platform tests (see WinTest.h). Without arguments every registered test runs. The other modes
// serve the tests and scripts/test-win32.sh:
//   --record-command-line FILE ...      writes this process's raw command line and current folder to FILE
//   --sleep                             waits a minute, then ends
//   --bind-sleeper FILE                 starts a --sleep child, ties it to this process's job of helper
//                                       programs (ChildLifetime.h), writes its process id to FILE and ends
//   --check-install INSTALLER FOLDER VERSION
//                                       installs silently into FOLDER through the launcher's verbatim start
//                                       and checks what the installer left there
//   --check-uninstalled FOLDER          checks that the uninstaller removed the installation in FOLDER

#include "InstallerChecks.h"
#include "WinTest.h"
#include "WinTestSupport.h"

#include "platform/ChildLifetime.h"
#include "platform/DetachedStart.h"

#include <shellapi.h>

#include <cstdio>
#include <vector>

namespace {

int failures = 0;
const char* currentTest = "";

std::vector<std::string> arguments()
{
    int count = 0;
    wchar_t** list = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> result;
    for (int i = 0; i < count; ++i)
        result.push_back(Platform::Win::toUtf8(list[i]));
    LocalFree(list);
    return result;
}

int recordCommandLine(const std::string& file)
{
    wchar_t folder[MAX_PATH + 1] = {};
    const DWORD length = GetCurrentDirectoryW(MAX_PATH, folder);
    const std::string text =
        Platform::Win::toUtf8(GetCommandLineW()) + "\n" + Platform::Win::toUtf8(std::wstring(folder, length)) + "\n";
    return WinTest::writeFile(WinTest::pathOf(file), text) ? 0 : 3;
}

int bindSleeper(const std::string& file)
{
    std::int64_t processId = 0;
    std::string error;
    if (!Platform::startDetachedVerbatim(WinTest::ownExecutable(), {"--sleep"}, "", processId, error))
        return 2;
    const bool bound = Platform::bindStartedChild(processId, error);
    if (!WinTest::writeFile(WinTest::pathOf(file), std::to_string(processId)))
        return 3;
    return bound ? 0 : 4;
}

int finish(int failed, int total)
{
    std::printf("%d passed, %d failed\n", total - failed, failed);
    return failed < 100 ? failed : 100;
}

int runAll()
{
    int failedTests = 0;
    for (const WinTest::Case& test : WinTest::cases()) {
        currentTest = test.name;
        const int before = failures;
        test.run();
        if (failures != before)
            ++failedTests;
        std::printf("%s %s\n", failures == before ? "PASS" : "FAIL", test.name);
        std::fflush(stdout);
    }
    return finish(failedTests, static_cast<int>(WinTest::cases().size()));
}

int runOne(const char* name, void (*check)(const std::vector<std::string>&), const std::vector<std::string>& args)
{
    currentTest = name;
    check(args);
    std::printf("%s %s\n", failures == 0 ? "PASS" : "FAIL", name);
    return finish(failures == 0 ? 0 : 1, 1);
}

} // namespace

namespace WinTest {

void fail(const char* file, int line, const std::string& text)
{
    ++failures;
    std::printf("  %s: %s:%d: %s\n", currentTest, file, line, text.c_str());
    std::fflush(stdout);
}

} // namespace WinTest

int main()
{
    const std::vector<std::string> args = arguments();
    const std::string mode = args.size() > 1 ? args[1] : std::string();
    // What follows the file belongs to the recorded command line, however the C runtime splits it.
    if (mode == "--record-command-line" && args.size() >= 3)
        return recordCommandLine(args[2]);
    if (mode == "--sleep") {
        Sleep(60000);
        return 0;
    }
    if (mode == "--bind-sleeper" && args.size() == 3)
        return bindSleeper(args[2]);
    if (mode == "--check-install" && args.size() == 5)
        return runOne("install", WinTest::checkInstall, {args[2], args[3], args[4]});
    if (mode == "--check-uninstalled" && args.size() == 3)
        return runOne("uninstall", WinTest::checkUninstalled, {args[2]});
    if (!mode.empty()) {
        std::printf("unknown arguments; see the head of tests/win/win_main.cpp\n");
        return 100;
    }
    return runAll();
}
