#include "bootloader/wire_clock.h"

#include <QCoreApplication>

#include "bootloader/pty_line.h"

namespace {

// A wait this long can only be the reply time-out, so the line must be quiet before it passes. Shorter waits (the
// frame gap, the pause between attempts, the stand-in's own delays) only begin once their bytes have arrived.
constexpr Duration kLongWait = 4s;
constexpr auto kArrivalGrace = std::chrono::milliseconds(500);

}  // namespace

WireClock::WireClock() {
    SetClock(this);
}

WireClock::~WireClock() {
    SetClock(nullptr);
}

LocalTime WireClock::Now() const {
    return {.year = 2026, .month = 1, .day = 5, .weekday = 1, .hour = 8, .minute = 0, .second = 0};
}

void WireClock::Schedule(Timer& timer, Duration interval) {
    due_.Add(timer, now_ + interval, interval);
}

void WireClock::Cancel(Timer& timer) {
    due_.Remove(timer);
}

bool WireClock::LineBusy(Duration jump) const {
    if (!line_) return false;
    return line_->BytesInFlight(jump >= kLongWait ? kArrivalGrace : std::chrono::milliseconds(0));
}

void WireClock::Pump(Duration longestSleep) {
    QCoreApplication::processEvents();
    if (longestSleep <= 0ms) return;
    const auto next = due_.NextAt();
    const Duration target = next && *next <= now_ + longestSleep ? *next : now_ + longestSleep;
    if (LineBusy(target - now_)) return;
    now_ = target;
    if (next == target) due_.FireNext();
}
