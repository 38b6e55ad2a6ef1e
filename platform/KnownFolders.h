#pragma once

// Per-user data folders of the operating system. Standard library only (see ProcessList.h); the
// results are UTF-8 with "/" separators and no trailing separator, empty when the folder is unknown.

#include <string>

namespace Platform {

// Windows: the known folder LocalAppData. Linux: $XDG_DATA_HOME, or ~/.local/share.
std::string localAppDataFolder();

// Windows: the known folder LocalAppDataLow ("LocalLow"), where the game engine keeps per-user data.
// Linux: $XDG_CONFIG_HOME, or ~/.config, where the engine keeps the same data (below "unity3d").
std::string localLowFolder();

// Where the game engine keeps the per-user data of its games (below it: company/product).
// Windows: LocalLow, or LocalAppData when LocalLow cannot be found. Linux: $XDG_CONFIG_HOME/unity3d,
// or ~/.config/unity3d.
std::string engineDataFolder();

// Per-user configuration of programs. Windows: the known folder RoamingAppData. Linux:
// $XDG_CONFIG_HOME, or ~/.config (the emulated registry lives below it, see RegistryKey.h).
std::string userConfigFolder();

} // namespace Platform
