#pragma once

// Small file helpers shared by the tests.

#include <QByteArray>
#include <QString>

namespace TestFiles {

// size bytes of pseudo-random data, the same for the same seed (incompressible, like packed game assets).
QByteArray randomBytes(int size, quint32 seed = 1);

// Writes content to path, creating its folder; false when any of it fails.
bool writeFile(const QString& path, const QByteArray& content);

// The file's content; empty when it cannot be read.
QByteArray readFile(const QString& path);

} // namespace TestFiles
