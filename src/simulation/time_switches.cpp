/*
 * Decides for each used switch whether the given local time falls in its week. The interval arrays
 * hold one switch at a time, so EvaluateTimeSwitches builds a schedule and queries it before the
 * next build overwrites it. Unused switches are written as off.
 */
#include "simulation/time_switches.h"

#include "simulation/scan_state.h"

namespace {

void AddInterval(int weekday, int on, int off) {
    int& count = gintSwitchIntervalCount[weekday - 1];
    if (count >= kIntervalsPerDay) return;
    gintSwitchOnMinute[weekday - 1][count] = on;
    gintSwitchOffMinute[weekday - 1][count] = off;
    ++count;
}

int NextWeekday(int weekday) {
    return weekday % kWeekdayCount + 1;
}

bool IsWeekday(int day) {
    return day >= 1 && day <= kWeekdayCount;
}

}  // namespace

void BuildTimeSwitchSchedule(int n) {
    gintSwitchIntervalCount.fill(0);
    if (n < 0 || n >= kTimeSwitchCount) return;
    const auto& row = gbytTimeSwitchParams[n];
    int first = row[TimeSwitchField::FirstDay];
    int last = row[TimeSwitchField::LastDay];
    // One stored day stands for both ends of the range; if both are 0, the check below leaves the
    // schedule empty.
    if (last == 0) last = first;
    if (first == 0) first = last;
    if (!IsWeekday(first) || !IsWeekday(last)) return;

    // The range may wrap past Sunday: first 6 and last 2 give 2 - 6 + 1 + 7 = 4 days, listed as 6,
    // 7, 1, 2.
    const int dayCount = last - first + 1 + (last < first ? kWeekdayCount : 0);
    for (int k = 0; k < dayCount; ++k) gintDayList[k] = (first - 1 + k) % kWeekdayCount + 1;

    const int on = row[TimeSwitchField::OnHour] * 60 + row[TimeSwitchField::OnMinute];
    const int off = row[TimeSwitchField::OffHour] * 60 + row[TimeSwitchField::OffMinute];
    for (int k = 0; k < dayCount; ++k) {
        const int day = gintDayList[k];
        if (on < off) {
            AddInterval(day, on, off);
        } else {
            // On at 22:00 and off at 06:00 become [1320, 1440) today and [0, 360) tomorrow; the
            // tail of a Sunday lands on Monday.
            AddInterval(day, on, kMinutesPerDay);
            AddInterval(NextWeekday(day), 0, off);
        }
    }
}

bool IsScheduleOn(int weekday, int minuteOfDay) {
    if (!IsWeekday(weekday)) return false;
    const int day = weekday - 1;
    for (int slot = 0; slot < gintSwitchIntervalCount[day]; ++slot) {
        if (gintSwitchOnMinute[day][slot] <= minuteOfDay && minuteOfDay < gintSwitchOffMinute[day][slot]) return true;
    }
    return false;
}

void EvaluateTimeSwitches(const LocalTime& now) {
    const int minute = now.hour * 60 + now.minute;
    for (int n = 0; n < kTimeSwitchCount; ++n) {
        bool on = false;
        if (gbytTimeSwitchParams[n][TimeSwitchField::Flags] & BlockFlag::Used) {
            BuildTimeSwitchSchedule(n);
            on = IsScheduleOn(now.weekday, minute);
        }
        SetElementState(ElementKind::TimeSwitch, n, on);
    }
}

bool AnyTimeSwitchUsed() {
    for (const auto& row : gbytTimeSwitchParams) {
        if (row[TimeSwitchField::Flags] & BlockFlag::Used) return true;
    }
    return false;
}
