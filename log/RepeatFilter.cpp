#include "log/RepeatFilter.h"

namespace Logging {

namespace {

// Level name, blank, "yyyy-MM-ddThh:mm:ss.zzz", blank: the head of every composed line.
constexpr int kLineHeadLength = 30;

QString messageOf(const QString& line)
{
    return line.size() > kLineHeadLength ? line.mid(kLineHeadLength) : line;
}

} // namespace

RepeatFilter::RepeatFilter(DestinationPtr target) : m_target(std::move(target)) {}

void RepeatFilter::write(const QString& message, Level level)
{
    const QString text = messageOf(message);
    if (m_target && level == m_lastLevel && text == m_lastText && !m_lastText.isNull()) {
        ++m_repeats;
        m_lastRepeat = message;
        return;
    }
    writeRepeatCount();
    m_lastText = text;
    m_lastLevel = level;
    if (m_target)
        m_target->write(message, level);
}

void RepeatFilter::writeRepeatCount()
{
    if (m_repeats == 0)
        return;
    // Messages end with the blank the debug stream writes after every item.
    const QString separator = m_lastRepeat.endsWith(QLatin1Char(' ')) ? QString() : QStringLiteral(" ");
    const QString count =
        m_repeats == 1 ? QStringLiteral("(repeated 1 time)") : QStringLiteral("(repeated %1 times)").arg(m_repeats);
    m_target->write(m_lastRepeat + separator + count, m_lastLevel);
    m_repeats = 0;
    m_lastRepeat.clear();
}

bool RepeatFilter::isValid()
{
    return m_target && m_target->isValid();
}

} // namespace Logging
