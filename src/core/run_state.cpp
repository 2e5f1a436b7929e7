/*
 * Turns the preset digits in the timer and counter rows into numbers, and holds the one shared
 * SimulationEvents object.
 */
#include "core/run_state.h"

double TimerPresetSeconds(const BlockRow<TimerField::Count>& row, int firstDigit, int timeBase) {
    // Digits 1, 2, 3, 4 give 123.4 s in base 0, 754 s in base 1 and 45240 s in base 2; another
    // base gives 0.
    const int high = row[firstDigit] * 10 + row[firstDigit + 1];
    const int low = row[firstDigit + 2] * 10 + row[firstDigit + 3];
    switch (static_cast<TimeBase>(timeBase)) {
        case TimeBase::Seconds: return (high * 100 + low) / 10.0;
        case TimeBase::MinutesSeconds: return high * 60.0 + low;
        case TimeBase::HoursMinutes: return high * 3600.0 + low * 60.0;
    }
    return 0;
}

void ComputeTimerPresets() {
    for (int t = 0; t < kTimerCount; ++t) {
        const auto& row = gbytTimerParams[t];
        // One byte holds both bases: the low four bits for preset 1, the high four for preset 2.
        gsngTimerPreset1[t] = TimerPresetSeconds(row, TimerField::Preset1, row[TimerField::TimeBases] & 0x0F);
        gsngTimerPreset2[t] = TimerPresetSeconds(row, TimerField::Preset2, row[TimerField::TimeBases] >> 4);
    }
}

void ComputeCounterPresets() {
    for (int c = 0; c < kCounterCount; ++c) {
        std::int32_t preset = 0;
        for (int digit = 0; digit < 5; ++digit)
            preset = preset * 10 + gbytCounterParams[c][CounterField::Preset + digit];
        gsngCounterPreset[c] = preset;
    }
}

SimulationEvents& TheSimulationEvents() {
    static SimulationEvents events;
    return events;
}
