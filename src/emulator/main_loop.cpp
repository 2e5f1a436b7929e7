// Power-up and the main-loop step that the host runs every 50 ms before the display step.
#include "emulator/blocks.h"
#include "emulator/display.h"
#include "emulator/hardware.h"
#include "emulator/ladder_editor.h"
#include "emulator/parameter_editor.h"
#include "emulator/scan.h"
#include "emulator/screens.h"

namespace devemu {

namespace {

void ReadModbusSettings() {
    DeviceModbusSettings& modbus = gDevice.gbytModbusSettings;
    ReadBlock(kModbusBlock);
    const uint16_t id = modbus.slaveId.Get();
    if (id == 0 || id > kHighestSlaveId) {
        modbus.slaveId.Set(1);
        WriteBlock(kModbusBlock);
    }
}

void TakeNewKey(bool& haveKey, uint8_t& key) {
    DeviceState& d = gDevice;
    haveKey = false;
    if (d.gbytKeyState != kNewKey) return;
    key = d.gbytKeyCode;
    d.gbytKeyState = kHeldKey;
    d.gbytLastKey = key;
    haveKey = key < kKeys;
}

}  // namespace

void PowerUpDevice() {
    DeviceState& d = gDevice;
    ClearDeviceState();
    ClearRunState();
    InitBlockTable();
    if (!CheckElementTable()) ShowNotice(Notice::kElementTableError, 0);
    if (ReadBlock(kProgramBlock) != 0 || ReadBlock(kSettingsBlock) != 0) {
        d.gbytDeviceSettings.startFlags &= static_cast<uint8_t>(~(kStartInRun | 4));
    }
    ReadModbusSettings();
    if (d.gbytDeviceSettings.startFlags & kStartInRun) {
        EnterRunDisplay();
        d.currentScreen = kRunReset;
    } else {
        d.currentScreen = kMainMenu;
        DrawCurrentScreenText();
    }
    LoadRetentiveCounters();
    CompactLadder();
    CopyClock();
}

void RunMainStep() {
    DeviceState& d = gDevice;
    if (d.noticeSteps) {
        --d.noticeSteps;  // the firmware stands in its busy wait
        return;
    }
    CopyClock();
    if (d.currentScreen != kErrorTwelve && !d.gbytZKeyMode) BlinkCursor();
    bool haveKey = false;
    uint8_t key = 0;
    TakeNewKey(haveKey, key);
    d.gbytKeyTaken = 0;
    if (haveKey) {
        HandleMenuKey(CurrentKeyAction(key));
        HandleLadderKey(CurrentKeyAction(key));
        HandleParameterKey(CurrentKeyAction(key));
        HandleErrorListKey(CurrentKeyAction(key));
        if (d.gbytKeyTaken) DrawCurrentScreenText();
    }
    if (d.gbytZKeyMode) {
        d.gbytScreenType = kZKeyType;
        d.currentScreen = kZKeyScreen;
        d.parameters.shownBlock = 1;
        d.parameters.fieldIndex = 0;
    }
    RunParameterDuties();
    if (IsRunning() || IsPaused()) RunScan();
    const ScreenRecord& screen = CurrentScreen();
    if (screen.itemKinds[0] == kActionItem) RunScreenAction(screen.itemTargets[0]);
    d.gbytFirstStep = 0;
}

}  // namespace devemu
