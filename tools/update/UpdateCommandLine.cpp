/*
 * Turns the program's arguments into an UpdateRequest. parse declares every option on a
 * QCommandLineParser and composes the help text before parsing. It then checks the exclusions, the
 * environment key, the base address and the number ranges in turn, and stops at the first problem
 * with its message in error. The password is taken last by takePassword, which prefers standard
 * input, then the option, then the environment variable. The returned Result tells the caller
 * whether to run, print help or version, or report the error.
 */
#include "UpdateCommandLine.h"

#include "ExitCodes.h"
#include "update/ServerEnvironment.h"

#include <QCommandLineParser>
#include <QUrl>

#include <iostream>
#include <string>

namespace {

// Collects the key of each ServerEnvironment::table() entry in table order, both for the --env
// help line and for checking a given key; the list is built again on every call.
QStringList environmentKeys()
{
    QStringList keys;
    for (const ServerEnvironment& environment : ServerEnvironment::table())
        keys.append(environment.key);
    return keys;
}

bool checkBase(const QString& text, QString& base, QString& error)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) ||
        url.host().isEmpty()) {
        error = QStringLiteral("--base needs an http:// or https:// address, not \"%1\"").arg(text);
        return false;
    }
    base = text.endsWith(QLatin1Char('/')) ? text : text + QLatin1Char('/');
    return true;
}

// One line of standard input without its line end; false at the end of the input.
bool readStandardInputLine(QString& line)
{
    std::string text;
    if (!std::getline(std::cin, text))
        return false;
    // std::getline drops only the LF, so the CR of a CR LF line end is removed here to keep it out
    // of the password.
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    line = QString::fromStdString(text);
    return true;
}

// Appended to the parser's generated help, which lists only options and not environment variables.
const char* const EnvironmentHelp =
    "Environment:\n"
    "  VARDEN_UPDATE_PASSWORD  Password of a protected update site, used when neither --password-stdin\n"
    "                          nor --password is given.\n";

} // namespace

// Chooses by precedence --password-stdin, then --password, then the variable, and records the
// source for messages. passwordGiven follows from passwordSource being set, so an empty variable
// counts as no password, while an empty --password value still counts as given.
bool UpdateCommandLine::takePassword(bool fromOption, const QString& option, bool fromStandardInput,
                                     UpdateRequest& request, QString& error)
{
    // The variable is read and removed before any check, so even when both options conflict it is
    // already out of the environment that programs started later inherit.
    const QString variable = qEnvironmentVariable(PasswordVariable);
    qunsetenv(PasswordVariable);
    if (fromOption && fromStandardInput) {
        error = QStringLiteral("--password and --password-stdin exclude each other");
        return false;
    }
    if (fromStandardInput) {
        // A line holding nothing is refused like a missing one, so a bare newline on standard
        // input does not pass as an empty password.
        if (!readStandardInputLine(request.password) || request.password.isEmpty()) {
            error = QStringLiteral("--password-stdin: standard input holds no password line");
            return false;
        }
        request.passwordSource = QStringLiteral("--password-stdin");
    } else if (fromOption) {
        request.password = option;
        request.passwordSource = QStringLiteral("--password");
    } else if (!variable.isEmpty()) {
        request.password = variable;
        request.passwordSource = QLatin1String(PasswordVariable);
    }
    request.passwordGiven = !request.passwordSource.isEmpty();
    return true;
}

