// The password screen's OK: the right password opens the protected screen, a wrong one returns to the main menu
// (the fourth in a row offers DELETE ALL!), and from the utilities menu a password is set or removed.
#include "emulator/display.h"
#include "emulator/hardware.h"
#include "emulator/parameter_editor.h"
#include "emulator/screens.h"

namespace devemu {

namespace {

constexpr uint8_t kFailuresBeforeDeleteAll = 4;

void LeavePasswordScreen() {
    LeaveParameterScreen();
}

}  // namespace

void HandlePasswordOk() {
    DeviceState& d = gDevice;
    DeviceSettings& settings = d.gbytDeviceSettings;
    const uint16_t entry = d.gintPasswordEntry;
    if (entry == settings.password.Get() && d.pendingScreen < kScreens) {
        GoToScreen(d.pendingScreen);
        d.gintPasswordEntry = 0;
        d.gbytItem = 0;
        d.gbytColumn = 0;
        d.parameters.screenFlags &= static_cast<uint8_t>(~ScreenFlag::kSetUp);
        d.gbytPasswordFailures = 0;
        DrawCurrentScreenText();
        return;
    }
    if (!IsRunning() && entry != 0 && d.returnScreen != kUtilitiesMenu) {
        const uint8_t pending = d.pendingScreen;
        ShowNotice(Notice::kInvalidPassword, 600001);
        GoToScreen(kMainMenu);
        DrawCurrentScreenText();
        LeaveScreen();
        d.gbytItem = pending == kProgramMenu ? 0 : pending == kUtilitiesMenu ? 3 : 2;
        ++d.gbytPasswordFailures;
        if (d.gbytPasswordFailures >= kFailuresBeforeDeleteAll) {
            d.gbytPasswordFailures = 0;
            d.parameters.screenFlags = 0;
            d.gintPasswordEntry = 0;
            GoToScreen(kDeleteAllConfirm);
            d.gbytItem = 0;
            DrawCurrentScreenText();
        }
        return;
    }
    if (settings.passwordFlag == 0) {
        if (entry == 0) return;
        settings.passwordFlag = kPasswordOn;
        settings.password.Set(entry);
        d.gintPasswordEntry = 0;
        ShowNotice(Notice::kPasswordEnabled, 120000);
        WriteBlock(kSettingsBlock);
        LeavePasswordScreen();
    } else if (entry == settings.password.Get()) {
        settings.password.Set(0);
        settings.passwordFlag = 0;
        d.gintPasswordEntry = 0;
        ShowNotice(Notice::kPasswordDisabled, 120000);
        WriteBlock(kSettingsBlock);
        LeavePasswordScreen();
    }
}

}  // namespace devemu
