#pragma once

// The command line of varden-update:
//   varden-update [--env KEY | --base URL] [--game-dir DIR] [--verify | --repair] [--json]
//                 [--password-stdin | --password TEXT] [--log FILE] [--log-level N]
// and the environment variable VARDEN_UPDATE_PASSWORD, used when neither password option is given.

#include <QString>
#include <QStringList>

struct UpdateRequest
{
    enum class Action
    {
        Update, // install or update, whatever the folder needs
        Verify, // full check, report only
        Repair  // full check, then fetch what differs
    };

    // Environment key of the launcher's table ("live" when neither --env nor --base is given).
    QString environment = QStringLiteral("live");
    // An explicit autoupdate base (ends with "/"); empty: the environment's own.
    QString base;
    // Empty: the folder the launcher would use (its install folder beside this program's folder).
    QString gameDir;
    Action action = Action::Update;
    bool json = false;
    bool passwordGiven = false;
    QString password;
    // Where the password came from, for messages: "--password", "--password-stdin" or the variable's name.
    QString passwordSource;
    QString logFile;
    int logLevel = 2;
    // Passes started again by themselves after a network failure before the run gives up.
    int retries = 3;
    // Public key files of the studio's release keys (--trust-key): the release must be signed by one.
    QStringList trustKeyFiles;
};

class UpdateCommandLine
{
public:
    static constexpr const char* PasswordVariable = "VARDEN_UPDATE_PASSWORD";

    enum class Result
    {
        Run,
        Help,
        Version,
        Error
    };

    // Parses arguments (with the program name first); with --password-stdin reads one line from standard
    // input, and takes the password variable out of the environment (programs started later do not inherit
    // it). Error: error says why.
    Result parse(const QStringList& arguments, UpdateRequest& request, QString& error);
    // Usage, options and the exit codes.
    QString helpText() const;

private:
    bool takePassword(bool fromOption, const QString& option, bool fromStandardInput, UpdateRequest& request,
                      QString& error);

    QString m_help;
};
