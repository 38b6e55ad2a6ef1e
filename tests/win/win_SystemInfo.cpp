// Known folders, free space of volumes, physical memory, display modes, terminals and letter case of file
// names, as the Win32 platform layer reports them under wine.

#include "WinTest.h"
#include "WinTestSupport.h"

#include "platform/DisplayModes.h"
#include "platform/ExecutableNames.h"
#include "platform/KnownFolders.h"
#include "platform/PathCase.h"
#include "platform/SystemMemory.h"
#include "platform/TerminalCheck.h"
#include "platform/VolumeSpace.h"

namespace {

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool isFolder(const std::string& path)
{
    const DWORD attributes = GetFileAttributesW(Platform::Win::toNativePath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void checkFolder(const std::string& folder, const std::string& lastLevel)
{
    CHECK(!folder.empty());
    CHECK(folder.find('\\') == std::string::npos);
    CHECK(!endsWith(folder, "/"));
    CHECK(endsWith(folder, "/" + lastLevel));
    CHECK(isFolder(folder));
}

// A drive letter no volume of this machine uses, e.g. "Q:".
std::string unusedDrive()
{
    const DWORD drives = GetLogicalDrives();
    for (int letter = 'Q'; letter <= 'Y'; ++letter) {
        if (!(drives & (1u << (letter - 'A'))))
            return std::string(1, static_cast<char>(letter)) + ":";
    }
    return std::string();
}

} // namespace

WIN_TEST(knownFoldersExistWithForwardSlashes)
{
    checkFolder(Platform::localAppDataFolder(), "Local");
    checkFolder(Platform::localLowFolder(), "LocalLow");
    checkFolder(Platform::userConfigFolder(), "Roaming");
    CHECK_EQ(Platform::engineDataFolder(), Platform::localLowFolder());
}

WIN_TEST(freeSpaceOfVolumes)
{
    const Platform::VolumeStatus system = Platform::volumeStatus("C:/");
    CHECK(system.valid);
    CHECK(system.ready);
    CHECK(system.bytesAvailable > 0);
    // The drive decides: a folder that does not exist yet still lies on its volume.
    const Platform::VolumeStatus missing = Platform::volumeStatus("C:/no such folder/yet");
    CHECK(missing.valid && missing.ready && missing.bytesAvailable > 0);
    CHECK(!Platform::volumeStatus("").valid);
    const std::string drive = unusedDrive();
    CHECK(!drive.empty());
    CHECK(!Platform::volumeStatus(drive + "/Varden Online").valid);

    std::int64_t bytes = 0;
    CHECK(Platform::freeBytesForCaller(WinTest::utf8Of(WinTest::scratchFolder()), bytes));
    CHECK(bytes > 0);
    CHECK(!Platform::freeBytesForCaller(drive + "/Varden Online", bytes));
}

WIN_TEST(physicalMemoryIsTheSystemsFigure)
{
    MEMORYSTATUSEX status = {};
    status.dwLength = sizeof(status);
    CHECK(GlobalMemoryStatusEx(&status));
    CHECK_EQ(Platform::totalPhysicalMemory(), static_cast<std::uint64_t>(status.ullTotalPhys));
    CHECK(Platform::totalPhysicalMemory() > 64ull * 1024 * 1024);
}

WIN_TEST(displayModesFallBackToTheCurrentSize)
{
    CHECK(!Platform::displayModes("", 1280, 720).empty());
    const std::vector<Platform::DisplayMode> unknown = Platform::displayModes("\\\\.\\NO-SUCH-DISPLAY", 1280, 720);
    CHECK_EQ(unknown.size(), std::size_t(1));
    CHECK(!unknown.empty() && unknown[0].width == 1280 && unknown[0].height == 720);
    CHECK(Platform::displayModes("\\\\.\\NO-SUCH-DISPLAY", 0, 0).empty());
}

WIN_TEST(redirectedStreamsAreNoTerminal)
{
    // scripts/test-win32.sh runs this program with its output in a pipe.
    CHECK(!Platform::isTerminal(Platform::StandardStream::Output));
    CHECK_EQ(Platform::executableSuffix(), std::string(".exe"));
    CHECK_EQ(Platform::launcherExecutableName(), std::string("VardenLauncher.exe"));
}

WIN_TEST(fileNamesIgnoreLetterCase)
{
    CHECK(!Platform::pathsCaseSensitive());
    // The rule holds for the file system itself: a file is found under its name in any letter case.
    const std::filesystem::path file = WinTest::scratchFolder() / L"Ärger Data.BIN";
    CHECK(WinTest::writeFile(file, "x"));
    CHECK(GetFileAttributesW((WinTest::scratchFolder() / L"ärger data.bin").c_str()) != INVALID_FILE_ATTRIBUTES);
}
