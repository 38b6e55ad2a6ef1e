/*
 * Passes the raw bytes through the standard-library decoder and reads its UTF-8 result back into a
 * QString.
 */
#include "platform/ConsoleOutput.h"

#include "platform/ConsoleEncoding.h"

namespace Platform {

QString decodeConsoleOutput(const QByteArray& bytes)
{
    return QString::fromStdString(consoleOutputToUtf8(bytes.toStdString()));
}

} // namespace Platform
