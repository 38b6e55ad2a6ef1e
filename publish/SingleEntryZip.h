#pragma once

// The per-file archives of a release: zip files holding exactly one deflated entry. The launcher extracts
// a one-entry archive under the name its table of contents gives, whatever the entry is called; the entry
// is named like the file anyway, so the archive also makes sense to a person with any unzip tool.
//
// Writing is deterministic: the entry's time stamp (2000-01-01 00:00 local time, so the stored fields do
// not depend on the time zone), its attributes (a Unix file, mode 0644) and the compression level are
// fixed, so the same content and entry name always give the same bytes.
//
// All functions are reentrant and may run on several worker threads at once.

#include <QByteArray>
#include <QString>

struct ZipEntryInfo
{
    // Number of entries in the archive; the other fields are filled only when it is 1.
    qint64 entryCount = 0;
    QString entryName;
    qint64 size = 0;
    // MD5 of the inflated content, lower-case hexadecimal.
    QString md5;
};

class SingleEntryZip
{
public:
    static constexpr int DefaultLevel = 6;

    // Writes zipPath (replacing it) with one entry named entryName holding the file sourcePath, or content
    // when sourcePath is empty.
    static bool write(const QString& zipPath, const QString& entryName, const QString& sourcePath,
                      const QByteArray& content, int level, QString& error);

    // Opens the archive and, when it has exactly one entry, inflates it to learn its name, size and MD5.
    // False when the archive cannot be read or the entry does not inflate (a CRC error included).
    static bool inspect(const QString& zipPath, ZipEntryInfo& info, QString& error);

    // Reads only the archive's directory: the entry count and, when it is 1, the entry's name and size
    // (-1 when the directory lacks it; md5 stays empty). Inflates nothing, so it costs the same for any
    // archive size.
    static bool readDirectory(const QString& zipPath, ZipEntryInfo& info, QString& error);

    // Inflates the only entry of the archive into targetPath (replacing it).
    static bool extract(const QString& zipPath, const QString& targetPath, QString& error);
};
