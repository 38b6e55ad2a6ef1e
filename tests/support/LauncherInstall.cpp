/*
 * Builds a private launcher installation under one root folder and describes how to start a
 * launcher in it. create() makes the launcher, temporary and runtime folders, copies the built
 * launcher, its translations and version.txt from the test build folder, and links xdelta3 beside
 * the launcher. environment() points the launcher's data, config and runtime homes and TMPDIR into
 * the same root. Every path accessor derives from m_root, so logPath() and tempFolder() are where
 * a launcher started with environment() writes. create() stops at the first failure and leaves
 * behind whatever it already made.
 */
#include "support/LauncherInstall.h"

#include <QDir>
#include <QFile>

LauncherInstall::LauncherInstall(const QString& root, const QString& executableName)
    : m_root(root), m_executableName(executableName)
{
}

QString LauncherInstall::folder() const
{
    return m_root + QStringLiteral("/launcher");
}

QString LauncherInstall::executable() const
{
    return folder() + QLatin1Char('/') + m_executableName;
}

QString LauncherInstall::homeFolder() const
{
    return m_root + QStringLiteral("/home");
}

QString LauncherInstall::logPath() const
{
    // homeFolder()/data is the XDG_DATA_HOME that environment() sets, so this is where the
    // launcher's own data folder lands.
    return homeFolder() + QStringLiteral("/data/Quillmark/Varden Online Launcher/launcher.log");
}

QString LauncherInstall::tempFolder() const
{
    return homeFolder() + QStringLiteral("/tmp");
}

QString LauncherInstall::log() const
{
    QFile file(logPath());
    // A log that is missing or unreadable gives an empty string, not an error.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool LauncherInstall::create(QString* error)
{
    const QDir bin(QStringLiteral(VARDEN_TEST_BIN_DIR));
    QStringList copies;
    // The translations are matched by pattern when create() runs, so every vardenlauncher_*.qm in
    // the build folder is copied; if none match, only version.txt is copied.
    for (const QString& name : bin.entryList({QStringLiteral("vardenlauncher_*.qm")}))
        copies << name;
    copies << QStringLiteral("version.txt");
    for (const QString& path : {folder(), tempFolder(), homeFolder() + QStringLiteral("/runtime")}) {
        if (!QDir().mkpath(path)) {
            *error = QStringLiteral("cannot create ") + path;
            return false;
        }
    }
    // The runtime folder is limited to its owner (0700), as XDG_RUNTIME_DIR requires; the result
    // of setPermissions is not checked.
    QFile::setPermissions(homeFolder() + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (const QString& name : copies) {
        // QFile::copy does not overwrite an existing file, so create() fails on a root that
        // already holds an install.
        if (!QFile::copy(bin.filePath(name), folder() + QLatin1Char('/') + name)) {
            *error = QStringLiteral("cannot copy ") + name;
            return false;
        }
    }
    if (!QFile::copy(bin.filePath(QStringLiteral("VardenLauncher")), executable())) {
        *error = QStringLiteral("cannot copy the launcher to ") + executable();
        return false;
    }
    // A symbolic link to the system xdelta3, placed in the launcher folder; it also fails if the
    // link already exists.
    if (!QFile::link(QStringLiteral("/usr/bin/xdelta3"), folder() + QStringLiteral("/xdelta3"))) {
        *error = QStringLiteral("cannot link xdelta3");
        return false;
    }
    return true;
}

QProcessEnvironment LauncherInstall::environment(const QString& display, const QString& extraPath) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removing QT_QPA_PLATFORM keeps a platform chosen for the test process (such as offscreen)
    // from reaching the launcher, which then uses the X display given by DISPLAY.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), homeFolder() + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), homeFolder() + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), homeFolder() + QStringLiteral("/runtime"));
    environment.insert(QStringLiteral("TMPDIR"), tempFolder());
    environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    // Programs in extraPath come before the system ones of the same name; an empty extraPath
    // leaves PATH as inherited.
    if (!extraPath.isEmpty())
        environment.insert(QStringLiteral("PATH"),
                           extraPath + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    return environment;
}
