// The clock of tests that talk to a stand-in relay. Time stands still while bytes are on their way: a wait first lets
// every byte on the line reach its reader, then jumps to the next timer that is due. So a reply that is on the line
// always beats a time-out, and a time-out that nothing beats ends at once and at its exact moment.
#pragma once

#include "platform/clock.h"
#include "support/due_timers.h"

class LineClock final : public Clock {
public:
    // Takes over from the system clock while it lives.
    LineClock();
    ~LineClock() override;
    LineClock(const LineClock&) = delete;
    LineClock& operator=(const LineClock&) = delete;

    void SetLocalTime(const LocalTime& time) { local_ = time; }
    void Advance(Duration duration);

    LocalTime Now() const override { return local_; }
    Duration Monotonic() const override { return now_; }
    void Schedule(Timer& timer, Duration interval) override;
    void Cancel(Timer& timer) override;
    void Pump(Duration longestSleep) override;

private:
    void DrainLine();

    Duration now_{};
    LocalTime local_;
    DueTimers due_;
};
