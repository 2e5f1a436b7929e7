// Browsing the used blocks, the I/O status screen's keys with the soft text messages, and the Z-key mode.
#include "emulator/device_state.h"
#include "emulator/display.h"
#include "emulator/parameter_editor.h"
#include "emulator/parameter_fields.h"
#include "emulator/parameter_screens.h"
#include "emulator/scan.h"
#include "emulator/screens.h"

namespace devemu {

namespace {

// The block kinds in their browsing order.
constexpr std::array<uint8_t, 5> kBlockKinds{kRowT, kRowC, kRowTimeSwitch, kRowA, kRowP};
constexpr uint8_t kBrowseSeconds = 10;
constexpr uint8_t kLockNoticeSeconds = 2;
constexpr uint8_t kMessageSeconds = 10;
// The three cells after the mark hold the item's kind, its block number counted from 0, and the
// field, as OpenItemBlock reads them.
constexpr uint8_t kItemMark = 96;
constexpr uint8_t kTimerItem = 1, kCounterItem = 2;

DeviceState& D() {
    return gDevice;
}

// Block numbers count from 1 here and in shownBlock, while the flags are indexed from 0.
bool IsUsed(uint8_t row, int number) {
    return BlockFlags(kElementTable[row].screenType, number - 1) & BlockFlag::kUsed;
}

int KindPosition(uint8_t row) {
    for (size_t k = 0; k < kBlockKinds.size(); ++k) {
        if (kBlockKinds[k] == row) return static_cast<int>(k);
    }
    return 0;
}

// Searches the kind in a circle, starting with the block at from itself. With 16 blocks, from 15
// it tries 15, 16, 1 and on to 14; backwards from 2 it tries 2, 1, 16 and down to 3. A start out
// of range becomes the first block, or the last when going backwards. The shown block, its kind
// and the screen type change only when a used block is found.
bool FindInKind(uint8_t row, int from, bool backwards = false) {
    const int count = kElementTable[row].count;
    if (from < 1 || from > count) from = backwards ? count : 1;
    for (int k = 0; k < count; ++k) {
        const int number = backwards ? (from - 1 - k + count) % count + 1 : (from - 1 + k) % count + 1;
        if (IsUsed(row, number)) {
            ParameterState& p = D().parameters;
            p.blockKindRow = row;
            p.shownBlock = static_cast<uint8_t>(number);
            D().gbytScreenType = kElementTable[row].screenType;
            return true;
        }
    }
    return false;
}

// Message items in row order: the cells where an embedded value begins.
int ItemCells(std::array<uint8_t, kMessageBytes>& cells) {
    const DeviceState& d = D();
    if (d.messages.toShow >= kMessages) return 0;
    const auto& text = d.gbytDeviceProgram.messages[d.messages.toShow];
    int count = 0;
    for (int i = 0; i < kMessageBytes; ++i) {
        if (text[i] == kItemMark) cells[count++] = static_cast<uint8_t>(i);
    }
    return count;
}

// HandleStatusKey moves the position between 0 and activeCount, and at 0 no message is shown.
bool MessageShown() {
    const MessageState& m = D().messages;
    return IsRunning() && m.activeCount && m.position && m.toShow != kNoMessage;
}

// The item row and column together name a cell, and row 3 means that no item is chosen. With items
// at cells 5 and 20, right goes from none to 5, then 20, then none again; left from none starts at
// 20.
void MoveBetweenItems(bool right) {
    DeviceState& d = D();
    std::array<uint8_t, kMessageBytes> cells{};
    const int count = ItemCells(cells);
    const int at = d.gbytItem * kScreenColumns + d.gbytColumn;
    int chosen = -1;
    if (right) {
        for (int k = 0; k < count && chosen < 0; ++k) {
            // Row 3 needs its own test, because its cell number lies behind the rows of the items
            // and nothing would compare as greater.
            if (cells[k] > at || d.gbytItem == 3) chosen = cells[k];
        }
    } else {
        for (int k = count - 1; k >= 0 && chosen < 0; --k) {
            if (d.gbytItem == 3 ? true : cells[k] < at) chosen = cells[k];
        }
    }
    d.gbytItem = static_cast<uint8_t>(chosen < 0 ? 3 : chosen / kScreenColumns);
    d.gbytColumn = static_cast<uint8_t>(chosen < 0 ? 0 : chosen % kScreenColumns);
    d.gbytSecondsCountdown = kMessageSeconds;
}

void EnterZKeyMode() {
    DeviceState& d = D();
    d.gbytZKeyMode = 1;
    d.gbytZKeyHold = 10;
    d.previousScreen = d.currentScreen;
    d.parameters.screenFlags = 0;  // the Z-key screen sets itself up
}

// ALT on a message item for a timer or counter preset opens that block in RUN.
bool OpenItemBlock() {
    DeviceState& d = D();
    if (!MessageShown() || d.gbytItem >= 3) return false;
    const int at = d.gbytItem * kScreenColumns + d.gbytColumn;
    const auto& text = d.gbytDeviceProgram.messages[d.messages.toShow];
    // The bound covers the mark and the three cells after it, so the reads below stay inside the
    // message.
    if (at + 3 >= kMessageBytes || text[at] != kItemMark) return false;
    const uint8_t kind = text[at + 1], number = text[at + 2], field = text[at + 3];
    const bool timerPreset = kind == kTimerItem && (field == 0 || field == 2) && number < kTimers;
    const bool counterPreset = kind == kCounterItem && field != 1 && number < kCounters;
    // An item without an adjustable preset still uses up the key, so ALT on it does not start the
    // Z-key mode.
    if (!timerPreset && !counterPreset) return true;
    ParameterState& p = d.parameters;
    // The position and the kBrowsingFromMessage flag record that the block was opened from a
    // message; RunParameterDuties uses the flag to close the screen when the browse time is over.
    p.returnPosition = d.messages.position;
    p.blockKindRow = timerPreset ? kRowT : kRowC;
    p.shownBlock = static_cast<uint8_t>(number + 1);
    if (timerPreset) d.timerRuns[number].presetShown = field == 2 ? 1 : 0;
    p.browseFlags |= kBrowsingFromMessage;
    GoToScreen(kRunMenu);
    d.gbytItem = 2;  // PAR RUN
    EnterMenuItem();
    return true;
}

}  // namespace

bool NextUsedBlock(BlockSearch search, bool backwards) {
    ParameterState& p = D().parameters;
    // Clearing the lowest bit maps an odd row to the even one before it, 5 to 4 for example; a row
    // outside the block kinds falls back to timers.
    uint8_t row = p.blockKindRow & static_cast<uint8_t>(~1);
    if (row < kRowT || row > kRowP) row = kRowT;
    if (search == BlockSearch::WithinKind) return FindInKind(row, p.shownBlock, backwards);
    // The present kind is searched forwards even when backwards is set; the direction then decides
    // only the order of the kinds.
    if (FindInKind(row, search == BlockSearch::FromKind ? 1 : p.shownBlock)) return true;
    const int kinds = static_cast<int>(kBlockKinds.size());
    const int first = KindPosition(row);
    for (int k = 1; k <= kinds; ++k) {
        // From position 1 of the five kinds, backwards visits 0, 4, 3, 2 and 1; adding kinds keeps
        // the remainder from going negative. Each kind is entered at its first used block.
        const int next = backwards ? (first - k + kinds) % kinds : (first + k) % kinds;
        if (FindInKind(kBlockKinds[next], 1)) return true;
    }
    return false;
}

void BrowseBlocks(uint8_t kindRow, uint8_t type, uint8_t number) {
    DeviceState& d = D();
    ParameterState& p = d.parameters;
    // The use flags are computed anew first, because the program may have changed since they were
    // last set.
    ComputeBlockUse();
    if (d.gbytNoBlocksUsed) {
        if (!IsRunning()) ShowNotice(Notice::kSpecialFunctionsNotUsed, 400001);
        GoToScreen(IsRunning() ? kRunMenu : kMainMenu);
        DrawCurrentScreenText();
        return;
    }
    // The caller must pass a row, type and number that belong together; they are taken over
    // unchecked.
    p.blockKindRow = kindRow;
    d.gbytScreenType = type;
    p.shownBlock = number;
    p.screenFlags = ScreenFlag::kBrowsing;
    p.fieldIndex = 0;
    p.browseCountdown = kBrowseSeconds;
    d.currentScreen = kProtectedHost;
    d.returnScreen = IsRunning() ? uint8_t{kRunMenu} : kNoScreen;
}

// Only starts the notice; RunParameterDuties keeps it on the screen and ends it when the count
// reaches zero.
void StartLockNotice() {
    ParameterState& p = D().parameters;
    p.lockNotice = 1;
    p.lockNoticeCount = kLockNoticeSeconds;
    WriteScreenText(Notice::kParameterLocked);
}

void RunParameterDuties() {
    DeviceState& d = D();
    ParameterState& p = d.parameters;
    if ((p.browseFlags & kBrowsingFromMessage) && p.browseCountdown == 0 && d.currentScreen == kProtectedHost &&
        !p.lockNotice) {
        LeaveParameterScreen();
    }
    if (!p.lockNotice) return;
    if (p.lockNoticeCount != 0) {
        WriteScreenText(Notice::kParameterLocked);
        return;
    }
    p.lockNotice = 0;
    LeaveParameterScreen();
}

void HandleStatusKey(uint8_t key) {
    DeviceState& d = D();
    MessageState& m = d.messages;
    switch (key) {
        case kKeyUp:
        case kKeyDown:
            if (key == kKeyUp && m.position < m.activeCount) ++m.position;
            if (key == kKeyDown && m.position > 0) --m.position;
            d.gbytSecondsCountdown = kMessageSeconds;
            m.recount = 1;
            // The chosen cell belonged to the message shown before, so the choice is dropped with
            // every move up or down.
            d.gbytItem = 3;
            d.gbytColumn = 0;
            break;
        case kKeyRight:
        case kKeyLeft:
            if (MessageShown()) MoveBetweenItems(key == kKeyRight);
            break;
        case kKeyAlt:
            if (!IsRunning()) {
                d.gbytZKeyMode = 0;
            } else if (!OpenItemBlock()) {
                EnterZKeyMode();
            }
            break;
        default: break;  // OK among them: in RUN only the password screens react to it
    }
}

// Outside RUN only the mode and hold are cleared. In RUN the remembered ladder view is opened
// again; from elsewhere the run menu is entered and left at once, so LeaveScreen picks the screen
// that follows it.
void LeaveZKeyMode() {
    DeviceState& d = D();
    const uint8_t remembered = d.previousScreen;
    d.gbytZKeyMode = 0;
    d.gbytZKeyHold = 0;
    if (!IsRunning()) return;
    if (remembered == kLadderRunView) {
        GoToScreen(kLadderRunView);
        return;
    }
    GoToScreen(kRunMenu);
    LeaveScreen();
}

}  // namespace devemu
