// RUN, STOP and PAUSE, and the run display that the I/O status screen shows.
#include "emulator/blocks.h"
#include "emulator/display.h"
#include "emulator/hardware.h"
#include "emulator/ladder_editor.h"
#include "emulator/scan.h"
#include "emulator/screens.h"

namespace devemu {

void StopRunning() {
    gDevice.gbytModeFlags &= static_cast<uint8_t>(~(ModeFlag::kRun | ModeFlag::kRunCleared));
}

void SyncRunFlags() {
    DeviceState& d = gDevice;
    // When run, its mirror and pause are all off there is nothing to carry over; otherwise the
    // mode flags replace the run flags as a whole.
    const bool allOff = !(d.gbytModeFlags & ModeFlag::kRun) && !(d.gbytRunFlags & RunFlag::kRunMirror) &&
                        !(d.gbytRunFlags & RunFlag::kPause);
    if (!allOff) d.gbytRunFlags = d.gbytModeFlags;
}

void StartRun() {
    DeviceState& d = gDevice;
    if (IsRunning() || d.gbytCheckBusy) return;
    // The flag is set before the check so that IsRunning makes a clean result skip the notice and
    // the exit menu; on errors the check withdraws it.
    d.gbytModeFlags |= ModeFlag::kRun;
    SyncRunFlags();
    CheckAndShowErrors();
}

void ClearRunState() {
    DeviceState& d = gDevice;
    d.stateTable.fill(StateBit::kIdle);
    d.coilUse.fill(CoilUse::kIdle);
    d.gbytOutputBytes.fill(0);
    d.gintAnalogValues.fill(0);
}

void EnterRunDisplay() {
    DeviceState& d = gDevice;
    ClearLadderView();
    ClearRunState();
    ClearTimerRuns();
    ClearCounterValues();
    ReadBlock(kProgramBlock);
    d.gbytCheckBusy = 0;
    d.gbytScreenType = kStatusType;
    d.returnScreen = kRunMenu;
    d.parameters.screenFlags = 0;
    d.gbytItem = 0;
    d.gbytColumn = 0;
    d.currentScreen = kParameterHost;
}

void PauseRun() {
    DeviceState& d = gDevice;
    StopRunning();
    SyncRunFlags();
    GoToScreen(kRunStartMenu);
    d.pendingScreen = kRunStartMenu;
    // Has to follow SyncRunFlags, which overwrites the run flags and would wipe the pause bit.
    d.gbytRunFlags |= RunFlag::kPause;
    DrawCurrentScreenText();
}

void StopRun() {
    StopRunning();
    SyncRunFlags();
    EnterRunDisplay();
    // EnterRunDisplay leaves the parameter host as the current screen, so the main menu is
    // selected after it.
    GoToScreen(kMainMenu);
    gDevice.pendingScreen = kMainMenu;
    DrawCurrentScreenText();
}

}  // namespace devemu
