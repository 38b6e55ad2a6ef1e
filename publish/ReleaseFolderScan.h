#pragma once

// Reads the file list of one game version folder for publishing. Every file below the folder (hidden
// ones too) becomes a ReleaseFile, sorted by path; folders without files are not part of a release (the
// launcher lists files only). The studio's folder is only read, never changed: when it has no
// version.txt, one holding versionFileContent is added as generated content.
//
// Refused: a folder without any game file (version.txt alone does not count), since such a release would
// make the launcher remove the installed game. Refused, with every problem listed in error: names the
// launcher cannot represent or that are too long (ReleasePathRules),
// names that differ only in case, links that point outside the folder, to a folder or to nothing,
// entries that are no regular file, unreadable files, and a version.txt whose content is not exactly
// versionFileContent (the launcher would read another version from it).

#include "publish/ReleaseFile.h"

#include <QList>
#include <QString>

class ReleaseFolderScan
{
public:
    static bool scan(const QString& folder, const QByteArray& versionFileContent, QList<ReleaseFile>& files,
                     QString& error);

private:
    ReleaseFolderScan(const QString& folder);
    void walk(const QString& folderPath);
    void addEntry(const QString& path, const QString& relativePath);
    void checkNames();
    void checkVersionFile(const QByteArray& versionFileContent);
    bool hasGameFiles() const;
    void problem(const QString& relativePath, const QString& text);

    QString m_root;
    QString m_canonicalRoot;
    QList<ReleaseFile> m_files;
    QStringList m_problems;
};
