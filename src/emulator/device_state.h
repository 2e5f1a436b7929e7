// The one record that holds all of the emulated device's RAM. Power-up clears it; every part of the firmware
// reads and writes its own fields of it, and nothing else holds device state.
#pragma once

#include <array>
#include <cstdint>

#include "emulator/element_table.h"
#include "emulator/program_image.h"

namespace devemu {

// The device's eight keys, numbered as the host passes them.
enum Key : uint8_t {
    kKeyRight = 0,  // Z3
    kKeyEsc = 1,
    kKeyUp = 2,  // Z4
    kKeyDel = 3,
    kKeyAlt = 4,
    kKeyLeft = 5,  // Z1
    kKeyOk = 6,
    kKeyDown = 7,  // Z2
};
inline constexpr int kKeys = 8;

enum KeyState : uint8_t { kNoKey = 0, kNewKey = 1, kHeldKey = 2 };

inline constexpr int kScreenRows = 4;
inline constexpr int kScreenColumns = 12;
inline constexpr int kScreenCells = kScreenRows * kScreenColumns;
inline constexpr uint16_t kBlankGlyph = 128;
inline constexpr int kIconBytes = 28;
inline constexpr int kModules = 4;  // base, A, B, C
inline constexpr int kAnalogChannels = 8;
inline constexpr uint8_t kNoScreen = 255;
inline constexpr int kMaxErrors = 4;
inline constexpr int kMaxFields = 21;

// Bits of `gbytModeFlags`.
namespace ModeFlag {
inline constexpr uint8_t kRun = 1;
inline constexpr uint8_t kBlockLocked = 2;
inline constexpr uint8_t kRunCleared = 4;  // cleared together with RUN
}  // namespace ModeFlag

// Bits of `gbytRunFlags`.
namespace RunFlag {
inline constexpr uint8_t kRunMirror = 1;
inline constexpr uint8_t kPause = 4;
}  // namespace RunFlag

// The device clock: the time of day, the date and the copies that the clock-setting screen edits.
struct DeviceClock {
    uint8_t hour, minute, second;
    uint8_t setHour, setMinute, setSecond;
    uint8_t day, month, year;  // year two digits
    uint8_t weekday;           // 1 Monday - 7 Sunday
    uint8_t setDay, setMonth, setYear, setWeekday;
};

// Bits of `TimerRun::flags`.
namespace TimerFlag {
inline constexpr uint8_t kEdge = 1;       // an edge of the trigger was seen
inline constexpr uint8_t kTriggerOn = 2;  // the trigger is on
inline constexpr uint8_t kReleased = 4;   // the trigger was released
inline constexpr uint8_t kLatch = 8;      // timing latch of modes 2, 7, 8, 9, 11, 12
}  // namespace TimerFlag

struct TimerRun {
    uint8_t presetShown;  // 1: the parameter screen edits preset 2 (modes 3-6)
    uint8_t phase;        // bit 0: the second preset is timing
    uint8_t flags;        // `TimerFlag`
    uint16_t elapsed;     // in the unit and packing of the preset being timed
    uint32_t start;       // `glngRunMillis` when timing began, in milliseconds
};

struct MessageState {
    uint8_t position;     // 1-based; 0 shows the inputs and outputs
    uint8_t activeCount;  // messages on
    uint8_t toShow;       // 0-15, kNoMessage for none
    uint8_t recount;
};
inline constexpr uint8_t kNoMessage = 255;

struct ErrorEntry {
    uint8_t code;
    uint16_t line;  // 0-based
};

// Error codes of the device's program check.
enum ErrorCode : uint8_t { kEmptyProgram = 50, kOpenGroup = 51, kBadConnection = 99 };

// Which RAM copy an image-file block belongs to.
enum class RamArea : uint8_t { Program, Settings, Modbus };

struct ImageBlock {
    uint16_t fileOffset;
    uint16_t length;
    RamArea area;
};

// Entries of the block table that the firmware uses.
enum BlockEntry : uint8_t { kProgramBlock = 0, kSettingsBlock = 1, kModbusBlock = 4 };
inline constexpr int kImageBlocks = 6;

// Bits of the parameter screen's flags.
namespace ScreenFlag {
inline constexpr uint8_t kSetUp = 0x0F;  // low nibble: 1 once set up
inline constexpr uint8_t kDrawn = 2;
inline constexpr uint8_t kBrowsing = 0x40;
inline constexpr uint8_t kStored = 0x80;
}  // namespace ScreenFlag

// How a parameter screen was entered.
enum EntryKind : uint8_t { kEntryNone = 0, kEntrySaved = 1, kEntryFromBrowser = 2, kEntryOther = 3 };

struct ParameterState {
    uint8_t blockKindRow;  // element row of the block kind shown
    uint8_t entryKind;     // `EntryKind`
    uint8_t shownBlock;    // 1-based
    uint8_t screenFlags;   // `ScreenFlag`
    uint8_t fieldIndex;
    uint8_t valueEntry;    // 255 while a value is entered
    uint32_t editedValue;  // choice kinds
    uint8_t entryDigits;   // digits of the field in entry
    uint8_t entryCell;     // cursor cell within the field
    std::array<uint8_t, 5> digits;
    std::array<uint8_t, 5> maxDigits;
    uint8_t browseFlags;  // bit 1 browsing began at a message
    std::array<uint8_t*, kMaxFields> targets;
    uint8_t boundType;    // the screen type the targets were bound for
    uint8_t steppedDown;  // the value in entry was last changed downwards
    uint8_t savedEditorRow, savedEditorColumn;
    uint8_t timeBaseShown;   // base of the preset timing, noted by the timer evaluation
    uint8_t timeBaseEdited;  // base of the preset the screen edits
    uint8_t browseCountdown;
    uint8_t returnPosition;
    uint8_t lockNotice, lockNoticeCount;
    uint8_t pendingRedraw;
};
inline constexpr uint8_t kBrowsingFromMessage = 2;

struct DeviceState {
    // Screens
    uint8_t currentScreen = 0;
    uint8_t returnScreen = kNoScreen;
    uint8_t previousScreen = kNoScreen;
    uint8_t pendingScreen = kNoScreen;
    uint8_t gbytFirstStep = 0;

