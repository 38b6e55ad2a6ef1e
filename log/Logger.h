#pragma once

// The process-wide logger: a minimum level and an ordered list of destinations. Lines are
// dispatched synchronously under one mutex, so lines from several threads never interleave.
//
// Log statements use the macros below. The level test happens before any item is evaluated:
//     LOG_INFO() << "Server selected:" << key;
// A suppressed statement costs one integer comparison.

#include "log/Logging.h"

#include <QDebug>
#include <QMutex>
#include <QVector>

class Logger
{
public:
    static Logger& instance();

    void setLevel(Logging::Level level) { m_level = level; }
    Logging::Level level() const { return m_level; }

    void addDestination(Logging::DestinationPtr destination);
    void write(const QString& line, Logging::Level level);

private:
    Logger();

    QMutex m_mutex;
    Logging::Level m_level = Logging::Info;
    QVector<Logging::DestinationPtr> m_destinations;
};

// Collects the items of one log statement through a QDebug stream and writes the finished line
// ("LEVEL yyyy-MM-ddThh:mm:ss.zzz message") when it is destroyed at the end of the statement.
class LogMessage
{
public:
    explicit LogMessage(Logging::Level level);
    ~LogMessage();
    LogMessage(const LogMessage&) = delete;
    LogMessage& operator=(const LogMessage&) = delete;

    QDebug& stream() { return m_stream; }

private:
    Logging::Level m_level;
    QString m_buffer;
    QDebug m_stream;
};

// The switch keeps the macro a single statement, so it nests safely under an unbraced if/else.
#define VARDEN_LOG(lvl)                                                                                                \
    switch (0)                                                                                                         \
    case 0:                                                                                                            \
    default:                                                                                                           \
        if (Logger::instance().level() > (lvl)) {                                                                      \
        } else                                                                                                         \
            LogMessage(lvl).stream()

#define LOG_TRACE() VARDEN_LOG(Logging::Trace)
#define LOG_DEBUG() VARDEN_LOG(Logging::Debug)
#define LOG_INFO() VARDEN_LOG(Logging::Info)
#define LOG_WARN() VARDEN_LOG(Logging::Warn)
#define LOG_ERROR() VARDEN_LOG(Logging::Error)
#define LOG_FATAL() VARDEN_LOG(Logging::Fatal)
