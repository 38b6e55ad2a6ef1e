#include "log/Logger.h"

#include <QDateTime>
#include <QMutexLocker>

Logger& Logger::instance()
{
    // Created on the main thread before any worker exists and never destroyed, so worker threads
    // still log safely while the process shuts down.
    static Logger* logger = new Logger();
    return *logger;
}

Logger::Logger()
{
    m_destinations.reserve(2);
}

void Logger::addDestination(Logging::DestinationPtr destination)
{
    QMutexLocker lock(&m_mutex);
    m_destinations.append(destination);
}

void Logger::write(const QString& line, Logging::Level level)
{
    QMutexLocker lock(&m_mutex);
    for (const Logging::DestinationPtr& destination : qAsConst(m_destinations))
        destination->write(line, level);
}

LogMessage::LogMessage(Logging::Level level) : m_level(level), m_stream(&m_buffer) {}

LogMessage::~LogMessage()
{
    QString line = Logging::levelName(m_level);
    line += QLatin1Char(' ');
    line += QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz"));
    line += QLatin1Char(' ');
    line += Logging::withoutUrlPasswords(m_buffer);
    Logger::instance().write(line, m_level);
}