    // The tick
    uint8_t gbytSecondFlag = 0, gbytTenthsCount = 0, gbytTickParity = 0, gbytBlinkCount = 0;
    uint32_t glngRunMillis = 0;

    // Keys
    uint8_t gbytKeyCode = 0, gbytKeyState = kNoKey, gbytKeyTaken = 0, gbytLastKey = 0;
    uint8_t gbytZKeyMode = 0, gbytZKeyHold = 0;

    // The display text, the cursor and the painter
    std::array<uint16_t, kScreenCells> gintScreenText{};
    uint8_t gbytCursorRow = 0, gbytCursorCol = 0;
    uint16_t gintBlinkPhase = 0, gintSavedCell = 0;
    uint8_t gbytPaintRow = 0, gbytPaintChar = 0, gbytPaintGlyphCol = 0, gbytPaintCol = 0, gbytPaintPage = 0;
    uint8_t gbytIconBytesLeft = 0;
    std::array<uint8_t, kIconBytes> gbytIconBuffer{};
    // A notice stands on the display for a while, as the device's busy wait keeps it there.
    std::array<uint16_t, kScreenCells> noticeText{};
    uint8_t noticeSteps = 0;

    // Menu cursor and the ladder editor
    uint8_t gbytItem = 0, gbytColumn = 0;
    uint16_t editedLine = 0, topLine = 0;
    uint8_t startColumn = 0, offeredRow = 0;
    uint16_t gintUsedLines = 0;
    uint8_t gbytEditState = 0;
    uint8_t editorOpen = 0, gbytCheckBusy = 0, editResumed = 0;

    // Parameter screens
    uint8_t gbytScreenType = 0, gbytModeFlags = 0;
    ParameterState parameters{};

    // Function blocks
    std::array<TimerRun, kTimers> timerRuns{};
    std::array<uint32_t, kCounters> glngCounterValues{};
    uint16_t gintClockNow = 0;  // hour x 256 + minute
    std::array<std::array<uint16_t, 2>, kAnalogFunctions> gintAnalogLive{};
    MessageState messages{};
    uint8_t gbytSecondsCountdown = 0;

    // The scan
    std::array<uint8_t, kLadderLines> groupResults{};
    std::array<uint8_t, kLadderLines> termResults{};
    std::array<uint8_t, kStateEntries> stateTable{};
    std::array<uint8_t, kStateEntries> coilUse{};
    uint8_t gbytNoBlocksUsed = 0;

    // The program check
    std::array<ErrorEntry, kMaxErrors> errors{};
    uint8_t errorCount = 0;

    // Inputs, outputs, clock and analog channels
    std::array<uint8_t, kModules> gbytInputBytes{};
    std::array<uint8_t, kModules> gbytOutputBytes{};
    uint8_t retWriteEnable = 0;
    DeviceClock clock{};
    std::array<uint16_t, kAnalogChannels> gintAnalogValues{};

    // The image file's blocks and their RAM copies
    std::array<ImageBlock, kImageBlocks> blockTable{};
    DeviceSettings gbytDeviceSettings{};
    DeviceProgramImage gbytDeviceProgram{};
    DeviceModbusSettings gbytModbusSettings{};

    // RUN, PAUSE and the password
    uint8_t gbytRunFlags = 0;
    uint16_t gintPasswordEntry = 0;
    uint8_t gbytPasswordFailures = 0;
};

extern DeviceState gDevice;

// State-table bits of an element.
namespace StateBit {
inline constexpr uint8_t kOn = 0x80;   // the normally-open contact is closed
inline constexpr uint8_t kOff = 0x40;  // the normally-closed contact is closed
inline constexpr uint8_t kIdle = 0x40;
}  // namespace StateBit

// Coil-use bits of an element.
namespace CoilUse {
inline constexpr uint8_t kArmed = 0x80;  // the edge detector saw the input off
inline constexpr uint8_t kIdle = 0x80;
}  // namespace CoilUse

inline bool IsRunning() {
    return (gDevice.gbytModeFlags & ModeFlag::kRun) != 0;
}
inline bool IsPaused() {
    return (gDevice.gbytRunFlags & RunFlag::kPause) != 0;
}
inline void SwitchOn(uint8_t& state) {
    state = static_cast<uint8_t>((state & 0x3F) | StateBit::kOn);
}
inline void SwitchOff(uint8_t& state) {
    state = static_cast<uint8_t>((state & 0x3F) | StateBit::kOff);
}
// Switches a state on or off as a condition says.
inline void SwitchTo(uint8_t& state, bool on) {
    if (on) {
        SwitchOn(state);
    } else {
        SwitchOff(state);
    }
}
inline void Toggle(uint8_t& state) {
    state ^= StateBit::kOn | StateBit::kOff;
}
inline bool IsOn(uint8_t state) {
    return (state & StateBit::kOn) != 0;
}

// Power-up's first step: all of the device RAM cleared.
void ClearDeviceState();

}  // namespace devemu
