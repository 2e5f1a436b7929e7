// What a block dialog edits, read from its row of the block table and written back. Reading brings every stored
// value into its range (a file from elsewhere may hold anything), and writing stores only valid values, so a dialog,
// the device screen and the listings all see one meaning of each row.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "core/ladder_program.h"

using TimerRow = BlockRow<TimerField::Count>;
using CounterRow = BlockRow<CounterField::Count>;
using CompareRow = BlockRow<CompareField::Count>;
using AnalogRow = BlockRow<AnalogField::Count>;
using TimeSwitchRow = BlockRow<TimeSwitchField::Count>;

inline constexpr int kTimerModeCount = 13;
inline constexpr int kLargestCount = 99999;
inline constexpr int kLargestReference = 1023;
inline constexpr int kOperatorCount = 6;

// The modes 3 to 6 run an on time and an off time; the others one set time.
constexpr bool HasTwoPresets(int mode) {
    return mode >= 3 && mode <= 6;
}

// Whether timer `timer` (0-based) of the program runs two presets; no timer out of range does.
inline bool TimerHasTwoPresets(int timer) {
    return timer >= 0 && timer < kTimerCount && HasTwoPresets(gbytTimerParams[timer][TimerField::Mode]);
}

// Four decimal digits: tenths of a second as d1 d2 d3 . d4, or d1 d2 and d3 d4 as minutes and seconds or hours and
// minutes.
using PresetDigits = std::array<Byte, 4>;

struct TimerPreset {
    TimeBase base = TimeBase::Seconds;
    PresetDigits digits{};

    bool operator==(const TimerPreset&) const = default;
};

struct TimerSettings {
    bool locked = false;
    int mode = 0;
    TimerPreset preset1;
    TimerPreset preset2;
};

TimerSettings ReadTimer(const TimerRow& row);

struct TimerChange {
    bool baseChanged = false;
    bool presetChanged = false;
};
// The second preset's time base is stored only for a two-preset mode; its digits always.
TimerChange WriteTimer(const TimerSettings& settings, TimerRow& row);

TimeBase TimeBaseOf(int nibble);

struct CounterSettings {
    bool locked = false;
    bool retentive = false;
    int preset = 0;
};

CounterSettings ReadCounter(const CounterRow& row);
void WriteCounter(const CounterSettings& settings, CounterRow& row);

struct CompareSettings {
    bool locked = false;
    int op = 0;                 // index into kComparisonOperators
    int first = 0;              // counter, 0-based
    std::optional<int> second;  // counter, 0-based; none when the constant is compared
    int constant = 0;           // 0-99999

    bool SameCounterTwice() const { return second == first; }
};

CompareSettings ReadCompare(const CompareRow& row);
// Keeps the used bit unless told to clear the row first, as an edit outside a simulation does.
void WriteCompare(const CompareSettings& settings, CompareRow& row, bool clearRow);

struct AnalogSettings {
    bool locked = false;
    int first = 0;              // input V1-V8 as 0-7
    std::optional<int> second;  // input 0-7; none for the reference count
    int reference = 0;          // 0-1023, stored whatever the second operand is
    int op = 0;

    bool SameInputTwice() const { return second == first; }
};

AnalogSettings ReadAnalog(const AnalogRow& row);
void WriteAnalog(const AnalogSettings& settings, AnalogRow& row);

struct TimeSwitchSettings {
    bool locked = false;
    int firstDay = 0;  // 1 Monday .. 7 Sunday, 0 none chosen
    int lastDay = 0;
    int onHour = 0;
    int onMinute = 0;
    int offHour = 0;
    int offMinute = 0;

    int OnMinuteOfDay() const { return onHour * 60 + onMinute; }
    int OffMinuteOfDay() const { return offHour * 60 + offMinute; }
};

TimeSwitchSettings ReadTimeSwitch(const TimeSwitchRow& row);
void WriteTimeSwitch(const TimeSwitchSettings& settings, TimeSwitchRow& row);

// Decimal digits, most significant first, each 0-9; a stored byte above 9 reads as 9.
int NumberOfDigits(std::span<const Byte> digits);
void StoreDigits(int value, std::span<Byte> digits);
