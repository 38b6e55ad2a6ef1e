#pragma once

#include "support/FaultServer.h"
#include "support/NginxServer.h"
#include "support/RecordingUpdateView.h"
#include "support/ReleaseFixture.h"
#include "update/UpdateFlow.h"

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class LauncherPreferences;
class NetworkManager;
class ServerSelection;

// Everything an update pass needs, in one temporary folder:
//   www/autoupdate/   the published update tree (publish()), served by nginx or the FaultServer
//   launcher/         the launcher's folder (its version.txt for the launcher's own update)
//   local/            the game folder of the environment "local", which the flow selects
//   temp/             the base of the flow's temporary folders
//   prefs.ini         the launcher preferences
// The environment table has the one row "local" whose autoupdate base is the server's /autoupdate/.
class UpdateFlowFixture
{
public:
    enum class Outcome
    {
        Finished,
        Failed,
        TimedOut
    };

    struct Result
    {
        Outcome outcome = Outcome::TimedOut;
        UpdateFlow::Failure failure = UpdateFlow::Failure::Network;
        QString message;
    };

    UpdateFlowFixture();
    ~UpdateFlowFixture();

    bool isValid() const { return m_root.isValid(); }
    QString path(const QString& relative) const;
    QString treeFolder() const { return path(QStringLiteral("www/autoupdate")); }
    QString gameFolder() const { return path(QStringLiteral("local")); }
    QString launcherFolder() const { return path(QStringLiteral("launcher")); }

    bool publish(const ReleaseFixture::Versions& versions, QString* error,
                 const ReleaseFixture::Options& options = ReleaseFixture::Options());
    // nginx over www/ with extra server directives; its access log is accessLog().
    bool startNginx(QString* error, const QString& extraDirectives = QString());
    QString nginxBase(bool https = false) const;
    // The request paths nginx logged so far ("/autoupdate/manifest.xml", ...), in order.
    QStringList accessLog() const;
    // The FaultServer with every file of the tree registered under /autoupdate/ (again, when already running).
    bool startFaultServer(QString* error);
    QString faultBase() const;

    // Makes the preferences, the environment (selected), the network manager and the flow with settings
    // suited to tests (no process arguments, temp below temp/, 1 MB of space wanted, short intervals).
    void createFlow(const QString& autoupdateBase, const std::function<void(UpdateFlow::Settings&)>& adjust = {});
    static UpdateFlow::Settings testSettings();

    // Runs start() (CheckForUpdates by default) and waits for passFinished or passFailed.
    Result runPass(const std::function<void()>& start = {}, int timeoutMs = 60000);

    // Compares the game folder with files (content of every listed file); fills difference on a mismatch.
    bool gameMatches(const ReleaseFixture::Files& files, QString* difference) const;
    QByteArray readGameFile(const QString& relative) const;

    // Public release keys (hexadecimal) the environment "local" trusts; set before createFlow.
    QStringList releaseKeys;

    FaultServer faults;
    NginxServer nginx;
    RecordingUpdateView view;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<LauncherPreferences> preferences;
    std::unique_ptr<ServerSelection> selection;
    std::unique_ptr<NetworkManager> network;
    std::unique_ptr<UpdateFlow> flow;

private:
    QTemporaryDir m_root;
};
