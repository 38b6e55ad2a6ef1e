#pragma once

// Path, folder, copy, checksum, disk and memory helpers. They hold no state and log nothing; callers
// decide what to report. Paths are QString; the functions that split paths accept "/" and "\\".

#include <QDir>
#include <QSet>
#include <QString>

// The part before the last "/" or "\\" (the separator dropped); empty when there is none.
QString DirectoryOf(const QString& path);

// The part after the last "/" or "\\"; the whole text when there is none.
QString FileNameOf(const QString& path);

// a and b joined by a separator and cleaned (no "." or ".." segments, no doubled separators, "/" only).
// An empty a gives the cleaned b rather than a path at the root of the file system.
QString JoinPath(const QString& a, const QString& b);

// MD5 of the file's content as 32 lower-case hexadecimal characters, or "error opening file <path>"
// ("error reading file <path>") when it cannot be opened (read), which never equals a checksum.
QString FileMd5(const QString& path);

// A byte count in MiB with one decimal, "12.3"; negative counts show as "0.0".
QString MebibytesText(qint64 bytes);

// Copies source to target, creating target's folder and replacing an existing target. On failure
// error is "could not erase file <target>" or "could not copy <source> to <target>". A target is
// only erased once the copy can take place: a missing source or a source that is the target itself
// leaves the target as it was.
bool CopyFileTo(const QString& source, const QString& target, QString& error);

// Total physical memory of the machine in bytes; 0 when the system does not tell.
quint64 TotalPhysicalMemory();

// Inserts the path of every file and folder below folder (recursively, hidden entries included),
// relative to folder and with "/" separators, e.g. "data" and "data/level0".
void CollectFiles(const QDir& folder, QSet<QString>& paths);

// Bytes the user may still write on the volume that holds path. *ready (when ready is not null)
// says whether that volume reports itself valid and ready. For a volume that is not, the free space
// of the volume of the nearest existing folder on the way up from path is answered, or
// 9000000000000 when even that cannot be asked.
qint64 FreeDiskSpace(const QString& path, bool* ready);

// Makes sure the sub-folder name of base exists; folder is set to it in any case. With clean an
// existing sub-folder is removed and made anew; when it cannot be removed completely the answer is
// true only if nothing is left inside it. A name that is not one plain level ("", ".", "..", or with
// a separator) is refused with false.
bool PrepareFolder(const QDir& base, const QString& name, QDir& folder, bool clean);

// Removes the folder and everything inside it; true when it is gone (or never existed; an empty path
// names no folder and removes nothing, not the working folder). Read-only entries are made writable
// for a second attempt. Links are removed, never followed: a path that is a link to a folder loses
// the link only, and the permissions of link targets stay as they are.
bool RemoveFolder(const QString& path);
