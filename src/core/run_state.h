// The simulation's run-time values, which the block dialogs, the Parameters window and the device screen show and
// the program core clears: the state image that compiled networks point into, the results of the final OR groups,
// the live values of timers, counters and analog inputs. The scan owns their meaning and writes them.
#pragma once

#include <QObject>

#include <array>
#include <cstdint>

#include "core/ladder_program.h"

inline constexpr int kStateImageSize = 501;
// The joining link's entry, held at 1 while a simulation runs.
inline constexpr int kLinkStateIndex = 255;
inline constexpr int kAnalogInputCount = 8;
inline constexpr int kLargestAnalogValue = 1023;

// One 0/1 value an entry: a normally-open range and its complement for each kind (see kElementKinds).
inline std::array<std::int16_t, kStateImageSize> gintElementState{};
// This scan's result of each final OR group.
inline std::array<std::int16_t, kLineCount> gintCoilState{};

// Timers, in seconds: the presets as ComputeTimerPresets leaves them, the elapsed time of the running phase, and
// for the two-preset modes the phase (0 idle, 1 first preset, 2 second preset, 3 waiting).
inline std::array<double, kTimerCount> gsngTimerPreset1{};
inline std::array<double, kTimerCount> gsngTimerPreset2{};
inline std::array<double, kTimerCount> gsngTimerElapsed{};
inline std::array<Byte, kTimerCount> gbytTimerPhase{};
// The step of each timer's mode: 0 idle, 1-3 as the mode defines them.
inline std::array<std::int16_t, kTimerCount> gintTimerState{};
// Set by the timer dialog's save, read and cleared by the next scan: a changed time base stops a running timer, a
// changed preset is taken up by the running phase.
inline std::array<bool, kTimerCount> gblnTimerBaseChanged{};
inline std::array<bool, kTimerCount> gblnTimerPresetChanged{};

// Counts 0-99999; the output is on while the count is at least the preset.
inline std::array<std::int32_t, kCounterCount> gsngCounterValue{};
inline std::array<std::int32_t, kCounterCount> gsngCounterPreset{};

// V1-V8, 0-1023: V1-V2 the base unit, V3-V4 extension A, V5-V6 B, V7-V8 C.
inline std::array<std::int16_t, kAnalogInputCount> gintAnalogInputs{};

// The presets in seconds from the timers' rows (base 0 tenths, 1 minutes and seconds, 2 hours and minutes).
void ComputeTimerPresets();
void ComputeCounterPresets();

double TimerPresetSeconds(const BlockRow<TimerField::Count>& row, int firstDigit, int timeBase);

// What a running simulation tells the windows above it. app/ connects the signals.
class SimulationEvents : public QObject {
    Q_OBJECT

signals:
    // A scan has run: open block dialogs, the Parameters window, the device screen and the live ladder refresh.
    // A window whose refresh fails shows why and calls RequestSimulationStop.
    void ScanCompleted();
    void SimulationStarted();
    void SimulationEnded();
};

SimulationEvents& TheSimulationEvents();
