#pragma once

// The launcher's command line: the six options of the parser. The raw arguments ("SERVER_<key>", "DEVMODE")
// are read by the update flow's start-up (update/StartupArguments.h).

#include "log/Logging.h"

#include <QString>
#include <QStringList>

struct LauncherOptions
{
    Logging::Level logLevel = Logging::Info;
    bool steam = false;
    QString gameServer; // value of "g"; empty when absent
    bool localTemp = false;
    bool noUpdate = false;
};

// Parses without exiting and without printing: unknown or malformed options are ignored.
LauncherOptions ParseLauncherOptions(const QStringList& arguments);

// Log level from the "loglevel" value: Info when absent or empty, else the base-10 number
// (text that is no number gives 0, Trace).
Logging::Level LogLevelFromOption(bool present, const QString& value);
