#pragma once

// One game file of an update: the table-of-contents part (md5, sizes of the file and of its per-file
// archive) and, when a delta patch leads to it, the patch-manifest part. Both files of an update add to
// the same record; a new record starts with empty texts and zero numbers.

#include <QMap>
#include <QString>

struct TocEntry
{
    // Lower-case hexadecimal MD5 of the up-to-date file.
    QString md5;
    // Lower-case hexadecimal SHA-256 of the up-to-date file; only signed releases list it.
    QString sha256;
    quint64 fileSize = 0;
    quint64 compressedFileSize = 0;
    // MD5 of the installed file the patch applies to.
    QString patchMd5;
    // Patch archive relative to the autoupdate base ("perfileupdate/<patch name>/<patchfile>.zip").
    QString patchPath;
    qint64 patchFileSize = 0;
};

// Archive path relative to the release's per-file folder ("data/level0.bin.zip") -> record, in path order.
using FileMap = QMap<QString, TocEntry>;
