// The function blocks that the scan evaluates: timers in 13 modes, counters (some retentive, kept in "RET.LAD"),
// time switches, analog functions, compare counters and the soft text messages.
#pragma once

#include <cstdint>

namespace devemu {

void EvaluateDeviceTimers();
void EvaluateDeviceCounters();
void EvaluateTimeSwitches();
void EvaluateAnalogFunctions();
void EvaluateCompareCounters();
void UpdateMessages();

void ClearTimerRuns();
void ClearCounterValues();
void ResetRetentiveCounters();
void LoadRetentiveCounters();
void SaveRetentiveCounters();

// Draws the message to show into rows 0-2 and its position into row 3.
void ShowMessage();

// Whether the timer (0-based) is timing its second preset now.
bool TimesSecondPreset(int timer);

}  // namespace devemu
