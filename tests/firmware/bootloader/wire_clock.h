// A clock that tests move, for exchanges over a pseudo-terminal. Waiting jumps time to the next timer that is due, as
// the shared test clock does, but never while bytes are on their way: a reply in flight lands before a time-out can
// fire, however busy the machine is.
#pragma once

#include "platform/clock.h"
#include "support/due_timers.h"

class PtyLine;

class WireClock final : public Clock {
public:
    WireClock();
    ~WireClock() override;
    WireClock(const WireClock&) = delete;
    WireClock& operator=(const WireClock&) = delete;

    void Watch(const PtyLine* line) { line_ = line; }
    Duration Elapsed() const { return now_; }

    LocalTime Now() const override;
    Duration Monotonic() const override { return now_; }
    void Schedule(Timer& timer, Duration interval) override;
    void Cancel(Timer& timer) override;
    void Pump(Duration longestSleep) override;

private:
    bool LineBusy(Duration jump) const;

    Duration now_{};
    DueTimers due_;
    const PtyLine* line_ = nullptr;
};
