/*
 * Keeps every line the logger hands to this destination, together with its level and without the
 * level-and-time prefix. write(), clear() and messages() all lock one mutex, so lines logged from
 * other threads can arrive while a test reads them.
 */
#include "support/LogCapture.h"

#include "log/Logger.h"

namespace {

// "LEVEL yyyy-MM-ddThh:mm:ss.zzz " in front of every message.
constexpr int kMessageStart = 5 + 1 + 23 + 1;

} // namespace

QSharedPointer<LogCapture> LogCapture::install()
{
    QSharedPointer<LogCapture> capture(new LogCapture);
    Logger::instance().addDestination(capture);
    return capture;
}

void LogCapture::write(const QString& line, Logging::Level level)
{
    QMutexLocker locker(&m_mutex);
    // Drops the first 30 characters: level (5), blank, time (23), blank. A shorter line leaves an
    // empty message.
    m_lines.append({level, line.mid(kMessageStart)});
}

void LogCapture::clear()
{
    QMutexLocker locker(&m_mutex);
    m_lines.clear();
}

QStringList LogCapture::messages(Logging::Level level) const
{
    QMutexLocker locker(&m_mutex);
    QStringList result;
    for (const auto& line : m_lines) {
        if (line.first == level)
            result.append(line.second);
    }
    return result;
}
