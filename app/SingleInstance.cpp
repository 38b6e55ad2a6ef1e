/*
 * Start-up helpers that run before the log opens: the decision whether this launcher yields to one
 * already running, the process-name check that decision uses, and the language the launcher starts
 * in, read from the stored preferences.
 */
#include "app/SingleInstance.h"

#include "platform/ProcessCheck.h"
#include "settings/LanguageTable.h"
#include "settings/LauncherPreferences.h"
#include "ui/WindowRules.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>

bool MustGiveWayToRunningLauncher(bool steamOption, const QSettings& preferences,
                                  const std::function<bool()>& otherLauncherRuns)
{
    if (steamOption || preferences.value(QLatin1String(LauncherPreferences::SteamKey), false).toBool())
        return false;
    // An empty function counts as no other launcher.
    return otherLauncherRuns && otherLauncherRuns();
}

bool OtherLauncherProcessRuns()
{
    return Platform::IsProcessRunning(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

QString StartLanguageCode(const QSettings& preferences)
{
    const int index =
        LanguageTable::indexOfGameCode(preferences.value(QLatin1String(LauncherPreferences::LanguageKey)).toString());
    if (index >= 0)
        return LanguageTable::launcherCode(index);
    return LanguageCodeForLocale(QLocale::system().name());
}
