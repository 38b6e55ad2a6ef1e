#pragma once

// Reads xdelta3's verbose progress lines ("xdelta3: 1: in 341 KiB: out 8.00 MiB: total in 439 KiB: out
// 16.0 MiB: 35 ms") and turns the running output total into byte deltas.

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
