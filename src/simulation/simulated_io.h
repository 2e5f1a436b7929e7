// The simulated terminals of the simulated-I/O window as plain values: 32 input switches (I, J, K, L of the four
// modules), the eight analog values V1-V8 (in gintAnalogInputs) and 16 output lamps. The window shows them and
// passes the user's changes through the two setters, which keep inputs 7 and 8 in step with their analog values.
#pragma once

#include <array>

#include "core/element_kinds.h"
#include "core/run_state.h"

inline constexpr int kModuleRowCount = 4;  // the base unit and extensions A, B, C
inline constexpr int kInputsPerRow = 8;
inline constexpr int kOutputsPerRow = 4;
inline constexpr int kAnalogPerRow = 2;
inline constexpr int kSimulatedInputCount = kModuleRowCount * kInputsPerRow;
inline constexpr int kOutputLampCount = kModuleRowCount * kOutputsPerRow;
// The input and the output kind of each module row, in the order of the switches and the lamps.
inline constexpr std::array kInputRowKinds{ElementKind::I, ElementKind::J, ElementKind::K, ElementKind::L};
inline constexpr std::array kOutputRowKinds{ElementKind::Q, ElementKind::U, ElementKind::V, ElementKind::W};

// Switch r * 8 + k is input k + 1 of row r: I1-I8, J1-J8, K1-K8, L1-L8. True while it is ticked.
inline std::array<bool, kSimulatedInputCount> gblnSimulatedInputs{};
// Lamp r * 4 + k is output k + 1 of row r: Q, U, V, W. Lit while the output is on.
inline std::array<bool, kOutputLampCount> gblnOutputLamps{};

// An analog value pulls its input on from here up, and off from the lower bound down; in between the input keeps its
// state, so that an input and its value settle after one exchange.
inline constexpr int kAnalogSwitchesOn = 819;
inline constexpr int kAnalogSwitchesOff = 408;

// Analog value k belongs to input 7 (even k) or input 8 (odd k) of row k / 2.
constexpr int InputOfAnalog(int analog) {
    return (analog / kAnalogPerRow) * kInputsPerRow + 6 + analog % kAnalogPerRow;
}

// The analog value paired with an input switch, or -1 for inputs 1 to 6.
constexpr int AnalogOfInput(int input) {
    const int k = input % kInputsPerRow;
    if (k < 6) return -1;
    return (input / kInputsPerRow) * kAnalogPerRow + (k - 6);
}

// The user ticks or clears a switch. Ticking input 7 or 8 raises its analog value to the top unless it already
// stands at 818 or more; clearing drops it to 0 unless it stands at 409 or less.
void SetSimulatedInput(int input, bool on);

// The user or the device moves analog value k (clamped to 0-1023); its paired switch follows past the thresholds.
void SetAnalogValue(int analog, int value);

// The state at the end of a simulation: every analog value 0, which also clears inputs 7 and 8 of every row.
void ClearAnalogValues();

// Every switch off and every lamp dark, as the window shows itself at the start of a run.
void ClearSimulatedIo();

// "V3 = 0512"
QString AnalogValueText(int analog);
