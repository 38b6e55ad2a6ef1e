#pragma once

// One file of a game release as the publisher sees it: where it goes in the game folder, where its bytes
// come from, and (once hashed) its size and MD5.

#include <QByteArray>
#include <QString>

struct ReleaseFile
{
    // Relative to the game folder, forward slashes ("data/level0.bin").
    QString path;
    // The file on disk; empty for content the publisher makes itself (a missing version.txt).
    QString sourcePath;
    QByteArray content;
    qint64 size = 0;
    // Lower-case hexadecimal MD5; empty until hashed.
    QString md5;
    // Lower-case hexadecimal SHA-256; computed only for signed releases.
    QString sha256;

    bool isGenerated() const { return sourcePath.isEmpty(); }
};
