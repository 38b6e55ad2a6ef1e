#pragma once

// Timing rules of one file transfer: the back-off between attempts, the time budget for retrying, the
// minimum-rate rule for stalls, and the clock, random source and timer they run on.
//
// Back-off uses full jitter: the retry after failure n (counted from 0) waits random × min(maxDelayMs,
// baseDelayMs × 2^n) milliseconds, or longer when the server asked for it with Retry-After. No retry starts
// when it would begin more than budgetMs after the first failure of the transfer; that failure is final.
//
// The clock, the random source and the timer are injectable so that tests run the rules in virtual time;
// empty ones mean the real monotonic clock, QRandomGenerator::global() and QTimer::singleShot.

#include <QObject>

#include <functional>

struct TransferPolicy
{
    using Clock = std::function<qint64()>;  // monotonic milliseconds
    using Random = std::function<double()>; // uniform in [0, 1)
    using Schedule = std::function<void(int delayMs, QObject* context, std::function<void()> action)>;

    int baseDelayMs = 500;
    int maxDelayMs = 30000;
    int budgetMs = 120000;
    // Fewer than stallMinimumBytes received within stallWindowMs is a stall, like silence (0: rule off).
    int stallWindowMs = 30000;
    qint64 stallMinimumBytes = 1024;

    Clock clock;
    Random random;
    Schedule schedule;

    // The back-off before the retry that follows failure number failureIndex (0 for the first).
    int backoffDelayMs(int failureIndex) const;
    qint64 now() const;
    // Runs action after delayMs on context's thread, unless context is destroyed first.
    void runLater(int delayMs, QObject* context, std::function<void()> action) const;
};
