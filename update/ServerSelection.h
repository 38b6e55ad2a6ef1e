#pragma once

// The current server environment and everything that follows from it: the remote bases, the login
// server, the certificate pins and organisation, and the two update targets (the game "vardenonline" in
// its install folder beside the launcher's folder, the launcher "installer" in the launcher's folder).
//
// select(key) is the core of SelectServer: it makes the row with that key current, reads both installed
// versions and logs them. What SelectServer does to the window stays with the window:
//  - before select(): stop the status checks, restart the page-reload timer, mark the downloads folder to
//    be emptied and reset the per-update state;
//  - on serverSelected(row, gameMinorCrossed): select the row in the server selector without reacting,
//    refresh the environment-dependent texts, reload the game settings and translations when
//    gameMinorCrossed is true, load NewsPageUrl(), abort the CDN information request and start the row's
//    status check at once;
//  - after select(), whether or not a row matched: set the user-agent text from the current key's stored
//    password (UserAgent) and refresh the status indicators.
//
// Lives on the main thread. serverSelected is emitted from within select(), after all values are set.

#include "update/ServerEnvironment.h"
#include "update/UpdateTarget.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>

class ServerSelection : public QObject
{
    Q_OBJECT
public:
    // The built-in table, the application's folder and the running executable.
    explicit ServerSelection(QObject* parent = nullptr);
    // Another table (tests point it at local servers) and another launcher folder and executable path.
    ServerSelection(const QVector<ServerEnvironment>& environments, const QString& launcherFolder,
                    const QString& launcherExecutablePath, QObject* parent = nullptr);

    // Developer mode allows the login-server override; both take effect at the next select().
    void setDevMode(bool on) { m_devMode = on; }
    bool devMode() const { return m_devMode; }
    // The value of the command-line option "g" (empty when absent).
    void setLoginServerOverride(const QString& address) { m_loginServerOverride = address; }
    const QString& loginServerOverride() const { return m_loginServerOverride; }

    // Makes the row whose key equals key (case-sensitive) current and answers true; a key that matches no
    // row changes nothing and answers false.
    bool select(const QString& key);

    QVector<ServerEnvironment>& environments() { return m_environments; }
    const QVector<ServerEnvironment>& environments() const { return m_environments; }
    // Row index of the current environment, -1 before the first successful selection.
    int currentRow() const { return m_currentRow; }

    const QString& key() const { return m_key; }
    const QString& autoupdateBase() const { return m_autoupdateBase; }
    // The autoupdate base without "http://" and "https://", for the update-site password URL.
    const QString& autoupdateBaseWithoutScheme() const { return m_autoupdateBaseWithoutScheme; }
    const QString& launcherBase() const { return m_launcherBase; }
    const QString& newsboxBase() const { return m_newsboxBase; }
    const QString& loginServer() const { return m_loginServer; }
    const QStringList& certificatePins() const { return m_certificatePins; }
    const QStringList& releaseKeys() const { return m_releaseKeys; }
    const QString& organisation() const { return m_organisation; }
    const QString& platform() const { return m_platform; }
    QString manifestUrl() const { return m_autoupdateBase + QStringLiteral("manifest.xml"); }

    const QString& launcherFolder() const { return m_launcherFolder; }
    const QString& launcherExecutableName() const { return m_launcherExecutableName; }

    // Exactly the keys UpdateTarget::GameProduct and UpdateTarget::LauncherProduct, always present.
    QMap<QString, UpdateTarget>& targets() { return m_targets; }
    const QMap<QString, UpdateTarget>& targets() const { return m_targets; }
    UpdateTarget& game() { return m_targets[QLatin1String(UpdateTarget::GameProduct)]; }
    UpdateTarget& launcher() { return m_targets[QLatin1String(UpdateTarget::LauncherProduct)]; }
    const UpdateTarget& game() const { return *m_targets.constFind(QLatin1String(UpdateTarget::GameProduct)); }
    const UpdateTarget& launcher() const { return *m_targets.constFind(QLatin1String(UpdateTarget::LauncherProduct)); }

    // Whether the last selection moved the game's minor version across 26 (minor above 26 or not, against
    // the previous selection); true after the first selection.
    bool gameMinorCrossed() const { return m_gameMinorCrossed; }

    // The news page of the current environment for a language code ("EN", "DE", ...).
    QUrl NewsPageUrl(const QString& languageCode) const;

signals:
    void serverSelected(int row, bool gameMinorCrossed);

private:
    void takeEnvironmentValues(const ServerEnvironment& environment);
    void resetTargets();
    void readGameTarget(const ServerEnvironment& environment);
    void readLauncherTarget();
    void noteGameMinor();
    void logSelection() const;

    QVector<ServerEnvironment> m_environments;
    QString m_launcherFolder;
    QString m_launcherExecutableName;
    bool m_devMode = false;
    QString m_loginServerOverride;

    int m_currentRow = -1;
    QString m_key;
    QString m_autoupdateBase;
    QString m_autoupdateBaseWithoutScheme;
    QString m_launcherBase;
    QString m_newsboxBase;
    QString m_loginServer;
    QStringList m_certificatePins;
    QStringList m_releaseKeys;
    QString m_organisation;
    QString m_platform;
    QMap<QString, UpdateTarget> m_targets;

    bool m_gameMinorCrossed = false;
    bool m_gameMinorAbove26 = false;
    bool m_selectedOnce = false;
};
