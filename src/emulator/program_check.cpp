// Compaction of the ladder, the device's program check with its error list, and the marking of used blocks.
#include <algorithm>
#include <cstring>

#include "emulator/device_state.h"
#include "emulator/device_text.h"
#include "emulator/display.h"
#include "emulator/hardware.h"
#include "emulator/parameter_editor.h"
#include "emulator/scan.h"
#include "emulator/screens.h"

namespace devemu {

namespace {

// Cells of a line.
constexpr std::array<int, 3> kConnectionCells{2, 5, 8};
// A line holds three contacts as element and number in cells 0-1, 3-4 and 6-7, a connection after
// each of them, then the coil as function, element and number in cells 9 to 11.
constexpr int kCoilFunctionCell = 9;
constexpr int kCoilElementCell = 10;

// Connection bits above the 128 of an empty cell.
constexpr uint8_t kFromLeft = 1, kUp = 2, kToRight = 4, kDown = 8;

uint8_t LadderCell(int line, int cell) {
    return ReadLadderByte(line * kLineCells + cell);
}

// These are 128 plus exactly one direction bit, a wire that enters the cell and leads nowhere.
bool IsSingleWire(uint8_t cell) {
    return cell == 129 || cell == 130 || cell == 132 || cell == 136;
}

// Records a finding; true when the list is full.
bool Record(uint8_t code, int line) {
    DeviceState& d = gDevice;
    // The entry is stored before the count is tested, so a caller must stop once this returns
    // true; another call would write at index kMaxErrors.
    d.errors[d.errorCount] = {code, static_cast<uint16_t>(line)};
    return ++d.errorCount >= kMaxErrors;
}

void MarkUsed(uint8_t& flags) {
    flags |= BlockFlag::kUsed;
    gDevice.gbytNoBlocksUsed = 0;
}

void MarkBlockCell(uint8_t element, uint8_t number, uint8_t coilFunction, bool isContact) {
    DeviceProgramImage& program = gDevice.gbytDeviceProgram;
    const int index = number - 1;
    // Clearing bit 0 puts an open contact and its closed twin, the next odd row, on the same case.
    switch (element & ~1) {
        case kRowT:
            if (coilFunction == 0 && index >= 0 && index < kTimers) MarkUsed(program.timers[index].flags);
            break;
        case kRowC:
            if (coilFunction == 0 && index >= 0 && index < kCounters) MarkUsed(program.counters[index].flags);
            break;
        case kRowP: {
            if (!isContact || index < 0 || index >= kCompareCounters) break;
            CompareRecord& compare = program.compares[index];
            MarkUsed(compare.flags);
            // A counter that is merely read by a compare still counts as used, which IsRetained
            // demands before its value is saved. Counter numbers start at 1, so firstCounter 3
            // marks counters[2].
            if (compare.firstCounter >= 1 && compare.firstCounter <= kCounters) {
                MarkUsed(program.counters[compare.firstCounter - 1].flags);
            }
            // With kConstant set the second operand is the constant, so secondCounter must not
            // mark anything.
            if (!(compare.flags & BlockFlag::kConstant) && compare.secondCounter >= 1 &&
                compare.secondCounter <= kCounters) {
                MarkUsed(program.counters[compare.secondCounter - 1].flags);
            }
            break;
        }
        case kRowTimeSwitch:
            if (isContact && index >= 0 && index < kTimeSwitches) MarkUsed(program.timeSwitches[index].flags);
            break;
        case kRowA:
            if (isContact && index >= 0 && index < kAnalogFunctions) MarkUsed(program.analogs[index].flags);
            break;
        default: break;
    }
}

}  // namespace

bool IsEmptyLine(int line) {
    for (int cell = 0; cell < kLineCells; ++cell) {
        if (LadderCell(line, cell) != kEmptyCell) return false;
    }
    return true;
}

void CompactLadder() {
    auto& ladder = gDevice.gbytDeviceProgram.ladder;
    int used = 0;
    for (int line = 0; line < kLadderLines; ++line) {
        if (IsEmptyLine(line)) continue;
        // A line already in place is skipped because memcpy must not get overlapping ranges;
        // otherwise source and target are at least one whole line apart.
        if (line != used) {
            std::memcpy(&ladder[used * kLineCells], &ladder[line * kLineCells], kLineCells);
        }
        ++used;
    }
    // Blanks the tail, where the moved lines would otherwise remain as second copies.
    std::fill(ladder.begin() + used * kLineCells, ladder.end(), kEmptyCell);
    gDevice.gintUsedLines = static_cast<uint16_t>(used);
}

int CheckDeviceProgram() {
    DeviceState& d = gDevice;
    // Compaction comes first, so recorded line numbers refer to the compacted ladder and no blank
    // line can stand inside a group.
    CompactLadder();
    d.errorCount = 0;
    // The check goes column by column, so findings are ordered by connection first and line
    // second, and one line can appear more than once.
    for (int connection : kConnectionCells) {
        bool missingLeft = false;
        bool missingRight = false;
        for (int line = 0; line < d.gintUsedLines; ++line) {
            const uint8_t c = LadderCell(line, connection);
            uint8_t noted = 0;
            // A blank connection is a fault when something stands beside it: for connection 2 the
            // cells looked at are 1 and 4, for connection 8 they are 7 and 10.
            if (c == kEmptyCell) {
                const uint8_t after = LadderCell(line, connection == 8 ? kCoilElementCell : connection + 2);
                if (LadderCell(line, connection - 1) != kEmptyCell || after != kEmptyCell) {
                    if (Record(kBadConnection, line)) return 1;
                }
                continue;
            }
            if (IsSingleWire(c)) noted = kBadConnection;
            // A cell without a wire up starts a group that still lacks both sides. Cells 137
            // (left, down) and 134 (up, right) form a complete group: the first supplies the left
            // side, the second the right, and nothing is missing where the wire down ends.
            if (!(c & kUp)) missingLeft = missingRight = true;
            if (c & kFromLeft) missingLeft = false;
            if (c & kToRight) missingRight = false;
            // An open group replaces a single-wire finding in the same cell: 129 has a left side
            // but no right, so it is recorded as kOpenGroup.
            if (!(c & kDown) && (missingLeft || missingRight)) noted = kOpenGroup;
            if (noted && Record(noted, line)) return 1;
        }
    }
    if (d.gintUsedLines == 0) {
        d.errors[d.errorCount].code = kEmptyProgram;
        if (++d.errorCount >= kMaxErrors) return 1;
    }
    if (d.errorCount) return 1;
    // The coil bits are rebuilt from the ladder, but the armed bit is the edge memory of
    // ApplyRelayRule and has to survive the rebuild.
    for (uint8_t& use : d.coilUse) use &= CoilUse::kArmed;
    for (int line = 0; line < kLadderLines; ++line) {
        const uint8_t function = LadderCell(line, kCoilFunctionCell);
        const int index = StateIndex(LadderCell(line, kCoilElementCell), LadderCell(line, kCoilElementCell + 1));
        // Functions 0 to 3 become bits 1, 2, 4 and 8, the direct, pulse, set and reset bits of the
        // relay rule. Coils on several lines that drive one element are combined.
        if (index != kNoState && function < 4) d.coilUse[index] |= static_cast<uint8_t>(1 << function);
    }
    ComputeBlockUse();
    return 0;
}

void ComputeBlockUse() {
    DeviceState& d = gDevice;
    DeviceProgramImage& program = d.gbytDeviceProgram;
    // Starts at 1; the first MarkUsed below drops it to 0.
    d.gbytNoBlocksUsed = 1;
    auto clearUsed = [](auto& records) {
        // Just the used bit goes; the lock, retentive, constant and operator bits in the same byte
        // belong to the program.
        for (auto& record : records) record.flags &= static_cast<uint8_t>(~BlockFlag::kUsed);
    };
    clearUsed(program.timers);
    clearUsed(program.counters);
    clearUsed(program.timeSwitches);
    clearUsed(program.analogs);
    clearUsed(program.compares);
    for (int line = 0; line < kLadderLines; ++line) {
        const uint8_t function = LadderCell(line, kCoilFunctionCell);
        for (int cell : {0, 3, 6, kCoilElementCell}) {
            const uint8_t element = LadderCell(line, cell);
            if (!IsRealElement(element)) continue;
            MarkBlockCell(element, LadderCell(line, cell + 1), function, cell != kCoilElementCell);
        }
    }
}

void CheckAndShowErrors() {
    DeviceState& d = gDevice;
    if (d.gbytCheckBusy) return;
    // With errors this stays set until kErrorBack clears it, and StartRun refuses to start
    // meanwhile. After a clean check in RUN it is also left set here, and EnterRunDisplay clears
    // it.
    d.gbytCheckBusy = 1;
    ClearScreenText();
    if (CheckDeviceProgram()) {
        for (int j = 0; j < d.errorCount; ++j) {
            const ErrorEntry& error = d.errors[j];
            // The zeros are placeholders for the two numbers written below; code 3 at line index
            // 11 shows 03 and 012.
            const uint8_t row[kScreenColumns] = {'E', 'r', Glyphs::kHorizontalLine, '0', '0', '/',
                                                 'L', 'n', Glyphs::kHorizontalLine, '0', '0', '0'};
            SetCells(j, 0, row, kScreenColumns);
            WriteNumber(j, 3, error.code, 2);
            WriteNumber(j, 9, error.line + 1u, 3);
        }
        const uint16_t line = std::min<uint16_t>(d.errors[0].line, kLadderLines - 1);
        d.topLine = d.editedLine = line;
        d.editorOpen = 1;
        d.gbytItem = 0;
        d.gbytColumn = 0;
        // StartRun sets the run flag before it calls the check, so a program with errors has to
        // lose it again here.
        StopRunning();
        d.currentScreen = kErrorList;
    } else if (!IsRunning()) {
        ShowNotice(Notice::kNoError, 1000);
        GoToScreen(kEditExitMenu);
        DrawCurrentScreenText();
        d.gbytCheckBusy = 0;
    }
}

void HandleErrorListKey(uint8_t action) {
    DeviceState& d = gDevice;
    if (d.gbytKeyTaken) return;
    // Counting at least one entry keeps the wrap at item 0 even when the list is empty. With three
    // findings, previous goes from 0 to 2 and next from 2 to 0.
    const int count = std::max<int>(d.errorCount, 1);
    switch (action) {
        case kErrorBack: {
            // The line is fetched before gbytItem is reset, since the item selects the finding to
            // jump to.
            const uint16_t line = std::min<uint16_t>(d.errors[d.gbytItem % kMaxErrors].line, kLadderLines - 1);
            GoToScreen(kLadderEditor);
            d.topLine = d.editedLine = line;
            d.gbytCheckBusy = 0;
            d.gbytItem = 0;
            break;
        }
        case kErrorPrevious: d.gbytItem = static_cast<uint8_t>(d.gbytItem == 0 ? count - 1 : d.gbytItem - 1); break;
        case kErrorNext: d.gbytItem = static_cast<uint8_t>(d.gbytItem + 1 >= count ? 0 : d.gbytItem + 1); break;
        default: return;
    }
    d.gbytKeyTaken = 255;
}

// Verifies that the element rows tile the state table without gap or overlap. Both rows of an open
// and closed pair must share one range, and each pair must begin where the pair before it ends:
// after a start of 0 and a count of 16, the next start has to be 16.
bool CheckElementTable() {
    if (kElementTable[0].firstState != 0 || kElementTable[1].firstState != 0 ||
        kElementTable[0].count != kElementTable[1].count) {
        return false;
    }
    for (int row = 2; row + 1 < kRowX; row += 2) {
        const ElementKind& open = kElementTable[row];
        const ElementKind& closed = kElementTable[row + 1];
        const ElementKind& before = kElementTable[row - 2];
        if (open.firstState != before.firstState + before.count) return false;
        if (open.firstState != closed.firstState || open.count != closed.count) return false;
    }
    const ElementKind& x = kElementTable[kRowX];
    return x.firstState == kElementTable[kRowW].firstState + kElementTable[kRowW].count && x.firstState < kStateEntries;
}

}  // namespace devemu
