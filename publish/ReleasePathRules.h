#pragma once

// Which game file names a release may hold. A name the launcher cannot put in place on a player's Windows
// machine, or one it would mangle on the way (it cuts ".zip" out of names, treats every version.txt as
// its own, keeps its update files in the game folder), is refused before anything is published. So is a
// name too long for the paths derived from it to stay within Windows' 260-character limit on a player's
// machine: the longest is the file's patch archive ("<path>.xdelta.zip"), which may have at most
// MaxPathLength characters, leaving room for the game folder and the launcher's temporary suffixes.

#include <QString>
#include <QStringList>

class ReleasePathRules
{
public:
    // Why the relative path (forward slashes) cannot be published, or an empty text when it can.
    static QString problemOf(const QString& path);

    // Paths (files and the folders above them) that Windows would take for one another because they
    // differ only in case, as "a/B.txt and a/b.txt"; empty when there are none. paths must be sorted.
    static QStringList caseCollisions(const QStringList& paths);

    static constexpr int MaxPathLength = 200;
    // The longest game file path that keeps its patch archive within MaxPathLength.
    static int maxGamePathLength();

    // The version file the launcher reads at the top of the game folder.
    static const char* const VersionFile;
};
