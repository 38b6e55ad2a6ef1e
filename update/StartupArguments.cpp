/*
 * Finds a server key and the dev-mode flag among whole, case-sensitive entries of the raw start-up
 * arguments.
 */
#include "update/StartupArguments.h"

QString ServerKeyFromArguments(const QStringList& arguments, const QStringList& keysInTableOrder)
{
    // The table's order decides between several matches. With both "SERVER_local" and
    // "SERVER_live" present, the result is "live".
    for (const QString& key : keysInTableOrder) {
        if (arguments.contains(QStringLiteral("SERVER_") + key, Qt::CaseSensitive))
            return key;
    }
    return QString();
}

bool HasDevModeArgument(const QStringList& arguments)
{
    return arguments.contains(QStringLiteral("DEVMODE"), Qt::CaseSensitive);
}
