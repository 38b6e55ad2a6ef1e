/*
 * Decodes console bytes from the local 8-bit encoding through Qt and answers them as UTF-8.
 */
#include "platform/ConsoleEncoding.h"

#include <QByteArray>
#include <QString>

namespace Platform {

std::string consoleOutputToUtf8(const std::string& bytes)
{
    return QString::fromLocal8Bit(bytes.data(), int(bytes.size())).toStdString();
}

} // namespace Platform
