// The device screen during a simulation: the relay's display of 3 rows of 12 characters showing, after each scan, the
// soft text message of highest priority (or the one the user stepped to) with its live values, or else a default
// screen of the base unit's inputs, outputs, weekday and time. Its cells are plain values; the window paints them
// only when one changed.
#pragma once

#include <QString>

#include <array>

#include "core/ladder_program.h"
#include "core/message_items.h"

enum class CellBackground : Byte { LightGreen, Red };

struct ScreenCell {
    Byte code = kBlank;  // a code page character
    CellBackground background = CellBackground::LightGreen;

    bool operator==(const ScreenCell&) const = default;
};

inline constexpr int kZKeyCount = 4;

// Everything the window paints.
struct ScreenPicture {
    std::array<ScreenCell, kMessageLength> cells{};
    QString label;          // "Priority Message 1 of 2", "No message" or empty
    bool zKeyMode = false;  // the Z-key pictures cover the cells
    std::array<bool, kZKeyCount> zKeyPressed{};
};

// The number of active messages, and the 0-based message at a place of the priority order (1 the highest, X16
// before X1). A message is active while its own coil is on and its reset coil, if it has one, is off.
int CountActiveMessages();
int ActiveMessageAt(int place);

class DeviceScreen {
public:
    // The refresh after a scan. False when the simulation must end: an analog item reads a module that is not
    // fitted, and the user has been told. Nothing is drawn while the View menu's item is unchecked.
    bool Refresh(bool viewChecked);
    // Every cell a blank on light green, and no label.
    void Clear();

    // The place of the shown message among the active ones, as Z2 and Z4 move it.
    int Position() const { return position_; }
    void StepToHigherPriority();
    void StepToLowerPriority();

    void ShowZKeys(bool zKeyMode, const std::array<bool, kZKeyCount>& pressed);

    const ScreenPicture& Picture() const { return picture_; }
    // Whether the picture changed since the last call.
    bool TakeChanged();

    // For the item drawing: a cell of the display; positions outside it are ignored.
    void Show(int position, Byte code);
    void Show(int position, const QString& text);

private:
    void SetPosition(int position);
    void SetLabel(const QString& label);
    void SetBackground(int position, CellBackground background);
    void DrawMessage(int message);
    bool DrawRow(int message, int row);
    void ShowDefaultScreen();

    ScreenPicture picture_;
    bool changed_ = true;
    // The hidden scroll bar: 0 and a wide range until a refresh finds an active message.
    int position_ = 0;
    int lowest_ = 0;
    int highest_ = 32767;
};
