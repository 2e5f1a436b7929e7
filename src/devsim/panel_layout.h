// Where everything of the device panel stands, in design pixels (15 twips a pixel): the four units side by side,
// a row of input switches above each, wired down to its terminals, its analog controls beside the switches and its
// output lamps below. The window multiplies these by one zoom factor, so the layout never changes.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

#include "devsim/devemu_library.h"

inline constexpr QSize kPanelSize{1017, 737};
inline constexpr QSize kUnitSize{243, 308};

namespace panel_layout {

// Left edges of the units and of their switch and lamp rows.
inline constexpr std::array<int, kUnitCount> kUnitLeft{6, 258, 512, 766};
inline constexpr std::array<int, kUnitCount> kSwitchLeft{53, 305, 559, 813};
inline constexpr std::array<int, kUnitCount> kLampLeft{40, 292, 546, 800};
inline constexpr int kUnitTop = 244;
inline constexpr int kSwitchTop = 130;
inline constexpr QSize kSwitchSize{19, 43};
inline constexpr double kSwitchPitch = 19.33;
inline constexpr int kLampTop = 582;
inline constexpr int kLampSize = 34;
inline constexpr int kLampPitch = 52;
inline constexpr int kLiveRail = 92;      // red, feeds the switches
inline constexpr int kNeutralRail = 76;   // black, back to the supply
inline constexpr int kLampNeutral = 650;  // black, under the lamps
inline constexpr std::array<int, 2> kBusRows{kUnitTop + 150, kUnitTop + 162};
// Input 7's control stands under the switch row, input 8's above it.
inline constexpr std::array<int, 2> kVoltTop{184, 104};
inline constexpr int kVoltLeft = 157;  // from the switch row's left edge
inline constexpr QSize kVoltLabelSize{30, 17};
inline constexpr QSize kVoltSpinSize{16, 17};

inline int Index(Unit unit) {
    return static_cast<int>(unit);
}

inline QRect UnitArea(Unit unit) {
    return {QPoint(kUnitLeft[Index(unit)], kUnitTop), kUnitSize};
}

inline QRect SwitchArea(Unit unit, int input) {
    return {QPoint(kSwitchLeft[Index(unit)] + static_cast<int>(input * kSwitchPitch), kSwitchTop), kSwitchSize};
}

inline QRect LampArea(Unit unit, int output) {
    return {kLampLeft[Index(unit)] + output * kLampPitch, kLampTop, kLampSize, kLampSize};
}

inline QRect VoltLabelArea(Unit unit, int channel) {
    return {QPoint(kSwitchLeft[Index(unit)] + kVoltLeft, kVoltTop[channel]), kVoltLabelSize};
}

inline QRect VoltSpinArea(Unit unit, int channel) {
    return {QPoint(VoltLabelArea(unit, channel).right() + 2, kVoltTop[channel]), kVoltSpinSize};
}

// Terminals and LEDs within a unit's picture.
inline int InputTerminalX(int input) {
    return static_cast<int>(56.5 + 19.3 * input);
}
inline int OutputTerminalX(int output) {
    return 51 + 52 * output;
}
inline constexpr int kTopTerminalY = 16;
inline constexpr int kBottomTerminalY = kUnitSize.height() - 16;
inline constexpr std::array<int, 2> kSupplyTerminalX{12, 30};  // L or +, then N or -
inline constexpr int kModuleNeutralX = 20;
inline constexpr int kInputLedY = 100;
inline constexpr int kOutputLedY = kUnitSize.height() - 58;

inline constexpr QRect kMainsSwitch{975, 20, 40, 40};    // chkSupply
inline constexpr QRect kOutputSwitch{975, 640, 40, 40};  // Check1

}  // namespace panel_layout
