// The 16 time switches of a simulation: each one's weekly schedule of on-intervals, built from its weekdays and
// its on and off times, and its state at the PC's local time.
#pragma once

#include <array>

#include "core/ladder_program.h"
#include "platform/clock.h"

inline constexpr int kWeekdayCount = 7;
inline constexpr int kIntervalsPerDay = 8;
inline constexpr int kMinutesPerDay = 1440;

// The schedule of one time switch, index 0 Monday to 6 Sunday: intervals [on, off) in minutes of the day.
inline std::array<int, kWeekdayCount> gintSwitchIntervalCount{};
inline std::array<std::array<int, kIntervalsPerDay>, kWeekdayCount> gintSwitchOnMinute{};
inline std::array<std::array<int, kIntervalsPerDay>, kWeekdayCount> gintSwitchOffMinute{};
// The weekdays (1 Monday to 7 Sunday) that the switch covers.
inline std::array<int, kIntervalsPerDay> gintDayList{};

// Fills the schedule for time switch n (0-based). A switch whose off time is not after its on time runs past
// midnight into the next day; equal times make it on around the clock.
void BuildTimeSwitchSchedule(int n);

// Whether the schedule now built is on at the minute of the weekday (1 Monday to 7 Sunday).
bool IsScheduleOn(int weekday, int minuteOfDay);

// Step 4 of the scan: every time switch off, then each used one on when its schedule covers the local time.
void EvaluateTimeSwitches(const LocalTime& now);

// Whether any time switch is used, so that the scan reads the calendar only when it must.
bool AnyTimeSwitchUsed();
