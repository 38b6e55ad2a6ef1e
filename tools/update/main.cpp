// varden-update: installs, updates, verifies and repairs a game folder on the launcher's update engine.

#include "ExitCodes.h"
#include "UpdateCommandLine.h"
#include "UpdateSession.h"

#include "log/Logger.h"
#include "log/Logging.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTextStream>

// Parses the command line, answers help, version and argument errors itself, sets up logging, then
// hands the request to an UpdateSession, whose run result becomes the process's exit code. Help
// and version go to standard output with UpToDate; an error goes to standard error as the message,
// a blank line and the full help, with BadInput.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("varden-update"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quillmark"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("com.quillmark"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VARDEN_VERSION));
    // Filters Qt's TLS warning messages out of the output.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.network.ssl.warning=false"));

    UpdateCommandLine commandLine;
    UpdateRequest request;
    QString error;
    switch (commandLine.parse(QCoreApplication::arguments(), request, error)) {
    case UpdateCommandLine::Result::Help:
        QTextStream(stdout) << commandLine.helpText();
        return ExitCodes::UpToDate;
    case UpdateCommandLine::Result::Version:
        QTextStream(stdout) << "varden-update " << VARDEN_VERSION << "\n";
        return ExitCodes::UpToDate;
    case UpdateCommandLine::Result::Error:
        QTextStream(stderr) << "varden-update: " << error << "\n\n" << commandLine.helpText();
        return ExitCodes::BadInput;
    case UpdateCommandLine::Result::Run:
        break;
    }

    // The engine logs only into a --log file: without one the level is turned off, whatever
    // --log-level says.
    Logger::instance().setLevel(Logging::Level(request.logLevel));
    if (!request.logFile.isEmpty())
        Logger::instance().addDestination(makeFileDestination(request.logFile, LogRotation::Disabled));
    else
        Logger::instance().setLevel(Logging::Off);
    UpdateSession session(request);
    return session.run();
}
