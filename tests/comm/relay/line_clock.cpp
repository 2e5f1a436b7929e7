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
    Cancel(timer);
    due_.push_back({&timer, now_ + interval, interval});
}

void LineClock::Cancel(Timer& timer) {
    std::erase_if(due_, [&](const Due& due) { return due.timer == &timer; });
}

std::vector<LineClock::Due>::iterator LineClock::NextDue() {
    return std::ranges::min_element(due_, {}, &Due::at);
}

void LineClock::DrainLine() {
    qint64 previous = -1;
    int unchanged = 0;
    for (int pass = 0; pass < kLongestDrain; ++pass) {
        QCoreApplication::processEvents();
        const qint64 waiting = StandInRelay::BytesOnAnyLine();
        if (waiting == 0) return;
        unchanged = waiting == previous ? unchanged + 1 : 0;
        if (unchanged >= kPassesWithoutReader) return;
        previous = waiting;
    }
}

void LineClock::Advance(Duration duration) {
    const Duration end = now_ + duration;
    DrainLine();
    while (!due_.empty() && NextDue()->at <= end) {
        const auto due = NextDue();
        Timer* timer = due->timer;
        now_ = std::max(now_, due->at);
        due->at += due->interval;
        timer->Tick();  // a one-shot timer cancels itself
        DrainLine();
    }
    now_ = std::max(now_, end);
}

void LineClock::Pump(Duration longestSleep) {
    DrainLine();
    if (longestSleep <= 0ms) return;
    const Duration limit = now_ + longestSleep;
    if (!due_.empty() && NextDue()->at <= limit) {
        Advance(NextDue()->at - now_);
    } else {
        Advance(longestSleep);
    }
}
