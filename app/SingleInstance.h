#pragma once

// The single-instance guard of the program entry. It runs before the launcher touches anything it shares
// with a launcher that already runs (the log file, the temporary folders, the game folder, the network):
// a launcher that must give way shows only the "already running" box and quits.

#include <QString>

#include <functional>

class QSettings;

// Whether this launcher must give way: never in a Steam run (the option "steam", or the one-shot
// preference "steam" the launcher's installer leaves; it is only read here), otherwise when
// otherLauncherRuns answers true.
bool MustGiveWayToRunningLauncher(bool steamOption, const QSettings& preferences,
                                  const std::function<bool()>& otherLauncherRuns);

// The check on this machine: another process runs an executable with this program's file name
// ("VardenLauncher.exe" on Windows), compared case-insensitively.
bool OtherLauncherProcessRuns();

// The launcher code ("FR") the launcher starts in: that of the stored preference "language" when it is
// one of the table, else the system locale's.
QString StartLanguageCode(const QSettings& preferences);
