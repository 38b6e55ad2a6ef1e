#pragma once

// Which game file names a release may hold. A name the launcher cannot put in place on a player's Windows
// machine, or one it would mangle on the way (it cuts ".zip" out of names, treats every version.txt as
// its own, keeps its update files in the game folder), is refused before anything is published. So is a
// path longer than MaxPathLength characters: on a player's machine the launcher writes the file below the
// game folder and briefly with a suffix (".newpatched", 11 characters), which must stay within Windows'
// 260-character limit; 200 leaves about 50 characters for the game folder. The tree's names derived from
// it are longer by a fixed suffix: the archive "<path>.zip", the patch archive "<path>.xdelta.zip".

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

    // The version file the launcher reads at the top of the game folder.
    static const char* const VersionFile;
};
