/*
 * Resolves per-user folders by the XDG base directory rules: an absolute environment variable
 * wins, otherwise a default below the home folder, taken from HOME or else the password database.
 * Results never end in a slash unless they are the root itself, and an empty string means no
 * folder could be found. localLowFolder and userConfigFolder both resolve XDG_CONFIG_HOME.
 */
#include "platform/KnownFolders.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace {

std::string withoutTrailingSlashes(std::string path)
{
    // The root survives: "///" becomes "/", while "/home/u/" becomes "/home/u".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string homeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return withoutTrailingSlashes(home);
    const passwd* user = getpwuid(getuid());
    return (user && user->pw_dir) ? withoutTrailingSlashes(user->pw_dir) : std::string();
}

// The base directory rules of XDG: a variable that is unset, empty or relative is ignored.
std::string xdgFolder(const char* variable, const char* defaultBelowHome)
{
    const char* value = std::getenv(variable);
    if (value && value[0] == '/')
        return withoutTrailingSlashes(value);
    const std::string home = homeFolder();
    if (home.empty())
        return std::string();
    // A home of "/" would give "//.config", so the default is appended to nothing and yields
    // "/.config".
    return (home == "/" ? std::string() : home) + defaultBelowHome;
}

} // namespace

namespace Platform {

std::string localAppDataFolder()
{
    return xdgFolder("XDG_DATA_HOME", "/.local/share");
}

std::string localLowFolder()
{
    return xdgFolder("XDG_CONFIG_HOME", "/.config");
}

std::string engineDataFolder()
{
    const std::string config = userConfigFolder();
    return config.empty() ? std::string() : config + "/unity3d";
}

std::string userConfigFolder()
{
    return xdgFolder("XDG_CONFIG_HOME", "/.config");
}

} // namespace Platform
