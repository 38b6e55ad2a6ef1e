#pragma once

// A destination in front of another one that writes a run of identical lines once: the first line of the
// run goes through at once, the repeats are counted, and when a different line arrives the count is
// written first as the last repeat followed by "(repeated N times)", N being the number of lines left
// out. Lines are identical when their level and message agree; the timestamp does not count.
//
// Like every destination it is called under the logger's mutex, never concurrently. A run still being
// counted when the process ends is not reported; the launcher's last line ("Launcher Closed!") ends it.

#include "log/Logging.h"

namespace Logging {

class RepeatFilter : public Destination
{
public:
    explicit RepeatFilter(DestinationPtr target);

    void write(const QString& message, Level level) override;
    bool isValid() override;

private:
    void writeRepeatCount();

    DestinationPtr m_target;
    QString m_lastText;
    Level m_lastLevel = Info;
    QString m_lastRepeat;
    int m_repeats = 0;
};

} // namespace Logging
