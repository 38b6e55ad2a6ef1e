#include "update/XdeltaProgress.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// Totals up to 2^53 convert exactly and leave every sum of deltas far from the 64-bit limit.
const double MaxPlausibleBytes = 9007199254740992.0;

double unitFactor(const QString& unit)
{
    if (unit == QLatin1String("KiB"))
        return 1000;
    if (unit == QLatin1String("MiB"))
        return 1000000;
    if (unit == QLatin1String("GiB"))
        return 1000000000;
    return 1;
}

// The running total of one progress line in bytes; false when the line shows no plausible total.
bool totalBytes(const QRegularExpressionMatch& match, qint64& bytes)
{
    bool ok = false;
    const float number = match.captured(2).toFloat(&ok);
    const double value = double(number) * unitFactor(match.captured(4));
    if (!ok || !std::isfinite(value) || value < 0 || value > MaxPlausibleBytes)
        return false;
    bytes = qint64(value);
    return true;
}

} // namespace

qint64 XdeltaProgress::consume(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"((total\s*in\s*\d*\.*\d*\s.*out\s)(\d*\.*\d*)(\s*)(B|KiB|MiB|GiB))"));
    qint64 delta = 0;
    QRegularExpressionMatchIterator matches = pattern.globalMatch(text);
    while (matches.hasNext()) {
        qint64 bytes = 0;
        if (!totalBytes(matches.next(), bytes) || bytes <= m_lastTotal)
            continue;
        delta += bytes - m_lastTotal;
        m_lastTotal = bytes;
    }
    m_processed += delta;
    return delta;
}
