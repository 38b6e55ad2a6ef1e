#pragma once

// Checks of the Windows installer (packaging/windows/installer.nsi) under wine, run by
// scripts/test-win32.sh around a silent install and uninstall (see win_main.cpp).

#include <string>
#include <vector>

namespace WinTest {

// installer, target folder, version: starts the installer with "/S /D=<folder>" through the launcher's
// verbatim detached start, waits for it and checks the launcher folder, its version, the Start-menu entry
// and the uninstall entry, and that a game folder beside the launcher stayed as it was; then leaves a
// stand-in of the player's game folder there.
void checkInstall(const std::vector<std::string>& arguments);

// target folder: the launcher folder, the Start-menu entry and the uninstall entry are gone; the game
// folder beside the launcher is untouched.
void checkUninstalled(const std::vector<std::string>& arguments);

} // namespace WinTest
