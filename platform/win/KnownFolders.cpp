/*
 * Looks up the user's shell folders through the known-folder API and returns them as UTF-8 with
 * forward slashes, or empty when the lookup fails. The engine data folder prefers LocalLow and
 * falls back to Local when LocalLow cannot be found.
 */
#include "platform/KnownFolders.h"

#include "platform/win/WideText.h"

#include <knownfolders.h>
#include <objbase.h>
#include <shlobj.h>

namespace {

std::string knownFolder(REFKNOWNFOLDERID id)
{
    PWSTR path = nullptr;
    std::string result;
    if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path)) && path) {
        result = Platform::Win::toUtf8(path);
        for (char& c : result) {
            if (c == '\\')
                c = '/';
        }
        // Trailing slashes are dropped, but a drive root such as "C:/" keeps its three characters.
        while (result.size() > 3 && result.back() == '/')
            result.pop_back();
    }
    // The shell allocates the text even when it fails.
    CoTaskMemFree(path);
    return result;
}

} // namespace

namespace Platform {

std::string localAppDataFolder()
{
    return knownFolder(FOLDERID_LocalAppData);
}

std::string localLowFolder()
{
    return knownFolder(FOLDERID_LocalAppDataLow);
}

std::string engineDataFolder()
{
    const std::string localLow = localLowFolder();
    return localLow.empty() ? localAppDataFolder() : localLow;
}

std::string userConfigFolder()
{
    return knownFolder(FOLDERID_RoamingAppData);
}

} // namespace Platform
