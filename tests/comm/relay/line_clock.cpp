/*
 * Moves test time in jumps from timer to timer. The line is emptied before the first jump and
 * after each timer that fires, since arriving bytes may start or stop timers. The local time stays
 * where it was set.
 */
#include "relay/line_clock.h"

#include <QCoreApplication>

#include <algorithm>

#include "relay/stand_in_relay.h"

namespace {

// Bytes that nobody takes in this many passes wait for a port that is closed.
constexpr int kPassesWithoutReader = 3;
constexpr int kLongestDrain = 10000;

}  // namespace

LineClock::LineClock() : local_{.year = 2026, .month = 1, .day = 5, .weekday = 1, .hour = 8, .minute = 0, .second = 0} {
    SetClock(this);
}

LineClock::~LineClock() {
    SetClock(nullptr);
}

void LineClock::Schedule(Timer& timer, Duration interval) {
    due_.Add(timer, now_ + interval, interval);
}

void LineClock::Cancel(Timer& timer) {
    due_.Remove(timer);
}

void LineClock::DrainLine() {
    qint64 previous = -1;
    int unchanged = 0;
    for (int pass = 0; pass < kLongestDrain; ++pass) {
        QCoreApplication::processEvents();
        const qint64 waiting = StandInRelay::BytesOnAnyLine();
        if (waiting == 0) return;
        // A steady 12 bytes ends the drain on the fourth pass: the first only records the number,
        // the next three count up to the limit.
        unchanged = waiting == previous ? unchanged + 1 : 0;
        if (unchanged >= kPassesWithoutReader) return;
        previous = waiting;
    }
}

void LineClock::Advance(Duration duration) {
    const Duration end = now_ + duration;
    DrainLine();
    for (auto next = due_.NextAt(); next && *next <= end; next = due_.NextAt()) {
        // Firing may itself move the clock, and a timer may be overdue; in neither case may time
        // run backwards.
        now_ = std::max(now_, *next);
        due_.FireNext();
        DrainLine();
    }
    now_ = std::max(now_, end);
}

void LineClock::Pump(Duration longestSleep) {
    DrainLine();
    if (longestSleep <= 0ms) return;
    const Duration limit = now_ + longestSleep;
    const auto next = due_.NextAt();
    // One pump goes no further than the next timer: if that is 40 ms away and the sleep is 100 ms,
    // time moves 40 ms.
    Advance(next && *next <= limit ? *next - now_ : longestSleep);
}
