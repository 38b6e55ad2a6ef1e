#pragma once

// One run of varden-update: builds the launcher's engine for the requested environment and game folder
// (preferences in a throw-away store, temporary files in a private folder removed at the end, the launcher's
// own update never considered), starts the requested pass and turns its end into an exit code. SIGINT and
// SIGTERM end the run in order (exit code 10); folders that killed runs left behind are removed at the start.

#include "UpdateCommandLine.h"

#include <QObject>
#include <QStringList>

#include <memory>

class LauncherPreferences;
class NetworkManager;
class QSettings;
class RunFolder;
class ServerSelection;
class TerminalUpdateView;
class UpdateFlow;

class UpdateSession : public QObject
{
    Q_OBJECT
public:
    explicit UpdateSession(const UpdateRequest& request, QObject* parent = nullptr);
    ~UpdateSession() override;

    // Runs the pass in the event loop and answers the exit code.
    int run();

private:
    // False: exitCode and error say why the run cannot start.
    bool prepare(int& exitCode, QString& error);
    bool prepareFolder(QString& error);
    bool selectEnvironment(int& exitCode, QString& error);
    void connectFlow();
    void start();
    void finish(int exitCode, const QString& summary);
    void onInterrupted(const QString& signal);
    void onPassFinished();
    void onPassFailed(int failure, const QString& message);
    void onVerifyReport(const QStringList& missing, const QStringList& differing, const QStringList& outdated);

    UpdateRequest m_request;
    std::unique_ptr<RunFolder> m_temp;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<LauncherPreferences> m_preferences;
    std::unique_ptr<ServerSelection> m_selection;
    std::unique_ptr<NetworkManager> m_network;
    std::unique_ptr<TerminalUpdateView> m_view;
    std::unique_ptr<UpdateFlow> m_flow;
    QString m_gameDir;
    bool m_finished = false;
    int m_exitCode = 0;
    bool m_verifyDiffers = false;
};
