/*
 * Builds the fixed table of five server environments. Each has its own function that fills one
 * ServerEnvironment with its bases, install folder, login server, status addresses and flags.
 * live, staging and playground share the certificate pins and the organisation name. nightly and
 * local set neither, and the header defines an empty value of these fields as unchecked. None of
 * the rows fills releaseKeys, so the list stays empty for every row. statusFileUrl and
 * statusServerUrl map a Region to the matching pair of status fields.
 */
#include "update/ServerEnvironment.h"

namespace {

// SHA-256 digests of the certificates the update hosts present, in a fixed order. They must be replaced
// whenever those certificates are renewed, or every update download of live, staging and playground fails.
QStringList updateHostPins()
{
    // The same list goes to live, staging and playground, so a renewal means changing this one
    // place.
    return {
        QStringLiteral("D4B7984671E01EBCBC534F3A102DB33ACE3204D2DDC338BF0E5C2583988CEC88"),
        QStringLiteral("A609F98955A4AFD56C176C6AC050F4242B8EF5420CCA07FE3379362E7CF75B67"),
        QStringLiteral("B8D35C0618684648F642D5D3E980B8C45669A2DCACF1C7A81EFF1C4FACDA3559"),
        QStringLiteral("034A69B6AE545DF7802EE96FED78CE0C2DED29846140D9C2D91B21837EDC3D18"),
    };
}

// Subject organisation required of the certificates of live, staging and playground. nightly and
// local leave it empty.
const char Organisation[] = "Quillmark";

ServerEnvironment live()
{
    ServerEnvironment e;
    e.key = QStringLiteral("live");
    e.displayName = QStringLiteral("Varden (Live)");
    e.autoupdateBase = QStringLiteral("https://update.vardenonline.com/autoupdate/");
    e.launcherBase = QStringLiteral("https://www.vardenonline.com/launcher/");
    e.newsboxBase = QStringLiteral("https://www.vardenonline.com/launcher_newsbox/");
    // The folder name is joined to the parent of the launcher's folder to locate this
    // environment's game installation.
    e.installFolder = QStringLiteral("game");
    e.loginServer = QStringLiteral("login.vardenonline.com:5055");
    e.certificatePins = updateHostPins();
    e.statusFileWest = QStringLiteral("https://status.vardenonline.com/status_live.txt");
    e.statusServerWest = QStringLiteral("http://status-west.live.vardenonline.com:80/");
    e.statusFileEast = QStringLiteral("https://status.vardenonline.com/status_live_sgp.txt");
    e.statusServerEast = QStringLiteral("http://status-east.live.vardenonline.com:80/");
    e.statusFileEurope = QStringLiteral("https://status.vardenonline.com/status_live_ams.txt");
    e.statusServerEurope = QStringLiteral("http://status-europe.live.vardenonline.com:80/");
    // live and staging are the only rows shown outside developer mode.
    e.developerOnly = false;
    e.organisation = QLatin1String(Organisation);
    // live and staging do not let a status file alone show a region as online. playground, nightly
    // and local do.
    e.trustStatusFileOnline = false;
    return e;
}

ServerEnvironment staging()
{
    ServerEnvironment e;
    e.key = QStringLiteral("staging");
    e.displayName = QStringLiteral("Test Server (Staging)");
    e.autoupdateBase = QStringLiteral("https://staging.vardenonline.com/autoupdate/");
    e.launcherBase = QStringLiteral("https://staging.vardenonline.com/launcher/");
    e.newsboxBase = QStringLiteral("https://staging.vardenonline.com/launcher_newsbox/");
    e.installFolder = QStringLiteral("staging");
    e.loginServer = QStringLiteral("staging-server.vardenonline.com:5055");
    // Same pins as live, since all three rows call the shared helper.
    e.certificatePins = updateHostPins();
    e.statusFileWest = QStringLiteral("https://status.vardenonline.com/status_staging.txt");
    e.statusServerWest = QStringLiteral("http://status-west.staging.vardenonline.com:80/");
    e.statusFileEast = QStringLiteral("https://status.vardenonline.com/status_staging_sgp.txt");
    e.statusServerEast = QStringLiteral("http://status-east.staging.vardenonline.com:80/");
    e.statusFileEurope = QStringLiteral("https://status.vardenonline.com/status_staging_ams.txt");
    e.statusServerEurope = QStringLiteral("http://status-europe.staging.vardenonline.com:80/");
    e.developerOnly = false;
    e.organisation = QLatin1String(Organisation);
    e.trustStatusFileOnline = false;
    return e;
}

ServerEnvironment playground()
{
    ServerEnvironment e;
    e.key = QStringLiteral("playground");
    e.displayName = QStringLiteral("Playground");
    e.autoupdateBase = QStringLiteral("https://playground.vardenonline.com/autoupdate/");
    e.launcherBase = QStringLiteral("https://playground.vardenonline.com/launcher/");
    e.newsboxBase = QStringLiteral("https://playground.vardenonline.com/launcher_newsbox/");
    e.installFolder = QStringLiteral("playground");
    e.loginServer = QStringLiteral("playground-server.vardenonline.com:5055");
    e.certificatePins = updateHostPins();
    // Only the West pair is set, so East and Europe return empty addresses and get no status
    // check.
    e.statusFileWest = QStringLiteral("https://status.vardenonline.com/status_playground.txt");
    e.statusServerWest = QStringLiteral("http://status.playground.vardenonline.com:80/");
    e.developerOnly = true;
    e.organisation = QLatin1String(Organisation);
    e.trustStatusFileOnline = true;
    return e;
}

// Sets no certificate pins and no organisation, so downloads for this row are neither pinned nor
// checked for an organisation.
ServerEnvironment nightly()
{
    ServerEnvironment e;
    e.key = QStringLiteral("nightly");
    e.displayName = QStringLiteral("Nightly");
    e.autoupdateBase = QStringLiteral("https://nightly-clients.vardenonline.com/autoupdate/");
    e.launcherBase = QStringLiteral("https://nightly-clients.vardenonline.com/launcher/");
    e.newsboxBase = QStringLiteral("https://nightly-clients.vardenonline.com/launcher_newsbox/");
    e.installFolder = QStringLiteral("nightly");
    // The nightly login server is reachable only inside the studio's network.
    e.loginServer = QStringLiteral("10.20.0.15:5055");
    // Like playground, only the West region has addresses.
    e.statusFileWest = QStringLiteral("https://nightly-clients.vardenonline.com/status.txt");
    // Not an HTTP address: the status check goes straight to the status file.
    e.statusServerWest = QStringLiteral("nightly");
    e.developerOnly = true;
    e.trustStatusFileOnline = true;
    return e;
}

// Served by the demo release on this machine (nginx on 127.0.0.1, port 80).
ServerEnvironment local()
{
    ServerEnvironment e;
    e.key = QStringLiteral("local");
    e.displayName = QStringLiteral("Local");
    e.autoupdateBase = QStringLiteral("http://127.0.0.1/autoupdate/");
    e.launcherBase = QStringLiteral("http://127.0.0.1/launcher/");
    e.newsboxBase = QStringLiteral("http://127.0.0.1/launcher_newsbox/");
    e.installFolder = QStringLiteral("local");
    // Same port as the other login servers, but on the local machine.
    e.loginServer = QStringLiteral("127.0.0.1:5055");
    e.statusFileWest = QStringLiteral("http://127.0.0.1/status.txt");
    e.statusServerWest = QStringLiteral("http://127.0.0.1:80/");
    e.developerOnly = true;
    e.trustStatusFileOnline = true;
    return e;
}

} // namespace

// A value outside the three enumerators falls through the switch and yields an empty string. An
// environment that never set a region's fields also returns empty.
QString ServerEnvironment::statusFileUrl(Region region) const
{
    switch (region) {
    case Region::West:
        return statusFileWest;
    case Region::East:
        return statusFileEast;
    case Region::Europe:
        return statusFileEurope;
    }
    return QString();
}

// Same mapping as statusFileUrl, but for the status server addresses. An empty result means the
// region gets no status check.
QString ServerEnvironment::statusServerUrl(Region region) const
{
    switch (region) {
    case Region::West:
        return statusServerWest;
    case Region::East:
        return statusServerEast;
    case Region::Europe:
        return statusServerEurope;
    }
    return QString();
}

// Developer-only rows (playground, nightly, local) come after live and staging. This order must
// stay, because a position in the server selector is used as the row index.
QVector<ServerEnvironment> ServerEnvironment::table()
{
    return {live(), staging(), playground(), nightly(), local()};
}
