#include "devsim/device_panel.h"

#include <algorithm>

namespace {

// The panel switches an analog input by thresholds of its own, wider than the device's, so that a value in between
// leaves the switch as it stands.
constexpr int kSwitchOffBelow = 409;
constexpr int kSwitchOnAbove = 818;

// What the library makes of a unit's two values: each switches its input, and leaves it as it is in a band between.
std::uint8_t InputsAfterValues(std::uint8_t inputs, const std::array<int, kAnalogPerUnit>& volts) {
    for (int analog = 0; analog < kAnalogPerUnit; ++analog) {
        const auto bit = static_cast<std::uint8_t>(1 << (kFirstAnalogInput + analog));
        if (volts[analog] < DEVEMU_INPUT_OFF_BELOW) inputs &= static_cast<std::uint8_t>(~bit);
        if (volts[analog] > DEVEMU_INPUT_ON_ABOVE) inputs |= bit;
    }
    return inputs;
}

}  // namespace

DevicePanel::DevicePanel(DeviceLink& link, std::int16_t plcModel, const std::array<std::int16_t, 3>& modules)
    : link_(link), model_(plcModel) {
    units_[0].fitted = true;
    for (int module = 0; module < 3; ++module) units_[module + 1].fitted = modules[module] != 0;
}

void DevicePanel::SetInput(Unit unit, int input, bool on) {
    if (input < 0 || input >= kUnitInputs) return;
    UnitState& state = Mutable(unit);
    const auto bit = static_cast<std::uint8_t>(1 << input);
    state.inputs = on ? state.inputs | bit : state.inputs & ~bit;
    // A switched analog input takes the end of its range, unless the value already stands on that side.
    if (Couples() && input >= kFirstAnalogInput) {
        const int channel = input - kFirstAnalogInput;
        if (on && state.volts[channel] < kSwitchOnAbove) SetVolts(unit, channel, kAnalogMax);
        if (!on && state.volts[channel] > kSwitchOffBelow) SetVolts(unit, channel, 0);
    }
    SendInputs(unit, state.inputs);
}

void DevicePanel::SetVolts(Unit unit, int channel, int value) {
    if (channel < 0 || channel >= kAnalogPerUnit) return;
    value = std::clamp(value, 0, kAnalogMax);
    UnitState& state = Mutable(unit);
    if (state.volts[channel] == value) return;
    state.volts[channel] = value;
    SendVoltages(unit);
    for (int analog = 0; analog < kAnalogPerUnit; ++analog) {
        const int input = kFirstAnalogInput + analog;
        const int volts = state.volts[analog];
        // A switch already in its state is left alone, so the library's own thresholds rule in between.
        if (volts < kSwitchOffBelow && state.InputOn(input)) SetInput(unit, input, false);
        if (volts > kSwitchOnAbove && !state.InputOn(input)) SetInput(unit, input, true);
    }
}

bool DevicePanel::ShowOutputStates() {
    bool changed = false;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        const auto lamps = static_cast<std::uint8_t>(link_.ReadOutputs(static_cast<Unit>(unit)) & 0x0F);
        changed = changed || lamps != units_[unit].lamps;
        units_[unit].lamps = lamps;
    }
    return changed;
}

void DevicePanel::SendShownValuesAgain() {
    for (int u = 0; u < kUnitCount; ++u) {
        const Unit unit = static_cast<Unit>(u);
        if (State(unit).volts == std::array<int, kAnalogPerUnit>{}) continue;  // what a clear leaves
        const std::uint8_t held = deviceInputs_[u];
        SendVoltages(unit);
        if (deviceInputs_[u] != held) SendInputs(unit, held);
    }
}

void DevicePanel::SendInputs(Unit unit, std::uint8_t bits) {
    deviceInputs_[static_cast<int>(unit)] = bits;
    link_.SendInputs(unit, bits);
}

void DevicePanel::SendVoltages(Unit unit) {
    const auto& volts = State(unit).volts;
    std::uint8_t& held = deviceInputs_[static_cast<int>(unit)];
    held = InputsAfterValues(held, volts);
    link_.SendVoltages(unit, volts[0], volts[1]);
}

int DevicePanel::BusReach() const {
    for (int module = 3; module >= 1; --module) {
        if (units_[module].fitted) return module;
    }
    return 0;
}
