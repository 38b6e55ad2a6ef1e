#include "update/XdeltaProgress.h"

#include <QRegularExpression>

qint64 XdeltaProgress::consume(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"((total\s*in\s*\d*\.*\d*\s.*out\s)(\d*\.*\d*)(\s*)(B|KiB|MiB|GiB))"));
    qint64 delta = 0;
    QRegularExpressionMatchIterator matches = pattern.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const float number = match.captured(2).toFloat();
        const QString unit = match.captured(4);
        double factor = 1;
        if (unit == QLatin1String("KiB"))
            factor = 1000;
        else if (unit == QLatin1String("MiB"))
            factor = 1000000;
        else if (unit == QLatin1String("GiB"))
            factor = 1000000000;
        const qint64 bytes = qint64(double(number) * factor);
        delta += bytes - m_lastTotal;
        m_lastTotal = bytes;
    }
    m_processed += delta;
    return delta;
}
