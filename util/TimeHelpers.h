#pragma once

// Texts for durations shown to the player (remaining time, elapsed time).

#include <QString>

// The duration in whole seconds, in the largest fitting form: "59 sec", "2 min 5 sec",
// "1 h 0 min 0 sec", "1d d 2 h 3 min 4 sec" (the day form repeats the "d" after the number).
QString DurationText(qint64 milliseconds);
