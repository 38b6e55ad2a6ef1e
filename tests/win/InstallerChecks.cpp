/*
 * Verifies, under the WinTest runner, what a silent installer run and a later uninstall leave on
 * disk and in the registry. checkInstall starts the installer with "/S" and "/D=" through
 * Platform::startDetachedVerbatim and waits for it. It then checks the launcher folder's files,
 * version text, version resource and icon, the Start-menu shortcut and the uninstall registry
 * values. Finally it writes a known game version file, which checkUninstalled expects to survive
 * after the launcher folder, the Start-menu folder and the uninstall key are gone. The file
 * helpers return an empty result on failure, so a missing item shows up as a failed comparison.
 */
#include "InstallerChecks.h"

#include "WinTest.h"
#include "WinTestSupport.h"

#include "platform/DetachedStart.h"
#include "platform/KnownFolders.h"
#include "platform/RegistryKey.h"

#include <knownfolders.h>
#include <shellapi.h>
#include <objbase.h>
#include <shlobj.h>

namespace {

const std::string UninstallKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\VardenOnlineLauncher";
// version.txt is not listed here because checkLauncherFolder compares its content separately.
const wchar_t* const InstalledFiles[] = {L"VardenLauncher.exe", L"varden-update.exe", L"varden-publish.exe",
                                         L"xdelta3.exe",        L"uninstall.exe",     L"vardenlauncher_en.qm"};

bool present(const std::filesystem::path& path)
{
    // Folders count as present too, since only the failure value is tested.
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::filesystem::path startMenuFolder()
{
    PWSTR path = nullptr;
    std::filesystem::path folder;
    // On failure the folder stays empty; CoTaskMemFree accepts a null pointer.
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Programs, 0, nullptr, &path)) && path)
        folder = std::filesystem::path(path) / L"Varden Online";
    CoTaskMemFree(path);
    return folder;
}

// The numbers of the fixed version resource of an executable, "1.2.3.0"; empty without one.
std::string fileVersion(const std::filesystem::path& program)
{
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &handle);
    std::vector<BYTE> data(size);
    VS_FIXEDFILEINFO* info = nullptr;
    UINT length = 0;
    if (size == 0 || !GetFileVersionInfoW(program.c_str(), 0, size, data.data()) ||
        !VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&info), &length) || !info)
        return std::string();
    return std::to_string(HIWORD(info->dwFileVersionMS)) + "." + std::to_string(LOWORD(info->dwFileVersionMS)) + "." +
           std::to_string(HIWORD(info->dwFileVersionLS)) + "." + std::to_string(LOWORD(info->dwFileVersionLS));
}

std::string uninstallValue(const std::string& name)
{
    Platform::RegistryKey key;
    Platform::RegistryValue value;
    // A key that cannot be opened and a value that is missing both give an empty string.
    if (key.open(UninstallKey, Platform::RegistryKey::Access::Read) != Platform::RegistryKey::OpenResult::Opened ||
        !key.readValue(name, value))
        return std::string();
    return value.text;
}

void checkLauncherFolder(const std::filesystem::path& launcher, const std::string& version)
{
    for (const wchar_t* name : InstalledFiles) {
        // Each missing file is reported on its own, and the loop goes on.
        if (!present(launcher / name))
            WinTest::fail(__FILE__, __LINE__, "missing " + WinTest::utf8Of(launcher / name));
    }
    CHECK_EQ(WinTest::readFile(launcher / L"version.txt"), "installer-win32-full-" + version + ".0");
    CHECK_EQ(fileVersion(launcher / L"VardenLauncher.exe"), version + ".0");
    // Index -1 makes ExtractIconExW return the number of icons in the file.
    CHECK(ExtractIconExW((launcher / L"VardenLauncher.exe").c_str(), -1, nullptr, nullptr, 0) >= 1);
}

} // namespace

namespace WinTest {

void checkInstall(const std::vector<std::string>& arguments)
{
    // at() throws if fewer than three arguments are given.
    const std::string& installer = arguments.at(0);
    const std::string& target = arguments.at(1);
    const std::string& version = arguments.at(2);
    // The launcher's self-update names the folder with a trailing "\"; NSIS drops it.
    std::string folder = target;
    // The size limit keeps a drive root such as "C:\" whole, while "C:\Games\\" becomes
    // "C:\Games".
    while (folder.size() > 3 && folder.back() == '\\')
        folder.pop_back();
    const std::filesystem::path gameFile = pathOf(folder) / L"VardenOnline" / L"version.txt";
    const std::string gameBefore = readFile(gameFile);

    std::int64_t processId = 0;
    std::string error;
    // The unstripped target is passed on, trailing backslash included.
    CHECK(Platform::startDetachedVerbatim(installer, {"/S", "/D=" + target}, "", processId, error));
    CHECK_EQ(error, std::string());
    // The initial 1 keeps a failed wait from reading as a clean exit.
    unsigned long exitCode = 1;
    CHECK(waitForProcess(processId, 120000, exitCode));
    CHECK_EQ(exitCode, 0ul);

    checkLauncherFolder(pathOf(folder) / L"launcher", version);
    CHECK(present(startMenuFolder() / L"Varden Online.lnk"));
    CHECK_EQ(uninstallValue("DisplayVersion"), version);
    CHECK_EQ(uninstallValue("InstallLocation"), folder);
    // Only requires the uninstaller path to appear somewhere in the value.
    CHECK(uninstallValue("UninstallString").find(folder + "\\launcher\\uninstall.exe") != std::string::npos);
    // The folder the installer offers by default stays untouched when "/D=" names another.
    CHECK(!present(pathOf(Platform::localAppDataFolder()) / L"Varden Online"));

    // The game the launcher installs beside itself belongs to the player: an installer run over an
    // installation (the launcher's self-update) leaves it as it was.
    if (!gameBefore.empty())
        CHECK_EQ(readFile(gameFile), gameBefore);
    std::filesystem::create_directories(gameFile.parent_path());
    CHECK(writeFile(gameFile, "vardenonline-win32-full-1.0.0.0"));
}

void checkUninstalled(const std::vector<std::string>& arguments)
{
    const std::filesystem::path folder = pathOf(arguments.at(0));
    CHECK(!present(folder / L"launcher"));
    // The whole Start-menu folder must be gone, not only the shortcut.
    CHECK(!present(startMenuFolder()));
    Platform::RegistryKey key;
    // Only NotFound passes, so failing to open the key for another reason also fails the check.
    CHECK(key.open(UninstallKey, Platform::RegistryKey::Access::Read) == Platform::RegistryKey::OpenResult::NotFound);
    CHECK_EQ(readFile(folder / L"VardenOnline" / L"version.txt"), std::string("vardenonline-win32-full-1.0.0.0"));
}

} // namespace WinTest
