#pragma once

// The launcher's command line: the six options of the parser and the raw arguments
// ("SERVER_<key>", "DEVMODE") that are matched against whole entries of the argument list.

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

// The first key, in the order given (the environment table's order), whose "SERVER_" + key is an
// entry of the arguments, compared case-sensitively; empty when none is.
QString ServerKeyFromArguments(const QStringList& arguments, const QStringList& keysInTableOrder);

// Whether "DEVMODE" is an entry of the arguments (case-sensitive).
bool HasDevModeArgument(const QStringList& arguments);
