#pragma once

// Decoding of what a console program started with QProcess wrote to its standard output or error: the
// OEM code page on Windows, the locale's 8-bit encoding elsewhere (see ConsoleEncoding.h). Use it instead
// of QString::fromLocal8Bit, which reads the ANSI code page on Windows.

#include <QByteArray>
#include <QString>

namespace Platform {

QString decodeConsoleOutput(const QByteArray& bytes);

} // namespace Platform
