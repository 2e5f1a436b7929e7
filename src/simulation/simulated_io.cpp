#include "simulation/simulated_io.h"

#include <algorithm>

namespace {

// A tick raises a value of up to 817 to the top; a clear drops a value of 410 or more to 0.
constexpr int kHighestValueKeptOnTick = kAnalogSwitchesOn - 2;
constexpr int kLowestValueKeptOnClear = kAnalogSwitchesOff + 2;

bool IsInput(int input) {
    return input >= 0 && input < kSimulatedInputCount;
}

bool IsAnalog(int analog) {
    return analog >= 0 && analog < kAnalogInputCount;
}

}  // namespace

void SetSimulatedInput(int input, bool on) {
    if (!IsInput(input)) return;
    gblnSimulatedInputs[input] = on;
    const int analog = AnalogOfInput(input);
    if (analog < 0) return;
    const int value = gintAnalogInputs[analog];
    if (on && value <= kHighestValueKeptOnTick) SetAnalogValue(analog, kLargestAnalogValue);
    if (!on && value >= kLowestValueKeptOnClear) SetAnalogValue(analog, 0);
}

void SetAnalogValue(int analog, int value) {
    if (!IsAnalog(analog)) return;
    value = std::clamp(value, 0, kLargestAnalogValue);
    gintAnalogInputs[analog] = static_cast<std::int16_t>(value);
    // Setting the switch here needs no further exchange: past either threshold the switch agrees with the value.
    if (value <= kAnalogSwitchesOff) gblnSimulatedInputs[InputOfAnalog(analog)] = false;
    if (value >= kAnalogSwitchesOn) gblnSimulatedInputs[InputOfAnalog(analog)] = true;
}

void ClearAnalogValues() {
    for (int analog = 0; analog < kAnalogInputCount; ++analog) SetAnalogValue(analog, 0);
}

void ClearSimulatedIo() {
    ClearAnalogValues();
    gblnSimulatedInputs.fill(false);
    gblnOutputLamps.fill(false);
}

QString AnalogValueText(int analog) {
    const int value = IsAnalog(analog) ? gintAnalogInputs[analog] : 0;
    return QString("V%1 = %2").arg(analog + 1).arg(value, 4, 10, QChar('0'));
}
