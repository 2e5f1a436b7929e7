// The actions that action screens run: save or discard the program and the settings, delete, delete all, the
// run reset, and the memory-card operations, which fail as there is no card.
#include <cstring>

#include "emulator/blocks.h"
#include "emulator/display.h"
#include "emulator/hardware.h"
#include "emulator/ladder_editor.h"
#include "emulator/parameter_editor.h"
#include "emulator/scan.h"
#include "emulator/screens.h"

namespace devemu {

namespace {

constexpr uint8_t kParametersItem = 2;
constexpr uint8_t kExtensionItem = 2;
constexpr uint8_t kBacklightItem = 3;

void ReturnToMainMenu(uint8_t item) {
    GoToScreen(kMainMenu);
    gDevice.gbytItem = item;
    gDevice.gbytColumn = 0;
    DrawCurrentScreenText();
}

void ReturnToUtilities(uint8_t item) {
    GoToScreen(kUtilitiesMenu);
    gDevice.gbytItem = item;
    gDevice.gbytColumn = 0;
    DrawCurrentScreenText();
}

void SaveParametersAndExit() {
    DeviceState& d = gDevice;
    ShowNotice(Notice::kSavingData, 400001);
    CompactLadder();
    WriteBlock(kProgramBlock);
    SaveRetentiveCounters();
    ReturnToMainMenu(d.parameters.entryKind == kEntryFromBrowser ? kParametersItem : 0);
    d.editResumed = 0;
}

void DiscardParametersAndExit() {
    DeviceState& d = gDevice;
    d.editResumed = 0;
    ReadBlock(kProgramBlock);
    ReturnToMainMenu(d.parameters.entryKind == kEntryFromBrowser ? kParametersItem : 0);
}

void SaveSettingsAndExit() {
    switch (gDevice.gbytScreenType) {
        case kClockType:
            ApplyClockChanges();
            ShowNotice(Notice::kSavingData, 400001);
            ReturnToUtilities(0);
            break;
        case kExtensionType:
        case kBacklightType:
            WriteBlock(kSettingsBlock);
            ShowNotice(Notice::kSavingData, 400001);
            ReturnToUtilities(gDevice.gbytScreenType == kExtensionType ? kExtensionItem : kBacklightItem);
            break;
        default: break;
    }
}

void DiscardSettingsAndExit() {
    ReadBlock(kSettingsBlock);
    const uint8_t type = gDevice.gbytScreenType;
    ReturnToUtilities(type == kClockType ? 0 : type == kExtensionType ? kExtensionItem : kBacklightItem);
}

void DeleteProgramAndReturn() {
    DeleteProgram();
    if (gDevice.gbytPasswordFailures > 3) return;
    GoToScreen(kDeleteConfirm);
    WriteScreenText(ScreenOf(kProgramMenu).text);
    LeaveScreen();
}

void DeleteAll() {
    ShowNotice(Notice::kInitialising, 400001);
    DeleteProgram();
    ResetSettings();
    ReturnToMainMenu(0);
    LeaveScreen();
}

// PARAMETERS and PAR RUN start at counter C1; a message item starts at its own block.
void BrowseFromMenu() {
    const ParameterState& p = gDevice.parameters;
    if (p.browseFlags & kBrowsingFromMessage) {
        BrowseBlocks(p.blockKindRow, kElementTable[p.blockKindRow % kElementRows].screenType, p.shownBlock);
    } else {
        BrowseBlocks(kRowC, kCounterType, 1);
    }
}

void ShowOperationFailed() {
    GoToScreen(kOperationFailed);
    DrawCurrentScreenText();
}

}  // namespace

void DeleteProgram() {
    DeviceProgramImage& program = gDevice.gbytDeviceProgram;
    std::memset(&program, 0, sizeof program);
    program.ladder.fill(kEmptyCell);
    for (auto& message : program.messages) message.fill(kEmptyCell);
    WriteBlock(kProgramBlock);
    ResetRetentiveCounters();
    EnterRunDisplay();
}

void ResetSettings() {
    std::memset(&gDevice.gbytDeviceSettings, 0, sizeof gDevice.gbytDeviceSettings);
    WriteBlock(kSettingsBlock);
}

void RunScreenAction(uint8_t action) {
    switch (action) {
        case kRunResetAction: {
            const bool firstStep = gDevice.gbytFirstStep != 0;
            EnterRunDisplay();
            if (!firstStep) ResetRetentiveCounters();
            break;
        }
        case kLadderEditorAction: OpenLadderEditor(); break;
        case kParameterScreenAction: ShowParameterScreen(); break;
        case kSaveParametersAction: SaveParametersAndExit(); break;
        case kSaveSettingsAction: SaveSettingsAndExit(); break;
        case kDiscardSettingsAction: DiscardSettingsAndExit(); break;
        case kDiscardParametersAction: DiscardParametersAndExit(); break;
        case kProgramCheckAction: CheckAndShowErrors(); break;
        case kDeleteProgramAction: DeleteProgramAndReturn(); break;
        case kResumeEditorAction: ResumeLadderEditor(); break;
        case kCardToDeviceAction:
        case kDeviceToCardAction:
        case kDeleteCardAction: ShowOperationFailed(); break;
        case kPauseAction: PauseRun(); break;
        case kStopAction: StopRun(); break;
        case kBrowseBlocksAction: BrowseFromMenu(); break;
        case kModbusAction: OpenModbusScreen(); break;
        case kDeleteAllAction: DeleteAll(); break;
        default: break;  // 0 and 11-13 have nothing to do
    }
    gDevice.gbytFirstStep = 0;
}

}  // namespace devemu
