/*
 * Forwards toolkit messages into the log: it maps each message kind to a log level, drops a
 * message below the logger's current level before any formatting, and writes the rest through
 * LogMessage with its source location appended.
 */
#include "app/MessageHandler.h"

#include "log/Logger.h"

namespace {

Logging::Level levelOf(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return Logging::Debug;
    case QtInfoMsg:
        return Logging::Info;
    case QtWarningMsg:
        return Logging::Warn;
    case QtCriticalMsg:
        return Logging::Error;
    case QtFatalMsg:
        return Logging::Fatal;
    }
    // Reached only for a kind outside the switch, which is then logged as Info.
    return Logging::Info;
}

} // namespace

void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const Logging::Level level = levelOf(type);
    if (Logger::instance().level() > level)
        return;
    const QString line =
        QStringLiteral("%1 (%2:%3, %4)\n")
            .arg(QString::fromLocal8Bit(message.toLocal8Bit()),
                 QString::fromLocal8Bit(context.file ? context.file : ""), QString::number(context.line),
                 QString::fromLocal8Bit(context.function ? context.function : ""));
    LogMessage(level).stream().noquote() << line;
}
