/*
 * Splits milliseconds into whole days, hours, minutes and seconds and formats them from the
 * largest nonzero unit down.
 */
#include "util/TimeHelpers.h"

QString DurationText(qint64 milliseconds)
{
    const qint64 s = milliseconds / 1000;
    const qint64 days = s / 86400;
    // For 90061000 ms: s = 90061, days 1, hours 25 - 24 = 1, minutes 1501 - 1500 = 1, seconds 1.
    const qint64 hours = s / 3600 - days * 24;
    const qint64 minutes = s / 60 - (s / 3600) * 60;
    const qint64 seconds = s % 60;
    if (days > 0)
        return QStringLiteral("%1d d %2 h %3 min %4 sec").arg(days).arg(hours).arg(minutes).arg(seconds);
    if (hours > 0)
        return QStringLiteral("%1 h %2 min %3 sec").arg(hours).arg(minutes).arg(seconds);
    if (minutes > 0)
        return QStringLiteral("%1 min %2 sec").arg(minutes).arg(seconds);
    return QStringLiteral("%1 sec").arg(seconds);
}
