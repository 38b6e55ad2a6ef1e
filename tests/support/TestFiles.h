#pragma once

// Small file helpers shared by the tests.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace TestFiles {

// size bytes of pseudo-random data, the same for the same seed (incompressible, like packed game assets).
QByteArray randomBytes(int size, quint32 seed = 1);

// Writes content to path, creating its folder; false when any of it fails.
bool writeFile(const QString& path, const QByteArray& content);

// The file's content; empty when it cannot be read.
QByteArray readFile(const QString& path);

// Every entry below folder (hidden ones too) with the MD5 of its content, sorted: equal snapshots mean
// nothing was added, removed or changed.
QStringList treeSnapshot(const QString& folder);

// Every entry below folder (hidden and system ones too) as "relative path, size (-1 for a folder),
// modification time in ms", sorted: equal lists mean nothing was added, removed or written.
QStringList entriesWithTimes(const QString& folder);

// Every file below folder (hidden ones too) by relative path, with its content.
QMap<QString, QByteArray> contentsOf(const QString& folder);

// True when a and b are the same file (hard links of one another).
bool sameFile(const QString& a, const QString& b);

} // namespace TestFiles
