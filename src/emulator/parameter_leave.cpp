// Leaving a parameter screen, and its OK: a block, setting or Modbus screen saved to the image file, the clock's
// changes applied, the password rules.
#include "emulator/device_state.h"
#include "emulator/display.h"
#include "emulator/hardware.h"
#include "emulator/parameter_editor.h"
#include "emulator/parameter_fields.h"
#include "emulator/parameter_screens.h"
#include "emulator/screens.h"
#include "emulator/value_entry.h"

namespace devemu {

namespace {

DeviceState& D() {
    return gDevice;
}

bool IsPasswordType(uint8_t type) {
    return type == kPasswordSetType || type == kPasswordNoneType;
}

}  // namespace

void OkOnParameterScreen() {
    DeviceState& d = D();
    const uint8_t type = d.gbytScreenType;
    if (IsPasswordType(type)) {
        HandlePasswordOk();
        return;
    }
    if (IsRunning()) return;
    ParameterState& p = d.parameters;
    if (IsBlockScreen(type)) {
        if (p.screenFlags & ScreenFlag::kBrowsing) {
            ShowNotice(Notice::kSavingData, 400001);
            WriteBlock(kProgramBlock);
            p.screenFlags = 0;
            GoToScreen(kMainMenu);
            d.gbytItem = 2;
            d.gbytColumn = 0;
            DrawCurrentScreenText();
            return;
        }
    } else if (type == kClockType) {
        ApplyClockChanges();
        p.entryKind = kEntrySaved;
        ShowNotice(Notice::kSavingData, 400001);
    } else if (type == kExtensionType || type == kBacklightType) {
        ShowNotice(Notice::kSavingData, 400001);
        WriteBlock(kSettingsBlock);
        p.entryKind = kEntrySaved;
    } else if (type == kModbusType) {
        ShowNotice(Notice::kSavingData, 400001);
        WriteBlock(kModbusBlock);
    }
    LeaveParameterScreen();
}

void LeaveParameterScreen() {
    DeviceState& d = D();
    ParameterState& p = d.parameters;
    const uint8_t type = d.gbytScreenType;
    if (IsPasswordType(type)) d.gbytPasswordFailures = 0;
    if (IsRunning()) d.gbytCheckBusy = 0;
    if (IsEnteringValue()) {
        CancelValueEntry();
        return;
    }
    const uint8_t host = d.currentScreen;
    uint8_t target = d.returnScreen < kScreens ? d.returnScreen : ScreenOf(host).parent;
    if (type == kModbusType) target = kProgramMenu;
    if (target >= kScreens) target = kMainMenu;
    uint8_t item = 0, column = 0;
    if (target == kLadderEditor || target == kLadderRunView) {
        item = p.savedEditorRow;
        column = p.savedEditorColumn;
    }
    const ScreenRecord& screen = ScreenOf(target);
    if (const int opener = screen.ItemLeadingTo(d.previousScreen); opener >= 0) item = static_cast<uint8_t>(opener);
    const bool browsing = p.screenFlags & ScreenFlag::kBrowsing;
    if (screen.itemKinds[0] == kParameterItem || (target == kMainMenu && !browsing)) {
        if (p.entryKind == kEntrySaved) {
            target = kUtilitiesMenu;
            item = type == kClockType ? 0 : type == kExtensionType ? 2 : 3;
        } else if (type == kClockType || type == kExtensionType || type == kBacklightType) {
            target = kSettingsExitMenu;
            item = 0;
        } else if (IsPasswordType(type)) {
            const bool fromUtilities = d.returnScreen == kUtilitiesMenu;
            target = fromUtilities ? kUtilitiesMenu : kMainMenu;
            item = fromUtilities ? 1 : 0;
        }
    }
    // The menu left to knows the screen it came from, except the exit menu of block browsing, whose SAVE & EXIT
    // still sees the browser.
    if (!(browsing && target == kParameterExitMenu)) d.previousScreen = target;
    p.entryKind = kEntryNone;
    p.screenFlags = 0;
    d.gbytEditState = 0;
    d.currentScreen = target;
    d.gbytItem = item;
    d.gbytColumn = column;
    if (target == kRunMenu && (p.browseFlags & kBrowsingFromMessage)) {
        p.browseFlags &= static_cast<uint8_t>(~kBrowsingFromMessage);
        d.previousScreen = kRunMenu;
        LeaveScreen();
    }
    MessageState& m = d.messages;
    m.position = p.returnPosition < m.activeCount ? p.returnPosition : m.activeCount;
    m.recount = 1;
    d.gbytSecondsCountdown = 0;
    DrawCurrentScreenText();
}

void OpenModbusScreen() {
    DeviceState& d = D();
    d.gbytScreenType = kModbusType;
    d.parameters.fieldIndex = 0;
    d.parameters.screenFlags = 0;
    d.returnScreen = kNoScreen;
    d.currentScreen = kProtectedHost;
}

void ApplyClockChanges() {
    DeviceClock& clock = D().clock;
    const bool dateChanged = clock.day != clock.setDay || clock.month != clock.setMonth || clock.year != clock.setYear;
    const bool timeChanged = clock.hour != clock.setHour || clock.minute != clock.setMinute;
    if (dateChanged) clock.setWeekday = ComputeWeekday(clock.setDay, clock.setMonth, clock.setYear);
    if (timeChanged) clock.setSecond = 0;
    if (dateChanged || timeChanged) SetRealTimeClock(dateChanged, timeChanged);
}

}  // namespace devemu