// On Error, request may already hold the values taken before the failing check, and error holds
// the reason; otherwise error is left as it was.
UpdateCommandLine::Result UpdateCommandLine::parse(const QStringList& arguments, UpdateRequest& request, QString& error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Installs, updates, verifies or repairs a Varden Online game folder from an update server."));
    const QCommandLineOption env(QStringLiteral("env"),
                                 QStringLiteral("Environment: %1 (default live).").arg(environmentKeys().join(", ")),
                                 QStringLiteral("KEY"));
    const QCommandLineOption base(QStringLiteral("base"),
                                  QStringLiteral("Autoupdate base address of a mirror or test server, e.g. "
                                                 "http://127.0.0.1:8080/autoupdate/ (instead of --env)."),
                                  QStringLiteral("URL"));
    const QCommandLineOption gameDir(QStringLiteral("game-dir"),
                                     QStringLiteral("Game folder (default: the environment's folder beside this "
                                                    "program's folder, as the launcher uses it)."),
                                     QStringLiteral("DIR"));
    const QCommandLineOption verify(QStringLiteral("verify"),
                                    QStringLiteral("Check every file against the release and report; never create or "
                                                   "write into the game folder."));
    const QCommandLineOption repair(QStringLiteral("repair"),
                                    QStringLiteral("Check every file against the release and fetch what differs."));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("One JSON object per event on stdout."));
    const QCommandLineOption passwordStdin(
        QStringLiteral("password-stdin"),
        QStringLiteral("Read the password of a protected update site from the first line of standard input."));
    const QCommandLineOption password(QStringLiteral("password"),
                                      QStringLiteral("Password of a protected update site. Other users can see it "
                                                     "in the process list: prefer --password-stdin or "
                                                     "VARDEN_UPDATE_PASSWORD."),
                                      QStringLiteral("TEXT"));
    const QCommandLineOption trustKey(QStringLiteral("trust-key"),
                                      QStringLiteral("Accept only a release signed by this public release key "
                                                     "(varden-publish --make-key); may be given more than once."),
                                      QStringLiteral("FILE"));
    const QCommandLineOption log(QStringLiteral("log"), QStringLiteral("Write the engine's log to FILE."),
                                 QStringLiteral("FILE"));
    const QCommandLineOption logLevel(QStringLiteral("log-level"),
                                      QStringLiteral("Log level 0-6 (0 trace, 2 info, 6 off; default 2)."),
                                      QStringLiteral("N"));
    const QCommandLineOption retries(QStringLiteral("retries"),
                                     QStringLiteral("After a network failure start the pass again up to N times, "
                                                    "pausing 2 s, 4 s, 8 s ... up to a minute (default 3; partial "
                                                    "downloads resume)."),
                                     QStringLiteral("N"));
    parser.addOptions(
        {env, base, gameDir, verify, repair, json, passwordStdin, password, log, logLevel, retries, trustKey});
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // Composed before parsing so that helpText is also ready after a parse error, when the caller
    // prints it beneath the message.
    m_help = parser.helpText() + QLatin1Char('\n') + QLatin1String(EnvironmentHelp) + QLatin1Char('\n') +
             QLatin1String(ExitCodes::HelpText);

    // parse, unlike process, does not end the program: unknown options and missing values come
    // back as errorText.
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return Result::Error;
    }
    // Help and version are answered before any other check, so "--help --verify --repair" still
    // prints the help.
    if (parser.isSet(help))
        return Result::Help;
    if (parser.isSet(version))
        return Result::Version;
    if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first());
        return Result::Error;
    }
    if (parser.isSet(verify) && parser.isSet(repair)) {
        error = QStringLiteral("--verify and --repair exclude each other");
        return Result::Error;
    }
    if (parser.isSet(env) && parser.isSet(base)) {
        error = QStringLiteral("--env and --base exclude each other");
        return Result::Error;
    }
    // The key must match a table key exactly, case included; without --env the request keeps its
    // default environment, also when --base is given.
    if (parser.isSet(env)) {
        request.environment = parser.value(env);
        if (!environmentKeys().contains(request.environment)) {
            error = QStringLiteral("unknown environment \"%1\" (known: %2)")
                        .arg(request.environment, environmentKeys().join(", "));
            return Result::Error;
        }
    }
    if (parser.isSet(base) && !checkBase(parser.value(base), request.base, error))
        return Result::Error;
    // An explicitly empty value such as "--game-dir=" is refused rather than silently meaning the
    // default folder.
    if (parser.isSet(gameDir)) {
        request.gameDir = parser.value(gameDir);
        if (request.gameDir.isEmpty()) {
            error = QStringLiteral("--game-dir needs a folder");
            return Result::Error;
        }
    }
    if (parser.isSet(logLevel)) {
        bool ok = false;
        // toInt leaves ok false for anything but a whole decimal number, so "2.5" or "two" are
        // refused like "7".
        request.logLevel = parser.value(logLevel).toInt(&ok);
        if (!ok || request.logLevel < 0 || request.logLevel > 6) {
            error = QStringLiteral("--log-level needs a number from 0 to 6");
            return Result::Error;
        }
    }
    if (parser.isSet(retries)) {
        bool ok = false;
        request.retries = parser.value(retries).toInt(&ok);
        if (!ok || request.retries < 0 || request.retries > 1000) {
            error = QStringLiteral("--retries needs a number from 0 to 1000");
            return Result::Error;
        }
    }
    // Verify and repair were made exclusive above, so at most one is set; with neither the pass is
    // a plain update.
    request.action = parser.isSet(verify)   ? UpdateRequest::Action::Verify
                     : parser.isSet(repair) ? UpdateRequest::Action::Repair
                                            : UpdateRequest::Action::Update;
    request.json = parser.isSet(json);
    // value gives an empty string when --log is absent, which main takes as no log file.
    request.logFile = parser.value(log);
    // Every --trust-key given is kept, in order; without any the list stays empty.
    request.trustKeyFiles = parser.values(trustKey);
    // Called only after every other check passed, so a rejected command line leaves the password
    // variable in the environment.
    if (!takePassword(parser.isSet(password), parser.value(password), parser.isSet(passwordStdin), request, error))
        return Result::Error;
    return Result::Run;
}

// Empty until parse has run.
QString UpdateCommandLine::helpText() const
{
    return m_help;
}
