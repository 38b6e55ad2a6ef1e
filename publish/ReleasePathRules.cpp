#include "publish/ReleasePathRules.h"

#include "update/UpdateFormats.h"
#include "util/FileHelpers.h"

#include <QHash>
#include <QSet>

const char* const ReleasePathRules::VersionFile = "version.txt";

namespace {

// Files the launcher itself keeps at the top of the game folder: a game file of that name would be
// overwritten by the launcher or deleted as out of date.
const QSet<QString>& launcherFiles()
{
    static const QSet<QString> names{"manifest.xml",   "manifest_tobe.xml",   "manifest_time",
                                     "toc_latest.xml", "toc_latest_tobe.xml", "version.txt.temp"};
    return names;
}

bool isReservedDeviceName(const QString& segment)
{
    const QString stem = segment.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    static const QSet<QString> plain{"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    if (plain.contains(stem))
        return true;
    return stem.size() == 4 && (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))) &&
           stem[3] >= QLatin1Char('1') && stem[3] <= QLatin1Char('9');
}

QString characterProblem(const QString& path)
{
    for (const QChar c : path) {
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("holds a control character");
        if (c == QLatin1Char('\\'))
            return QStringLiteral("holds a backslash, which the launcher takes for a folder separator");
        if (QStringLiteral("<>:\"|?*").contains(c))
            return QStringLiteral("holds a character Windows does not allow in file names (%1)").arg(c);
        if (c == QLatin1Char('#') || c == QLatin1Char('%'))
            return QStringLiteral("holds a character that breaks the download address (%1)").arg(c);
        if (c == QChar::ReplacementCharacter)
            return QStringLiteral("is not valid UTF-8");
    }
    return QString();
}

QString lengthProblem(const QString& path)
{
    if (path.size() <= ReleasePathRules::MaxPathLength)
        return QString();
    return QStringLiteral("is too long (%1 characters): a game file's path may have at most %2, so that paths on "
                          "players' Windows machines stay within Windows' limit")
        .arg(path.size())
        .arg(ReleasePathRules::MaxPathLength);
}

QString segmentProblem(const QString& segment)
{
    if (segment.isEmpty() || segment == QLatin1String("."))
        return QStringLiteral("has an empty folder level");
    if (segment.endsWith(QLatin1Char('.')) || segment.endsWith(QLatin1Char(' ')))
        return QStringLiteral("has a name ending in a dot or blank, which Windows drops");
    if (isReservedDeviceName(segment))
        return QStringLiteral("uses a device name Windows reserves (%1)").arg(segment);
    return QString();
}

} // namespace

QString ReleasePathRules::problemOf(const QString& path)
{
    if (!IsSafeRelativePath(path))
        return QStringLiteral("would be written outside the game folder");
    const QString characters = characterProblem(path);
    if (!characters.isEmpty())
        return characters;
    for (const QString& segment : path.split(QLatin1Char('/'))) {
        const QString problem = segmentProblem(segment);
        if (!problem.isEmpty())
            return problem;
    }
    const QString length = lengthProblem(path);
    if (!length.isEmpty())
        return length;
    if (path.contains(QLatin1String(".zip")))
        return QStringLiteral("contains \".zip\", which the launcher cuts out of file names");
    if (launcherFiles().contains(path))
        return QStringLiteral("is a file the launcher keeps for itself in the game folder");
    if (FileNameOf(path) == QLatin1String(VersionFile) && path != QLatin1String(VersionFile))
        return QStringLiteral("is a version.txt below the top level, which the launcher never puts in place");
    return QString();
}

QStringList ReleasePathRules::caseCollisions(const QStringList& paths)
{
    QHash<QString, QString> byFoldedName;
    QStringList collisions;
    const auto note = [&](const QString& name) {
        const QString folded = name.toCaseFolded();
        const auto found = byFoldedName.constFind(folded);
        if (found == byFoldedName.constEnd())
            byFoldedName.insert(folded, name);
        else if (*found != name)
            collisions.append(QStringLiteral("%1 and %2").arg(*found, name));
    };
    for (const QString& path : paths) {
        for (int slash = path.indexOf(QLatin1Char('/')); slash > 0; slash = path.indexOf(QLatin1Char('/'), slash + 1))
            note(path.left(slash));
        note(path);
    }
    collisions.removeDuplicates();
    return collisions;
}
