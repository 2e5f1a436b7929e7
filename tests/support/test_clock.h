// A clock that tests move. Time stands still until a test advances it, or until a wait pumps messages: then it
// jumps to the next timer that is due, so a wait for a time-out ends at once and at the exact moment.
#pragma once

#include <functional>

#include "platform/clock.h"
#include "support/due_timers.h"

class TestClock final : public SteppedClock {
public:
    // Starts on Monday 2026-01-05 at 08:00:00, and takes over from the system clock while it lives.
    TestClock();
    ~TestClock() override;
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    void SetLocalTime(const LocalTime& time) { local_ = time; }
    // Moves both clocks on, firing each timer that falls due on the way, in order. The calendar follows.
    void Advance(Duration duration);

    // Off, a pump only handles the events that wait, for tests whose events come from outside (a serial port).
    void SetJumpsWhenWaiting(bool jumps) { jumps_ = jumps; }
    // Runs before time moves on, and after each timer fires: a test that talks over a real line lets every byte on it
    // reach its reader there, so a reply on its way always beats a time-out.
    void SettleBeforeMoving(std::function<void()> settle) { settle_ = std::move(settle); }

    LocalTime Now() const override { return local_; }
    void Pump(Duration longestSleep) override;

private:
    void MoveTo(Duration moment);
    void Settle() {
        if (settle_) settle_();
    }

    LocalTime local_;
    bool jumps_ = true;
    std::function<void()> settle_;
};
