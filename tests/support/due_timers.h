// The timers that a test's clock has been given, each with the moment it is next due. The clocks of the tests share
// it and differ only in when they let time move on.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/clock.h"

class DueTimers {
public:
    // Replaces any earlier entry of the timer.
    void Add(Timer& timer, Duration at, Duration interval) {
        Remove(timer);
        due_.push_back({&timer, at, interval});
    }

    void Remove(Timer& timer) {
        std::erase_if(due_, [&](const Due& due) { return due.timer == &timer; });
    }

    std::optional<Duration> NextAt() const {
        if (due_.empty()) return std::nullopt;
        return std::ranges::min_element(due_, {}, &Due::at)->at;
    }

    // Fires the timer that is due first; its next moment is one interval later.
    void FireNext() {
        const auto next = std::ranges::min_element(due_, {}, &Due::at);
        Timer* timer = next->timer;
        next->at += next->interval;
        timer->Tick();  // a one-shot timer removes itself; the function may add or remove others
    }

private:
    struct Due {
        Timer* timer;
        Duration at;
        Duration interval;
    };

    std::vector<Due> due_;
};

// What every clock of the tests does alike: a monotonic time of its own, and the timers due on it. A clock adds
// only its calendar and how a wait moves the time on.
class SteppedClock : public Clock {
public:
    Duration Monotonic() const override { return now_; }
    void Schedule(Timer& timer, Duration interval) override { due_.Add(timer, now_ + interval, interval); }
    void Cancel(Timer& timer) override { due_.Remove(timer); }

protected:
    Duration now_{};
    DueTimers due_;
};
