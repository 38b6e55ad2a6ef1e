/*
 * Each of backoffDelayMs, now and runLater uses its injected function when one is set, and the
 * real random source, clock or timer otherwise.
 */
#include "net/TransferPolicy.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTimer>

#include <cmath>

int TransferPolicy::backoffDelayMs(int failureIndex) const
{
    // Doubling stops at the cap; the shift is bounded so it cannot overflow.
    qint64 bound = qMax(0, baseDelayMs);
    // The loop stops doubling once bound reaches maxDelayMs. Example: base 500 and failureIndex 3
    // give 500, 1000, 2000 and then 4000, well under the 30000 cap.
    for (int i = 0; i < failureIndex && bound < maxDelayMs; ++i)
        bound *= 2;
    bound = qMin<qint64>(bound, qMax(0, maxDelayMs));
    const double fraction = random ? random() : QRandomGenerator::global()->generateDouble();
    // The clamp keeps an injected random outside [0, 1] within bound. Flooring means a fraction of
    // 0.5 with bound 4000 waits 2000 ms.
    return int(std::floor(qBound(0.0, fraction, 1.0) * double(bound)));
}

qint64 TransferPolicy::now() const
{
    if (clock)
        return clock();
    // The static timer starts on the first call that has no injected clock, so real time is
    // counted from that moment.
    static const QElapsedTimer timer = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return timer.elapsed();
}

void TransferPolicy::runLater(int delayMs, QObject* context, std::function<void()> action) const
{
    if (schedule) {
        schedule(delayMs, context, std::move(action));
        return;
    }
    QTimer::singleShot(qMax(0, delayMs), context, std::move(action));
}
