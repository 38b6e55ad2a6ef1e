#pragma once

// Reads xdelta3's verbose progress lines ("xdelta3: 1: in 341 KiB: out 8.00 MiB: total in 439 KiB: out
// 16.0 MiB: 35 ms") and turns the running output total into byte deltas.
//
// The output is untrusted text: a total that is no number, not finite, or beyond 2^53 bytes is ignored,
// and a total below the highest one seen adds nothing, so the deltas are never negative and always sum
// to the highest plausible total.

#include <QString>

class XdeltaProgress
{
public:
    // Bytes of output added since the previous call, summed over every progress line in text. Units
    // use decimal factors (KiB = 1000), as the launcher always counted them.
    qint64 consume(const QString& text);
    qint64 processed() const { return m_processed; }

private:
    qint64 m_lastTotal = 0;
    qint64 m_processed = 0;
};
