#pragma once

// The launcher's raw start-up arguments ("SERVER_<key>", "DEVMODE"), matched against whole entries of the
// argument list. The update flow's start-up reads them; they are no options of the parser.

#include <QString>
#include <QStringList>

// The first key, in the order given (the environment table's order), whose "SERVER_" + key is an
// entry of the arguments, compared case-sensitively; empty when none is.
QString ServerKeyFromArguments(const QStringList& arguments, const QStringList& keysInTableOrder);

// Whether "DEVMODE" is an entry of the arguments (case-sensitive).
bool HasDevModeArgument(const QStringList& arguments);
