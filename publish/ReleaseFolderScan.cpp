#include "publish/ReleaseFolderScan.h"

#include "publish/ReleasePathRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

const int MaxListedProblems = 20;

// Line breaks shown as escapes, so the message says why the content differs.
QString visible(const QByteArray& bytes)
{
    QString text = QString::fromLocal8Bit(bytes);
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return text;
}

} // namespace

ReleaseFolderScan::ReleaseFolderScan(const QString& folder)
    : m_root(QDir(folder).absolutePath()), m_canonicalRoot(QFileInfo(folder).canonicalFilePath())
{
}

bool ReleaseFolderScan::scan(const QString& folder, const QByteArray& versionFileContent, QList<ReleaseFile>& files,
                             QString& error)
{
    const QFileInfo info(folder);
    if (!info.isDir()) {
        error = QStringLiteral("%1: no such folder").arg(folder);
        return false;
    }
    if (!info.isReadable() || !info.isExecutable()) {
        error = QStringLiteral("%1: the folder cannot be read").arg(folder);
        return false;
    }
    ReleaseFolderScan scanner(folder);
    scanner.walk(scanner.m_root);
    std::sort(scanner.m_files.begin(), scanner.m_files.end(),
              [](const ReleaseFile& a, const ReleaseFile& b) { return a.path < b.path; });
    scanner.checkNames();
    scanner.checkVersionFile(versionFileContent);
    if (!scanner.m_problems.isEmpty()) {
        const int count = scanner.m_problems.size();
        QStringList listed = scanner.m_problems.mid(0, MaxListedProblems);
        if (count > MaxListedProblems)
            listed.append(QStringLiteral("... and %1 more").arg(count - MaxListedProblems));
        error = QStringLiteral("%1: %2 file(s) cannot be published:\n  %3")
                    .arg(folder)
                    .arg(count)
                    .arg(listed.join(QStringLiteral("\n  ")));
        return false;
    }
    if (!scanner.hasGameFiles()) {
        error = QStringLiteral("%1: the folder holds no game files; an empty release would make the launcher remove "
                               "the installed game")
                    .arg(folder);
        return false;
    }
    files = scanner.m_files;
    return true;
}

bool ReleaseFolderScan::hasGameFiles() const
{
    return std::any_of(m_files.cbegin(), m_files.cend(), [](const ReleaseFile& file) {
        return file.path != QLatin1String(ReleasePathRules::VersionFile);
    });
}

void ReleaseFolderScan::walk(const QString& folderPath)
{
    const QDir folder(folderPath);
    if (!folder.isReadable()) {
        problem(folderPath.mid(m_root.size() + 1), QStringLiteral("is a folder that cannot be read"));
        return;
    }
    const QFileInfoList entries =
        folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString path = entry.absoluteFilePath();
        const QString relativePath = path.mid(m_root.size() + 1);
        if (entry.isDir() && !entry.isSymLink())
            walk(path);
        else
            addEntry(path, relativePath);
    }
}

void ReleaseFolderScan::addEntry(const QString& path, const QString& relativePath)
{
    const QFileInfo entry(path);
    if (entry.isSymLink()) {
        const QString target = entry.canonicalFilePath();
        if (target.isEmpty())
            return problem(relativePath, QStringLiteral("is a link to nothing"));
        if (!target.startsWith(m_canonicalRoot + QLatin1Char('/')))
            return problem(relativePath, QStringLiteral("is a link pointing outside the folder (to %1)").arg(target));
        if (QFileInfo(target).isDir())
            return problem(relativePath, QStringLiteral("is a link to a folder; put the folder itself in the release"));
    }
    if (!entry.isFile())
        return problem(relativePath, QStringLiteral("is not a regular file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return problem(relativePath, QStringLiteral("cannot be read (%1)").arg(file.errorString()));
    ReleaseFile releaseFile;
    releaseFile.path = relativePath;
    releaseFile.sourcePath = path;
    releaseFile.size = entry.size();
    m_files.append(releaseFile);
}

void ReleaseFolderScan::checkNames()
{
    QStringList paths;
    for (const ReleaseFile& file : qAsConst(m_files)) {
        paths.append(file.path);
        const QString text = ReleasePathRules::problemOf(file.path);
        if (!text.isEmpty())
            problem(file.path, text);
    }
    for (const QString& collision : ReleasePathRules::caseCollisions(paths))
        m_problems.append(QStringLiteral("%1 differ only in case, which Windows cannot tell apart").arg(collision));
}

void ReleaseFolderScan::checkVersionFile(const QByteArray& versionFileContent)
{
    const QString name = QLatin1String(ReleasePathRules::VersionFile);
    const auto existing =
        std::find_if(m_files.cbegin(), m_files.cend(), [&name](const ReleaseFile& file) { return file.path == name; });
    if (existing == m_files.cend()) {
        ReleaseFile generated;
        generated.path = name;
        generated.content = versionFileContent;
        generated.size = versionFileContent.size();
        const auto position = std::lower_bound(m_files.begin(), m_files.end(), name,
                                               [](const ReleaseFile& file, const QString& p) { return file.path < p; });
        m_files.insert(position, generated);
        return;
    }
    QFile file(existing->sourcePath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray content = file.read(versionFileContent.size() + 64);
    if (content != versionFileContent) {
        problem(name, QStringLiteral("holds \"%1\", but the launcher needs exactly \"%2\" (no line break)")
                          .arg(visible(content.left(60)), QString::fromLatin1(versionFileContent)));
    }
}

void ReleaseFolderScan::problem(const QString& relativePath, const QString& text)
{
    m_problems.append(QStringLiteral("\"%1\" %2").arg(relativePath, text));
}
