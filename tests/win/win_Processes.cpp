// The process side of the Win32 platform layer: the process snapshot, the verbatim detached start (the
// launcher's installer start), the job that ties helper programs to the launcher, the tasklist check and
// the decoding of console output.

#include "WinTest.h"
#include "WinTestSupport.h"

#include "platform/ConsoleEncoding.h"
#include "platform/DetachedStart.h"
#include "platform/GameProcess.h"
#include "platform/ProcessList.h"

namespace {

std::string fileNameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The text in the given code page, from UTF-8.
std::string encode(const std::string& utf8, UINT codePage)
{
    const std::wstring wide = Platform::Win::toWide(utf8);
    const int length =
        WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0)
        WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), &bytes[0], length, nullptr,
                            nullptr);
    return bytes;
}

} // namespace

WIN_TEST(snapshotListsThisProcess)
{
    CHECK_EQ(Platform::currentProcessId(), static_cast<std::int64_t>(GetCurrentProcessId()));
    bool found = false;
    for (const Platform::ProcessInfo& process : Platform::processSnapshot()) {
        if (process.pid == Platform::currentProcessId()) {
            found = true;
            CHECK_EQ(process.executableName, fileNameOf(WinTest::ownExecutable()));
        }
    }
    CHECK(found);
}

// The started program sees its command line exactly as built: the "/D=" argument with its spaces unquoted
// and last, the program's path (with spaces) quoted, in the working folder given.
WIN_TEST(detachedStartPassesTheCommandLineVerbatim)
{
    const std::filesystem::path folder = WinTest::scratchFolder() / L"some folder" / L"with space";
    std::filesystem::create_directories(folder);
    const std::filesystem::path copy = folder / L"child copy.exe";
    CHECK(CopyFileW(WinTest::pathOf(WinTest::ownExecutable()).c_str(), copy.c_str(), FALSE));
    const std::string record = WinTest::utf8Of(WinTest::scratchFolder() / L"command-line.txt");
    const std::vector<std::string> arguments = {"--record-command-line", record, "/D=C:\\some folder\\with space"};
    std::int64_t processId = 0;
    std::string error;
    CHECK(Platform::startDetachedVerbatim(WinTest::utf8Of(copy), arguments, WinTest::utf8Of(folder), processId, error));
    CHECK_EQ(error, std::string());
    unsigned long exitCode = 1;
    CHECK(WinTest::waitForProcess(processId, 30000, exitCode));
    CHECK_EQ(exitCode, 0ul);
    const std::string expected = "\"" + WinTest::utf8Of(copy) + "\" --record-command-line " + record +
                                 " /D=C:\\some folder\\with space\n" + WinTest::utf8Of(folder) + "\n";
    CHECK_EQ(WinTest::readFile(WinTest::pathOf(record)), expected);
}

WIN_TEST(detachedStartOfAMissingProgramFails)
{
    std::int64_t processId = 0;
    std::string error;
    CHECK(!Platform::startDetachedVerbatim("C:/no such folder/installer.exe", {"/S"}, "", processId, error));
    CHECK(error.find("C:/no such folder/installer.exe") != std::string::npos);
}

// A helper program tied to the launcher ends with it: a process binds a sleeping child and ends, and the
// child is killed when the job closes with its last handle.
WIN_TEST(boundChildEndsWithItsStarter)
{
    const std::string record = WinTest::utf8Of(WinTest::scratchFolder() / L"sleeper.txt");
    std::int64_t starter = 0;
    std::string error;
    CHECK(Platform::startDetachedVerbatim(WinTest::ownExecutable(), {"--bind-sleeper", record}, "", starter, error));
    unsigned long exitCode = 1;
    CHECK(WinTest::waitForProcess(starter, 30000, exitCode));
    CHECK_EQ(exitCode, 0ul);
    const std::string sleeper = WinTest::readFile(WinTest::pathOf(record));
    CHECK(!sleeper.empty());
    if (sleeper.empty())
        return;
    // The sleeper would wait a minute on its own.
    CHECK(WinTest::waitForProcess(std::stoll(sleeper), 20000, exitCode));
}

WIN_TEST(tasklistCheckAnswersWithoutAMatch)
{
    // wine's tasklist prints nothing; what is checked here is that the program of the system folder is
    // started and waited for, and that no output means "not running".
    CHECK(!Platform::IsImageRunning("no-such-image-varden.exe"));
}

WIN_TEST(consoleOutputIsReadInTheOemCodePage)
{
    const std::string line = "\"Värden-Onlïne.exe\",\"4242\",\"Console\",\"1\",\"12.345 K\"\r\n";
    const std::string oem = encode(line, CP_OEMCP);
    CHECK(!oem.empty());
    CHECK_EQ(Platform::consoleOutputToUtf8(oem), line);
    CHECK(Platform::TaskListShowsImage(Platform::consoleOutputToUtf8(oem), "Värden-Onlïne.exe"));
    // Read as ANSI, as before, the same bytes name another program.
    CHECK(GetOEMCP() != GetACP());
    CHECK(Platform::Win::toUtf8(Platform::Win::codePageToWide(oem, CP_ACP)) != line);
    // Code pages of consoles elsewhere in the world.
    CHECK_EQ(Platform::Win::toUtf8(Platform::Win::codePageToWide("\x84\x94\x81", 437)), std::string("äöü"));
    CHECK_EQ(Platform::Win::toUtf8(Platform::Win::codePageToWide("\x82\xa0\xe0\xa4\xa5\xad", 866)),
             std::string("Варден"));
}
