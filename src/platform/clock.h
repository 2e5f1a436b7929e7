// Time as the program sees it: the calendar, a monotonic clock, timers and waiting. Tests put a clock of their own in
// its place, so nothing else may ask the system for the time or use a QTimer for a wait that the user can notice.
#pragma once

#include <QDateTime>
#include <QTimer>

#include <chrono>
#include <functional>

using Duration = std::chrono::nanoseconds;
using namespace std::chrono_literals;

// The PC's calendar and time of day. It is cheap enough to read in every scan.
struct LocalTime {
    int year = 0;
    int month = 0;    // 1-12
    int day = 0;      // 1-31
    int weekday = 0;  // 1 Monday to 7 Sunday
    int hour = 0;
    int minute = 0;
    int second = 0;

    QDate Date() const { return {year, month, day}; }
    QTime Time() const { return {hour, minute, second}; }
};

// Calls its function from the message loop, once or again and again, until it is stopped or destroyed.
class Timer {
public:
    explicit Timer(std::function<void()> onTick);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Both restart a timer that is running.
    void StartOnce(Duration delay) { Start(delay, false); }
    void StartRepeating(Duration interval) { Start(interval, true); }
    void Stop();

    bool IsRunning() const { return running_; }

    // For the clocks: the interval has passed.
    void Tick();

private:
    friend class SystemClock;

    void Start(Duration interval, bool repeats);

    std::function<void()> onTick_;
    QTimer systemTimer_;
    bool running_ = false;
    bool repeats_ = false;
};

class Clock {
public:
    virtual ~Clock() = default;

    virtual LocalTime Now() const = 0;
    virtual Duration Monotonic() const = 0;

    // Calls the timer's Tick after every interval until it is cancelled.
    virtual void Schedule(Timer& timer, Duration interval) = 0;
    virtual void Cancel(Timer& timer) = 0;

    virtual void Pump(Duration longestSleep) = 0;
};

// Null brings the system's clock back.
void SetClock(Clock* clock);

LocalTime CurrentLocalTime();

// Counts from an arbitrary moment, and neither jumps nor runs backwards when the PC's clock is set.
Duration MonotonicTime();

inline double InSeconds(Duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// Handles the events that wait. When there are none it sleeps until the next one, at most for the given time.
void PumpMessages(Duration longestSleep = 0ms);

// Pumps messages until the condition holds (true) or the time is over (false).
bool WaitUntil(const std::function<bool()>& condition, Duration timeout);

// Pumps messages for the given time.
void Wait(Duration duration);
