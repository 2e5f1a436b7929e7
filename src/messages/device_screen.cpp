#include "messages/device_screen.h"

#include <QLocale>

#include "blocks/preset_text.h"
#include "core/compiled_network.h"
#include "core/run_state.h"
#include "messages/message_scroll.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "shell/run_flags.h"

namespace {

bool IsActive(int message, std::span<const Entry> shows, std::span<const Entry> resets) {
    // A group that no line drives (kNotDriven) reads as off.
    const auto isOn = [](Entry group) { return group >= 0 && group < kLineCount && gintCoilState[group] == 1; };
    return isOn(shows[message]) && !isOn(resets[message]);
}

// Visits the active messages from the highest priority down, until the visit says stop.
template <typename Visit>
void ForEachActiveMessage(Visit visit) {
    const auto shows = CoilMapOf(ElementKind::X, CoilFunction::Direct);
    const auto resets = CoilMapOf(ElementKind::X, CoilFunction::Reset);
    if (!shows || !resets) return;
    for (int m = kMessageCount - 1; m >= 0; --m) {
        if (IsActive(m, *shows, *resets) && !visit(m)) return;
    }
}

}  // namespace

int CountActiveMessages() {
    int count = 0;
    ForEachActiveMessage([&count](int) {
        ++count;
        return true;
    });
    return count;
}

int ActiveMessageAt(int place) {
    int found = 0;
    int seen = 0;
    ForEachActiveMessage([&](int message) {
        if (++seen < place) return true;
        found = message;
        return false;
    });
    return found;
}

bool DeviceScreen::Refresh(bool viewChecked) {
    if (!viewChecked) return true;
    const int count = CountActiveMessages();
    if (count < 1) {
        ShowDefaultScreen();
        SetLabel("No message");
        return true;
    }
    lowest_ = 1;
    highest_ = count;
    int message = 0;
    if (position_ > count || position_ == 0 || gblnMsgScrollTimeout) {
        message = ActiveMessageAt(1);
        SetPosition(1);
    } else {
        message = ActiveMessageAt(position_);
    }
    SetLabel(QString("Priority Message %1 of %2").arg(position_).arg(count));
    for (int p = 0; p < kMessageLength; ++p) SetBackground(p, CellBackground::LightGreen);
    for (int row = 0; row < kMessageLength / kMessageRowLength; ++row) {
        if (!DrawRow(message, row)) return false;
    }
    return true;
}

void DeviceScreen::Clear() {
    for (int p = 0; p < kMessageLength; ++p) {
        Show(p, kBlank);
        SetBackground(p, CellBackground::LightGreen);
    }
    SetLabel({});
}

void DeviceScreen::StepToHigherPriority() {
    if (position_ > lowest_) SetPosition(position_ - 1);
}

void DeviceScreen::StepToLowerPriority() {
    if (position_ < highest_) SetPosition(position_ + 1);
}

// A new position blanks the display and gives the user another 10 s before the screen returns to the first message.
void DeviceScreen::SetPosition(int position) {
    if (position == position_) return;
    position_ = position;
    Clear();
    MessageScrollTimer().Stop();
    if (gblnSimRunning) {
        MessageScrollTimer().StartOnce(kMessageScrollTimeout);
        gblnMsgScrollTimeout = false;
    }
}

void DeviceScreen::ShowZKeys(bool zKeyMode, const std::array<bool, kZKeyCount>& pressed) {
    if (picture_.zKeyMode == zKeyMode && picture_.zKeyPressed == pressed) return;
    picture_.zKeyMode = zKeyMode;
    picture_.zKeyPressed = pressed;
    changed_ = true;
}

bool DeviceScreen::TakeChanged() {
    return std::exchange(changed_, false);
}

void DeviceScreen::Show(int position, Byte code) {
    if (position < 0 || position >= kMessageLength || picture_.cells[position].code == code) return;
    picture_.cells[position].code = code;
    changed_ = true;
}

void DeviceScreen::Show(int position, const QString& text) {
    for (int k = 0; k < text.size(); ++k) Show(position + k, static_cast<Byte>(text[k].unicode()));
}

void DeviceScreen::SetLabel(const QString& label) {
    if (picture_.label == label) return;
    picture_.label = label;
    changed_ = true;
}

void DeviceScreen::SetBackground(int position, CellBackground background) {
    if (picture_.cells[position].background == background) return;
    picture_.cells[position].background = background;
    changed_ = true;
}

// "I12345678" over the base unit's inputs, the weekday's first two letters, "Q1234" over its outputs and the time.
void DeviceScreen::ShowDefaultScreen() {
    const auto lit = [](bool on) { return on ? CellBackground::Red : CellBackground::LightGreen; };
    const int inputs = InfoOf(ElementKind::I).stateBase;
    const int outputs = InfoOf(ElementKind::Q).stateBase;
    Show(0, 'I');
    for (int n = 1; n <= 8; ++n) {
        Show(n, static_cast<Byte>('0' + n));
        SetBackground(n, lit(gintElementState[inputs + n - 1] == 1));
    }
    for (int p = 9; p < 22; ++p) Show(p, kBlank);
    const LocalTime now = CurrentLocalTime();
    const QString weekday = QLocale::system().dayName(now.weekday, QLocale::LongFormat).left(2).toUpper();
    const std::string letters = ToCodePage(weekday);
    for (int k = 0; k < 2; ++k) Show(22 + k, k < std::ssize(letters) ? static_cast<Byte>(letters[k]) : kBlank);
    Show(24, 'Q');
    for (int n = 1; n <= 4; ++n) {
        Show(24 + n, static_cast<Byte>('0' + n));
        SetBackground(24 + n, lit(gintElementState[outputs + n - 1] != 0));
    }
    Show(29, kBlank);
    Show(30, kBlank);
    Show(31, TwoDigits(now.hour) + ":" + TwoDigits(now.minute));
}
