// The firmware's frame: the 39 screen records that the keys walk through, the main-loop step, power-up, the menu
// keys, RUN, STOP and PAUSE, the password prompt and the actions that menu items start.
#pragma once

#include <array>
#include <cstdint>

#include "emulator/device_state.h"

namespace devemu {

// Screens by their place in the table.
enum Screen : uint8_t {
    kMainMenu = 0,
    kProgramMenu = 1,
    kRunStartMenu = 2,
    kParameterBrowser = 3,
    kParameterExitMenu = 4,
    kSettingsExitMenu = 5,
    kSettingsHost = 6,
    kProtectedHost = 7,
    kModbusScreen = 8,
    kZKeyScreen = 9,
    kParameterHost = 10,
    kRunMenu = 11,
    kPauseScreen = 12,
    kStopScreen = 13,
    kRunReset = 14,
    kStatusItem = 15,
    kUtilitiesMenu = 16,
    kEditExitMenu = 17,
    kLadderEditor = 18,
    kLadderRunView = 19,
    kResumeEditing = 20,
    kSaveAndExit = 21,
    kExitScreen = 22,
    kSaveSettings = 23,
    kDiscardSettings = 24,
    kErrorList = 25,
    kDeleteScreen = 26,
    kDeleteAll = 27,
    kPcToDevice = 28,
    kDeviceToPc = 29,
    kDeviceToCard = 30,
    kCardToDevice = 31,
    kDeleteCard = 32,
    kDeleteConfirm = 33,
    kDeleteAllConfirm = 34,
    kTransferMenu = 35,
    kOperationFailed = 36,
    kErrorTwelve = 37,
    kMasterMode = 38,
};
inline constexpr int kScreens = 39;

enum ItemKind : uint8_t { kNoItem = 0, kSubmenu = 1, kActionItem = 2, kParameterItem = 3 };

// What a key does on a screen.
enum KeyAction : uint8_t {
    kNoAction = 0,
    kMenuBack = 1,
    kMenuPrevious = 2,
    kMenuEnter = 6,
    kMenuNext = 7,
    kLadderKeys = 8,      // 8 + key number
    kParameterKeys = 16,  // 16 + key number
    kUnhandledKey = 25,
    kErrorBack = 32,
    kErrorPrevious = 33,
    kErrorNext = 34,
};

enum ScreenAction : uint8_t {
    kStartRunAction = 0,
    kRunResetAction = 1,
    kLadderEditorAction = 2,
    kParameterScreenAction = 3,
    kSaveParametersAction = 4,
    kSaveSettingsAction = 5,
    kDiscardSettingsAction = 6,
    kDiscardParametersAction = 7,
    kProgramCheckAction = 8,
    kDeleteProgramAction = 9,
    kResumeEditorAction = 10,
    kCardToDeviceAction = 14,
    kDeviceToCardAction = 15,
    kPauseAction = 16,
    kStopAction = 17,
    kBrowseBlocksAction = 18,
    kModbusAction = 19,
    kDeleteCardAction = 20,
    kDeleteAllAction = 21,
};

// Parameter-screen types.
enum ScreenType : uint8_t {
    kNoType = 0,
    kTimerType = 1,
    kCounterType = 2,
    kTimeSwitchType = 3,
    kAnalogType = 4,
    kCompareType = 5,
    kCompareShortType = 6,
    kClockType = 7,
    kExtensionType = 8,
    kBacklightType = 9,
    kPasswordSetType = 10,
    kPasswordNoneType = 11,
    kModbusType = 12,
    kStatusType = 13,
    kZKeyType = 14,
};
inline constexpr int kScreenTypes = 15;

inline constexpr uint8_t kProtected = 0x80;

struct ScreenRecord {
    uint8_t itemsAndProtection;  // low nibble item count, bit 7 password-protected
    uint8_t parent;              // kNoScreen for none
    const uint8_t* text;         // null for none
    std::array<uint8_t, 4> itemKinds;
    std::array<uint8_t, 4> itemTargets;  // submenu screen, action number or screen type
    std::array<uint8_t, kKeys> keys;     // `KeyAction` for each key number

    int ItemCount() const { return itemsAndProtection & 0x0F; }
    bool IsProtected() const { return (itemsAndProtection & kProtected) != 0; }
    // The item that opens a screen as its submenu, -1 for none.
    int ItemLeadingTo(uint8_t screen) const {
        for (int i = 0; i < ItemCount() && i < 4; ++i) {
            if (itemKinds[i] == kSubmenu && itemTargets[i] == screen) return i;
        }
        return -1;
    }
};

extern const std::array<ScreenRecord, kScreens> kScreenTable;

// The record of a screen number; a number out of range gives the main menu.
const ScreenRecord& ScreenOf(uint8_t screen);
inline const ScreenRecord& CurrentScreen() {
    return ScreenOf(gDevice.currentScreen);
}
// The key action of the current screen for a key number, kNoAction for a number out of range.
uint8_t CurrentKeyAction(uint8_t key);

// Background texts of the parameter-screen types.
const uint8_t* ScreenTypeText(uint8_t type);

// Messages that the firmware shows.
namespace Notice {
extern const uint8_t* const kSpecialFunctionsNotUsed;
extern const uint8_t* const kInvalidPassword;
extern const uint8_t* const kPasswordEnabled;
extern const uint8_t* const kPasswordDisabled;
extern const uint8_t* const kSavingData;
extern const uint8_t* const kInitialising;
extern const uint8_t* const kLineOverflow;
extern const uint8_t* const kParameterLocked;
extern const uint8_t* const kNoError;
extern const uint8_t* const kElementTableError;
}  // namespace Notice

// Shows a text and, as the device does, waits for it to stand (the wait returns at once on the PC).
void ShowNotice(const uint8_t* text, uint32_t wait);
void DrawCurrentScreenText();

// Power-up and the main loop.
void PowerUpDevice();
void RunMainStep();

// Menus.
void HandleMenuKey(uint8_t action);
void EnterMenuItem();
void LeaveScreen();
void GoToScreen(uint8_t screen);
void RunScreenAction(uint8_t action);

// RUN, STOP and PAUSE.
void StartRun();
void PauseRun();
void StopRun();
void EnterRunDisplay();
void ClearRunState();
void SyncRunFlags();
void StopRunning();  // RUN off: bits 0 and 2 of the mode flags

// The password screen's OK.
void HandlePasswordOk();
void ResetSettings();
void DeleteProgram();

// Selects a parameter screen as a menu item does: the type (password chosen by the settings), its return screen.
void EnterParameterType(uint8_t type, uint8_t returnScreen);

}  // namespace devemu
