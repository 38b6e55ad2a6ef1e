/*
 * Holds the selected server environment and the values taken from it. select copies a row's
 * addresses, pins and keys into members, rebuilds both update targets, and reads the installed
 * game and launcher versions from the version file in each folder. It then logs them, records
 * whether the game's minor version crossed 26, and emits serverSelected. Dev mode and the
 * login-server override are stored separately and only applied by the next select. The constructor
 * resets the targets, so game() and launcher() have an entry before any selection.
 */
#include "update/ServerSelection.h"

#include "log/Logger.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// Reported as platform() after every successful select and written to the log.
const char Platform[] = "win32";
// Begins with "/" because it is appended directly to a target folder.
const char VersionFile[] = "/version.txt";
// From this minor version on the game keeps its language and graphics settings in profile files.
const int ProfileFilesMinor = 26;

// The part after the last "/" or "\".
QString fileNameOfPath(const QString& path)
{
    // Takes whichever separator comes last. For "C:\tools/sub\run.exe" the result is "run.exe".
    // With no separator, both searches give -1, and mid(0) returns the whole path.
    const int slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(slash + 1);
}

} // namespace

ServerSelection::ServerSelection(QObject* parent)
    : ServerSelection(ServerEnvironment::table(), QCoreApplication::applicationDirPath(),
                      QCoreApplication::applicationFilePath(), parent)
{
}

ServerSelection::ServerSelection(const QVector<ServerEnvironment>& environments, const QString& launcherFolder,
                                 const QString& launcherExecutablePath, QObject* parent)
    : QObject(parent), m_environments(environments), m_launcherFolder(launcherFolder),
      m_launcherExecutableName(fileNameOfPath(launcherExecutablePath))
{
    // Fills the target map at once, so the const game() and launcher() accessors find their keys
    // even before the first select.
    resetTargets();
}

bool ServerSelection::select(const QString& key)
{
    // The search compares keys in table order, and the first row with an equal key is used. If
    // nothing matches, the loop ends and every member stays as it was.
    for (int row = 0; row < m_environments.size(); ++row) {
        const ServerEnvironment& environment = m_environments[row];
        if (environment.key != key)
            continue;
        takeEnvironmentValues(environment);
        // Runs after the values are copied and before the versions are read, so fields from the
        // previous selection's targets do not survive.
        resetTargets();
        m_organisation = environment.organisation;
        m_platform = QLatin1String(Platform);
        readGameTarget(environment);
        readLauncherTarget();
        logSelection();
        // currentRow is set before noteGameMinor and the emit, so slots connected to
        // serverSelected already see the new row.
        m_currentRow = row;
        noteGameMinor();
        emit serverSelected(row, m_gameMinorCrossed);
        return true;
    }
    return false;
}

void ServerSelection::takeEnvironmentValues(const ServerEnvironment& environment)
{
    m_key = environment.key;
    m_autoupdateBase = environment.autoupdateBase;
    m_launcherBase = environment.launcherBase;
    m_newsboxBase = environment.newsboxBase;
    m_loginServer = environment.loginServer;
    m_certificatePins = environment.certificatePins;
    m_releaseKeys = environment.releaseKeys;
    // The override replaces the row's login server only when dev mode is on and an address was
    // given.
    if (m_devMode && !m_loginServerOverride.isEmpty())
        m_loginServer = m_loginServerOverride;
    m_autoupdateBaseWithoutScheme = m_autoupdateBase;
    m_autoupdateBaseWithoutScheme.remove(QStringLiteral("http://")).remove(QStringLiteral("https://"));
}

void ServerSelection::resetTargets()
{
    UpdateTarget game;
    // The game target is marked to force an explicit version and the launcher target is not.
    game.forceExplicitVersion = true;
    UpdateTarget launcher;
    launcher.forceExplicitVersion = false;
    m_targets.clear();
    m_targets.insert(QLatin1String(UpdateTarget::GameProduct), game);
    m_targets.insert(QLatin1String(UpdateTarget::LauncherProduct), launcher);
}

void ServerSelection::readGameTarget(const ServerEnvironment& environment)
{
    UpdateTarget& target = game();
    // cleanPath resolves the "..", so a launcher folder "C:/apps/launch" with install folder
    // "game" gives "C:/apps/game".
    target.folder = QDir::cleanPath(m_launcherFolder + QStringLiteral("/../") + environment.installFolder);
    target.installedVersion = Version::fromFile(target.folder + QLatin1String(VersionFile));
    target.firstExecutable = QStringLiteral("Varden-Online.exe");
    target.secondExecutable = QStringLiteral("Varden-Online_BE.exe");
    target.thirdExecutable = QStringLiteral("launch_varden_online.exe");
}

void ServerSelection::readLauncherTarget()
{
    UpdateTarget& target = launcher();
    target.folder = m_launcherFolder;
    target.installedVersion = Version::fromFile(target.folder + QLatin1String(VersionFile));
    // The launcher target has only one executable, the name of the running launcher file.
    target.firstExecutable = m_launcherExecutableName;
}

void ServerSelection::noteGameMinor()
{
    // A minor of exactly 26 counts as not above. Take minors 27, 25 and 20 over three selections.
    // The first selection gives crossed because it is the first. The second gives crossed because
    // it moves from above to not above. The third does not cross.
    const bool above = game().installedVersion.minor() > ProfileFilesMinor;
    m_gameMinorCrossed = !m_selectedOnce || above != m_gameMinorAbove26;
    m_gameMinorAbove26 = above;
    m_selectedOnce = true;
}

void ServerSelection::logSelection() const
{
    LOG_INFO() << "Platform: " << m_platform;
    LOG_INFO() << "Launcher CurrentVersion: " << launcher().installedVersion.fullName(false);
    LOG_INFO() << "Game CurrentVersion: " << game().installedVersion.fullName(true);
    LOG_INFO() << "Server selected: " << m_key;
}

QUrl ServerSelection::NewsPageUrl(const QString& languageCode) const
{
    // live uses the language code as given, appended to the launcher base. For "DE" the page is
    // the launcher base followed by "DE".
    if (m_key == QLatin1String("live"))
        return QUrl::fromUserInput(m_launcherBase + languageCode);
    // staging lowers the code, so "DE" becomes "news_de.html" under the newsbox base.
    if (m_key == QLatin1String("staging"))
        return QUrl::fromUserInput(m_newsboxBase + QStringLiteral("news_") + languageCode.toLower() +
                                   QStringLiteral(".html"));
    // The other environments ignore the language and always load news.html.
    return QUrl::fromUserInput(m_newsboxBase + QStringLiteral("news.html"));
}
