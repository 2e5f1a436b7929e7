/*
 * Time passes in Advance, which stops at each due timer, sets the clock to its moment and only
 * then fires it; Pump chooses how far to go.
 */
#include "support/test_clock.h"

#include <QCoreApplication>
#include <QDateTime>

TestClock::TestClock() : local_{.year = 2026, .month = 1, .day = 5, .weekday = 1, .hour = 8, .minute = 0, .second = 0} {
    SetClock(this);
}

TestClock::~TestClock() {
    SetClock(nullptr);
}

void TestClock::MoveTo(Duration moment) {
    if (moment <= now_) return;
    // Whole seconds are counted on both sides before subtracting, so fractions are not lost: from
    // 0.6 s to 1.2 s the calendar gains 1 - 0 = 1 second.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(moment).count() -
                         std::chrono::duration_cast<std::chrono::seconds>(now_).count();
    now_ = moment;
    if (seconds == 0) return;
    const QDateTime next = QDateTime(local_.Date(), local_.Time()).addSecs(seconds);
    local_ = {.year = next.date().year(),
              .month = next.date().month(),
              .day = next.date().day(),
              .weekday = next.date().dayOfWeek(),
              .hour = next.time().hour(),
              .minute = next.time().minute(),
              .second = next.time().second()};
}

void TestClock::Advance(Duration duration) {
    const Duration end = now_ + duration;
    Settle();
    // The next timer is looked up anew each round, since firing or settling may set or cancel one.
    for (auto next = due_.NextAt(); next && *next <= end; next = due_.NextAt()) {
        MoveTo(*next);
        due_.FireNext();
        Settle();
    }
    MoveTo(end);
}

void TestClock::Pump(Duration longestSleep) {
    QCoreApplication::processEvents();
    Settle();
    if (!jumps_ || longestSleep <= 0ms) return;
    const Duration limit = now_ + longestSleep;
    const auto next = due_.NextAt();
    Advance(next && *next <= limit ? *next - now_ : longestSleep);
}
