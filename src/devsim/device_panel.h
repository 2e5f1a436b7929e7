// What the panel beside the emulated relay holds: which units stand on the bench, the input switches and analog
// controls of each unit, and its output lamps. Every change the user makes goes to the library at once through a
// DeviceLink; the lamps follow the library's output bytes after each step. On the DC model inputs 7 and 8 of every
// unit are coupled to its two analog controls.
#pragma once

#include <array>
#include <cstdint>

#include "devsim/devemu_library.h"

inline constexpr int kUnitInputs = 8;
inline constexpr int kUnitOutputs = 4;
inline constexpr int kAnalogPerUnit = 2;  // inputs 7 and 8
inline constexpr int kAnalogMax = 1023;   // 10 V
inline constexpr int kFirstAnalogInput = 6;

// Where the panel's changes go: the library, or a recorder in tests.
class DeviceLink {
public:
    virtual ~DeviceLink() = default;
    virtual void SendInputs(Unit unit, std::uint8_t bits) = 0;
    virtual void SendVoltages(Unit unit, int value7, int value8) = 0;
    virtual std::uint8_t ReadOutputs(Unit unit) = 0;
};

// The library itself as the panel's link.
class LibraryLink final : public DeviceLink {
public:
    explicit LibraryLink(const DevemuLibrary& library) : library_(library) {}
    void SendInputs(Unit unit, std::uint8_t bits) override { library_.UpdateInputs(unit, bits); }
    void SendVoltages(Unit unit, int value7, int value8) override { library_.UpdateVoltage(unit, value7, value8); }
    std::uint8_t ReadOutputs(Unit unit) override { return library_.UpdateOutputs(unit); }

private:
    const DevemuLibrary& library_;
};

struct UnitState {
    bool fitted = false;
    std::uint8_t inputs = 0;                  // bit n: the switch of input n + 1 is on
    std::array<int, kAnalogPerUnit> volts{};  // the shown values of inputs 7 and 8, 0-1023
    std::uint8_t lamps = 0;                   // bit n: the lamp of output n + 1 is lit

    bool InputOn(int input) const { return (inputs >> input) & 1; }
    bool LampOn(int output) const { return (lamps >> output) & 1; }
};

class DevicePanel {
public:
    // Takes the model and the modules of the program; every switch off, every analog value 0, every lamp dark.
    DevicePanel(DeviceLink& link, std::int16_t plcModel, const std::array<std::int16_t, 3>& modules);

    const UnitState& State(Unit unit) const { return units_[static_cast<int>(unit)]; }
    // The DC model shows the analog controls and the DC pictures.
    bool ShowsAnalogControls() const { return model_ != 0; }

    // The user turned the switch: it goes to the library with the unit's whole input byte.
    void SetInput(Unit unit, int input, bool on);
    // The user set an analog control to the shown value (0-1023).
    void SetVolts(Unit unit, int channel, int value);

    // After a step: reads the four output bytes; true when a lamp changed, so only then is anything repainted.
    bool ShowOutputStates();

    // The relay clears its analog values when it stops or resets its run, and reads 0 until it is sent new ones.
    // After a step that may have done so, this sends every shown value again and puts back inputs 7 and 8 where
    // the values would switch them, so the relay holds just what it held before.
    void SendShownValuesAgain();

    // How far the expansion bus reaches: 0 no module, 1 to A, 2 to B, 3 to C.
    int BusReach() const;

private:
    UnitState& Mutable(Unit unit) { return units_[static_cast<int>(unit)]; }
    bool Couples() const { return model_ == 1; }
    void SendInputs(Unit unit, std::uint8_t bits);
    void SendVoltages(Unit unit);

    DeviceLink& link_;
    std::int16_t model_;
    std::array<UnitState, kUnitCount> units_{};
    // Each unit's input byte as the library holds it: the last byte sent, with inputs 7 and 8 switched by the
    // values sent since.
    std::array<std::uint8_t, kUnitCount> deviceInputs_{};
};
