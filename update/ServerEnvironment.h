#pragma once

// One server environment of the launcher, and the fixed table of all five (live, staging, playground,
// nightly, local in that order).
//
// An environment fixes every remote address the launcher uses: the update files below the autoupdate base,
// the news pages, the login server and the per-region status addresses. The developer-only rows come after
// all public rows, so a position in the server selector equals the row index in the table.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

struct ServerEnvironment
{
    enum class Region
    {
        West,
        East,
        Europe
    };

    QString key;
    QString displayName;
    QString autoupdateBase; // ends with "/"
    QString launcherBase;   // ends with "/"
    QString newsboxBase;    // ends with "/"
    // The game installation is this folder beside the launcher's folder.
    QString installFolder;
    QString loginServer; // host:port
    // SHA-256 digests (64 upper-case hex characters) every downloader of this environment accepts; empty
    // means no pinning.
    QStringList certificatePins;
    // Public keys (64 hexadecimal characters each) of the studio's release keys: when there are any, every
    // release document must carry a signature one of them verifies, and every file its SHA-256. More than one
    // lets a key be rotated.
    QStringList releaseKeys;
    QString statusFileWest;
    QString statusServerWest;
    QString statusFileEast;
    QString statusServerEast;
    QString statusFileEurope;
    QString statusServerEurope;
    // Listed in the server selector only in developer mode.
    bool developerOnly = false;
    // Subject organisation the update hosts' certificates must carry; empty means not checked.
    QString organisation;
    // The running status-check objects of this environment, created and owned by the window side.
    QList<QObject*> statusChecks;
    // Handed unchanged to every status check of this environment: whether a status file that says
    // "online" may show the region as online.
    bool trustStatusFileOnline = false;

    // A region whose status server URL is empty gets no status check.
    QString statusFileUrl(Region region) const;
    QString statusServerUrl(Region region) const;

    // The five environments, in selector order.
    static QVector<ServerEnvironment> table();
};
