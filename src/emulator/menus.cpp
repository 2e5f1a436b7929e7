// The menu keys: previous and next item, entering an item (with the password diversion) and going back.
#include <algorithm>

#include "emulator/display.h"
#include "emulator/hardware.h"
#include "emulator/parameter_editor.h"
#include "emulator/scan.h"
#include "emulator/screens.h"

namespace devemu {

namespace {

void TakeKey() {
    gDevice.gbytKeyTaken = 255;
}

constexpr int kNoticeSteps = 20;  // one second of 50 ms steps

bool PasswordSet() {
    return gDevice.gbytDeviceSettings.passwordFlag != 0;
}

}  // namespace

void DrawCurrentScreenText() {
    const ScreenRecord& screen = CurrentScreen();
    if (screen.text) WriteScreenText(screen.text);
}

void ShowNotice(const uint8_t* text, uint32_t wait) {
    WriteScreenText(text);
    WaitMillis(wait);
    // The wait returns at once on the PC; the display keeps the notice for a second while the firmware waits.
    HoldNotice(kNoticeSteps);
}

void GoToScreen(uint8_t screen) {
    gDevice.currentScreen = screen;
    gDevice.previousScreen = screen;
}

void EnterParameterType(uint8_t type, uint8_t returnScreen) {
    DeviceState& d = gDevice;
    if (type == kPasswordSetType) {
        type = PasswordSet() ? kPasswordSetType : kPasswordNoneType;
        d.gintPasswordEntry = 0;
    }
    d.gbytScreenType = type;
    d.returnScreen = returnScreen;
    d.parameters.screenFlags = 0;
    d.currentScreen = kParameterHost;
}

void HandleMenuKey(uint8_t action) {
    DeviceState& d = gDevice;
    if (d.gbytKeyTaken) return;
    const int items = CurrentScreen().ItemCount();
    switch (action) {
        case kMenuBack: LeaveScreen(); break;
        case kMenuPrevious:
            d.gbytItem = static_cast<uint8_t>(d.gbytItem == 0 || d.gbytItem >= items ? items - 1 : d.gbytItem - 1);
            d.gbytPasswordFailures = 0;
            break;
        case kMenuNext:
            d.gbytItem = static_cast<uint8_t>(d.gbytItem + 1 >= items ? 0 : d.gbytItem + 1);
            d.gbytPasswordFailures = 0;
            break;
        case kMenuEnter: EnterMenuItem(); break;
        default: return;
    }
    if (items <= 0) d.gbytItem = 0;
    TakeKey();
}

void EnterMenuItem() {
    DeviceState& d = gDevice;
    if (d.parameters.lockNotice) return;
    const uint8_t q = d.currentScreen;
    d.returnScreen = kNoScreen;
    d.pendingScreen = kNoScreen;
    d.parameters.entryKind = d.previousScreen == kParameterBrowser ? kEntryFromBrowser : kEntryOther;
    uint8_t enterScreen = q;
    uint8_t item = d.gbytItem < 4 ? d.gbytItem : 0;
    const ScreenRecord& screen = ScreenOf(q);
    if (screen.itemKinds[item] == kSubmenu) {
        const uint8_t r = screen.itemTargets[item];
        if (r >= kScreens) return;
        d.gbytItem = 0;
        d.gbytColumn = 0;
        if (ScreenOf(r).IsProtected() && PasswordSet() && q != kParameterExitMenu) {
            if (r == kParameterBrowser) {
                ComputeBlockUse();
                if (d.gbytNoBlocksUsed && !IsRunning()) {
                    ShowNotice(Notice::kSpecialFunctionsNotUsed, 200000);
                    return;
                }
            }
            d.pendingScreen = r;
            enterScreen = kUtilitiesMenu;
            item = 1;  // the password screen
        } else {
            GoToScreen(r);
            if (r != kStatusItem) return;
            enterScreen = kStatusItem;
            item = 0;
        }
    }
    const ScreenRecord& entered = ScreenOf(enterScreen);
    if (entered.itemKinds[item] == kParameterItem && entered.itemTargets[item] < kScreenTypes) {
        EnterParameterType(entered.itemTargets[item], enterScreen == kStatusItem ? entered.parent : q);
    }
    d.previousScreen = d.currentScreen;
}

void LeaveScreen() {
    DeviceState& d = gDevice;
    if (IsPaused()) return;
    if (d.previousScreen < kScreens) d.currentScreen = d.previousScreen;
    const uint8_t left = d.currentScreen;
    const uint8_t parent = ScreenOf(left).parent;
    if (parent < kScreens) d.currentScreen = parent;
    const ScreenRecord& screen = CurrentScreen();
    d.gbytItem = static_cast<uint8_t>(std::max(0, screen.ItemLeadingTo(left)));
    d.gbytColumn = 0;
    if (screen.itemKinds[d.gbytItem] == kParameterItem && screen.itemTargets[d.gbytItem] < kScreenTypes) {
        EnterParameterType(screen.itemTargets[d.gbytItem], screen.parent);
    }
    d.previousScreen = d.currentScreen;
}

}  // namespace devemu
