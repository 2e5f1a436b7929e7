/*
 * Sends questions about time, and timers, through currentClock, which is the system's clock until
 * SetClock puts another in. A started timer is scheduled there, and the clock calls back into
 * Tick, which runs the timer's function. Waiting pumps events, so timers and other handlers may
 * run in the middle of WaitUntil and Wait.
 */
#include "platform/clock.h"

#include <QCoreApplication>

#include <ctime>

namespace {

std::chrono::milliseconds InWholeMilliseconds(Duration duration) {
    // Rounded up, so 0.4 ms sleeps 1 ms; cut to 0 it would make a waiting loop spin.
    return std::chrono::ceil<std::chrono::milliseconds>(duration);
}

}  // namespace

class SystemClock final : public Clock {
public:
    LocalTime Now() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return {.year = local.tm_year + 1900,
                .month = local.tm_mon + 1,
                .day = local.tm_mday,
                .weekday = local.tm_wday == 0 ? 7 : local.tm_wday,
                .hour = local.tm_hour,
                .minute = local.tm_min,
                .second = std::min(local.tm_sec, 59)};  // a leap second is number 60
    }

    Duration Monotonic() const override { return std::chrono::steady_clock::now().time_since_epoch(); }

    void Schedule(Timer& timer, Duration interval) override { timer.systemTimer_.start(InWholeMilliseconds(interval)); }
    void Cancel(Timer& timer) override { timer.systemTimer_.stop(); }

    void Pump(Duration longestSleep) override {
        if (longestSleep <= 0ms) {
            QCoreApplication::processEvents();
            return;
        }
        // WaitForMoreEvents blocks until some event comes, and this timer makes sure that one
        // does.
        QTimer alarm;
        alarm.setTimerType(Qt::PreciseTimer);
        alarm.setSingleShot(true);
        alarm.start(InWholeMilliseconds(longestSleep));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
};

namespace {

SystemClock systemClock;
Clock* currentClock = &systemClock;

}  // namespace

Timer::Timer(std::function<void()> onTick) : onTick_(std::move(onTick)) {
    systemTimer_.setTimerType(Qt::PreciseTimer);
    systemTimer_.callOnTimeout([this] { Tick(); });
}

Timer::~Timer() {
    Stop();
}

void Timer::Start(Duration interval, bool repeats) {
    running_ = true;
    repeats_ = repeats;
    currentClock->Schedule(*this, interval);
}

void Timer::Stop() {
    if (!running_) return;
    running_ = false;
    currentClock->Cancel(*this);
}

void Timer::Tick() {
    // The QTimer repeats by itself, so a one-shot is stopped here, and before the call, so that
    // its function may start the timer again.
    if (!repeats_) Stop();
    // A copy, because the function may destroy the timer's owner.
    const auto onTick = onTick_;
    onTick();
}

void SetClock(Clock* clock) {
    // The clock is not owned and must outlive its use here; timers already running are not
    // rescheduled on it.
    currentClock = clock ? clock : &systemClock;
}

LocalTime CurrentLocalTime() {
    return currentClock->Now();
}

Duration MonotonicTime() {
    return currentClock->Monotonic();
}

void PumpMessages(Duration longestSleep) {
    currentClock->Pump(longestSleep);
}

bool WaitUntil(const std::function<bool()>& condition, Duration timeout) {
    const Duration deadline = MonotonicTime() + timeout;
    while (!condition()) {
        // Worked out afresh each round, because a pump may return early on an unrelated event.
        const Duration left = deadline - MonotonicTime();
        if (left <= 0ms) return false;
        PumpMessages(left);
    }
    return true;
}

void Wait(Duration duration) {
    WaitUntil([] { return false; }, duration);
}
