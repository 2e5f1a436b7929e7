// The moment the program started, which the start-up records before anything else runs. The simulation's timers
// count from it.
#pragma once

#include "platform/clock.h"

struct StartMoment {
    LocalTime local;     // the PC's date and time at the start
    Duration monotonic;  // the monotonic clock at the same moment
};

inline StartMoment gdtmTimeBase{};

// Seconds since the start. They are counted by the monotonic clock, so that setting the PC's clock moves no timer.
inline double SecondsSinceStart() {
    return InSeconds(MonotonicTime() - gdtmTimeBase.monotonic);
}
