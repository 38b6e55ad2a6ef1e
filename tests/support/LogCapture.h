#pragma once

#include "log/Logging.h"

#include <QMutex>
#include <QSharedPointer>
#include <QStringList>

// Collects the log lines of the test process. install() adds one capture to the process-wide logger
// (the logger cannot drop destinations, so install once per test program and clear() per test).
class LogCapture : public Logging::Destination
{
public:
    static QSharedPointer<LogCapture> install();

    void write(const QString& line, Logging::Level level) override;
    bool isValid() override { return true; }

    void clear();
    // Messages (the part after level and time) of the lines written at exactly this level, in order.
    QStringList messages(Logging::Level level) const;

private:
    mutable QMutex m_mutex;
    QList<QPair<Logging::Level, QString>> m_lines;
};
