#pragma once

#include <QProcessEnvironment>
#include <QString>

// A launcher installation of its own for tests that start the real VardenLauncher: a folder holding the
// built launcher (under a name of the test's choosing), its translations and its version.txt, with the
// game folders of the environments beside it, and a home of its own (preferences, log, temporary
// folders) so nothing of the machine's user is read or changed.
class LauncherInstall
{
public:
    // root: an empty folder that outlives the install; executableName: the launcher's file name there.
    LauncherInstall(const QString& root, const QString& executableName);

    bool create(QString* error);

    QString folder() const;
    QString executable() const;
    QString homeFolder() const;
    // Where the launcher writes launcher.log and where its temporary folders go.
    QString logPath() const;
    QString tempFolder() const;
    QString log() const;
    // The environment of a launcher on display: its home, the web engine without its sandbox (tests run as
    // root), and extraPath first on the PATH (stand-in programs).
    QProcessEnvironment environment(const QString& display, const QString& extraPath = QString()) const;

private:
    QString m_root;
    QString m_executableName;
};
