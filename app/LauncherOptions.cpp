/*
 * Turns the launcher's argument list into a LauncherOptions value: addOptions registers the
 * accepted options on a local parser, and ParseLauncherOptions runs that parser once and copies
 * each result out, turning the log level text into a Logging::Level through LogLevelFromOption.
 */
#include "app/LauncherOptions.h"

#include <QCommandLineParser>

namespace {

const QString kLogLevel = QStringLiteral("loglevel");
const QString kSteam = QStringLiteral("steam");
const QString kGameServer = QStringLiteral("g");
const QString kLocalTemp = QStringLiteral("localtemp");
const QString kNoUpdate = QStringLiteral("noupdate");

// Options given only names and an empty description are flags. The ones with a third string take a
// value, and that string is only the value's name in help text, not a default, so an absent option
// reads as an empty string.
void addOptions(QCommandLineParser& parser)
{
    // No help or version option: the launcher is started by players and by Steam, never asked for usage.
    parser.addOption({{QStringLiteral("l"), kLogLevel},
                      QStringLiteral("Log level 0-6, 0:  tracelevel, 6: Off"),
                      QStringLiteral("4")});
    parser.addOption({QStringLiteral("remote-debugging-port"),
                      QStringLiteral("remote port for debuggin webengine view"), QStringLiteral("45454")});
    parser.addOption({{QStringLiteral("s"), kSteam}, QString()});
    parser.addOption({kLocalTemp, QString()});
    parser.addOption({{kGameServer}, QStringLiteral("gameserver to use for"), QStringLiteral("ipaddress")});
    parser.addOption({{QStringLiteral("n"), kNoUpdate}, QString()});
}

} // namespace

Logging::Level LogLevelFromOption(bool present, const QString& value)
{
    if (!present || value.isEmpty())
        return Logging::Info;
    return static_cast<Logging::Level>(value.toInt(nullptr, 10));
}

LauncherOptions ParseLauncherOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    addOptions(parser);
    // The result is deliberately not checked: whatever could be read is used.
    parser.parse(arguments);

    LauncherOptions options;
    // For example "-l 2" gives level 2, while no -l gives Info rather than the "4" shown in the
    // option.
    options.logLevel = LogLevelFromOption(parser.isSet(kLogLevel), parser.value(kLogLevel));
    options.steam = parser.isSet(kSteam);
    options.gameServer = parser.value(kGameServer);
    options.localTemp = parser.isSet(kLocalTemp);
    options.noUpdate = parser.isSet(kNoUpdate);
    return options;
}
