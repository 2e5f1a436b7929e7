/*
 * Acts on the single open program, which lives in global tables: empties or resets it, works out
 * which blocks the ladder uses, rewrites older cell codes, and copies the state out and back.
 * Clearing and resetting share the same table and comment helpers, and both send their event last,
 * so a slot that runs at once sees the finished state. The used marks do not follow the cells by
 * themselves: UpdateBlockUsage has to run after cells change. Snapshots carry the program but send
 * no event, so a caller that restores one must announce it if windows are to follow.
 */
#include "core/ladder_program.h"

#include "core/program_events.h"
#include "core/run_state.h"
#include "platform/failure.h"

namespace {

void ClearBlockTables() {
    for (auto& row : gbytTimeSwitchParams) row.fill(0);
    for (auto& row : gbytTimerParams) row.fill(0);
    for (auto& row : gbytCounterParams) row.fill(0);
    // A new analog function compares V1 with the reference value 128.
    for (auto& row : gbytAnalogParams) {
        // The fill stops before Spare, so that byte keeps its old value.
        std::fill(row.begin(), row.begin() + AnalogField::Spare, 0);
        row[AnalogField::ReferenceLow] = 128;
        // 8 << 4 = 128: the high nibble names the reference as second operand, and the zero low
        // bits leave the first input at index 0.
        row[AnalogField::Operands] = kReferenceOperand << 4;
    }
    // The operator nibble 8 lies outside the list; the dialog shows it as the first operator.
    for (auto& row : gbytCompareParams) {
        row.fill(0);
        row[CompareField::Flags] = 128;
    }
    for (auto& message : gbytSoftMessageText) message.fill(0);
}

void ClearComments() {
    // Blanks the strings but keeps each list's length, which CommentOf checks its index against.
    for (auto& comments : gstrElementComments) std::ranges::fill(comments, std::string());
    gstrLineComments.fill({});
    gstrFooter.fill({});
}

void MarkUsed(Byte& flags) {
    flags |= BlockFlag::Used;
}

// The block of a contact or coil operand, when it lies in the table.
template <typename Table>
Byte* FlagsOf(Table& table, int index) {
    // The index comes from a cell and may be negative or too large; null makes MarkBlock do
    // nothing.
    if (index < 0 || index >= std::ssize(table)) return nullptr;
    return &table[index][0];
}

void MarkBlock(auto& table, int index) {
    if (Byte* flags = FlagsOf(table, index)) MarkUsed(*flags);
}

void MarkContactBlocks(Cell element, int index) {
    if (IsKind(element, ElementKind::A)) {
        MarkBlock(gbytAnalogParams, index);
    } else if (IsKind(element, ElementKind::C)) {
        MarkBlock(gbytCounterParams, index);
    } else if (IsKind(element, ElementKind::P)) {
        // This row is read before any MarkBlock call could check the index, so the range test has
        // to come first.
        if (index < 0 || index >= kCompareCount) return;
        auto& compare = gbytCompareParams[index];
        MarkUsed(compare[CompareField::Flags]);
        // A compare counter also uses the counters it compares. With Counters = 0x52, index 2 is
        // marked here and index 5 below, unless the comparison is with the constant. A nibble is
        // at most 15, so it fits the 16 counters.
        MarkBlock(gbytCounterParams, compare[CompareField::Counters] & 0x0F);
        if ((compare[CompareField::Flags] & BlockFlag::WithConstant) == 0) {
            MarkBlock(gbytCounterParams, compare[CompareField::Counters] >> 4);
        }
    } else if (IsKind(element, ElementKind::T)) {
        MarkBlock(gbytTimerParams, index);
    } else if (IsKind(element, ElementKind::TimeSwitch)) {
        MarkBlock(gbytTimeSwitchParams, index);
    } else if (element == OpenCode(ElementKind::X)) {
        // Messages have no flags byte, so their use is kept in a separate array.
        if (index >= 0 && index < kMessageCount) gbytSoftMessageUsed[index] = 1;
    }
}

}  // namespace

// Returns a reference into the list, so callers such as ReadComments store through it. An index
// outside the kind's list throws and never grows it.
std::string& CommentOf(ElementKind kind, int index) {
    auto& comments = gstrElementComments[static_cast<int>(kind)];
    if (index < 0 || index >= std::ssize(comments)) throw Failure("Subscript out of range");
    return comments[index];
}

// A model outside 0-3 is neither AC nor DC, so a false here does not imply IsDcModel.
bool IsAcModel() {
    return gintPlcModel == 0 || gintPlcModel == 2;
}

bool IsDcModel() {
    return gintPlcModel == 1 || gintPlcModel == 3;
}

bool IsModuleFitted(int module) {
    return module >= 0 && module < std::ssize(gintExtModules) && gintExtModules[module] != 0;
}

void ClearLadderData() {
    gintLadderCells.fill(kEmptyCell);
    ClearBlockTables();
    // Run values and message marks are zeroed here too, while ResetLadderProgram sets only what a
    // program file holds.
    gsngCounterValue.fill(0);
    gsngCounterPreset.fill(0);
    gbytSoftMessageUsed.fill(0);
    ClearComments();
    emit TheProgramEvents().ProgramCleared();
}

void ResetLadderProgram() {
    gintPlcModel = kDcModel;
    gintExtModules.fill(0);
    gstrProgramTitle = kUntitledTitle;
    gstrProgramPath.clear();
    gintLadderCells.fill(kEmptyCell);
    ClearBlockTables();
    ClearComments();
    emit TheProgramEvents().ModelShown();
}

// Operands outside their kind's range mark nothing; the checker names them.
void UpdateBlockUsage() {
    // Drops bit 0 alone, so Locked, WithConstant and a compare operator in the high nibble
    // survive. This must come before the passes below, which only ever set the bit.
    const auto clearUsed = [](auto& table) {
        for (auto& row : table) row[0] &= ~BlockFlag::Used;
    };
    clearUsed(gbytTimerParams);
    clearUsed(gbytCounterParams);
    clearUsed(gbytAnalogParams);
    clearUsed(gbytCompareParams);
    clearUsed(gbytTimeSwitchParams);
    gbytSoftMessageUsed.fill(0);

    for (int line = 0; line < kLineCount; ++line) {
        for (const int column : kContactColumns) {
            const Cell element = gintLadderCells[CellIndex(line, column)];
            // A contact's operand stands in the cell just right of it.
            MarkContactBlocks(element, OperandIndex(gintLadderCells[CellIndex(line, column + 1)]));
        }
    }
    for (int line = 0; line < kLineCount; ++line) {
        const Cell function = gintLadderCells[CellIndex(line, kCoilFunctionColumn)];
        const Cell element = gintLadderCells[CellIndex(line, kCoilElementColumn)];
        const int index = OperandIndex(gintLadderCells[CellIndex(line, kCoilOperandColumn)]);
        // Coils mark less than contacts do: a counter needs the Count function and a timer
        // Trigger, so a Reset coil alone leaves its block unused. A message coil counts with any
        // function.
        if (function == Code(CoilFunction::Count) && element == OpenCode(ElementKind::C)) {
            MarkBlock(gbytCounterParams, index);
        } else if (function == Code(CoilFunction::Trigger) && element == OpenCode(ElementKind::T)) {
            MarkBlock(gbytTimerParams, index);
        }
        if (element == OpenCode(ElementKind::X) && index >= 0 && index < kMessageCount) {
            gbytSoftMessageUsed[index] = 1;
        }
    }
}

// Older files stored operand n as 48 + n. Operands 1-16 (49-64) may stand in any column, since their codes are no
// element's; 17-32 (65-80) share their codes with elements and are converted in the operand columns only.
void ConvertLegacyCells() {
    // Operand 1 goes from 49 to 210 and operand 32 from 80 to 241, while a 70 outside the operand
    // columns stays an element code. The results lie outside both source ranges, so a second run
    // changes nothing.
    for (int index = 0; index < kCellCount; ++index) {
        Cell& cell = gintLadderCells[index];
        const bool oldOperand =
            (cell >= 49 && cell <= 64) || (cell >= 65 && cell <= 80 && IsOperandColumn(index % kCellsPerLine));
        if (oldOperand) {
            cell = static_cast<Cell>(cell - 49 + 210);
        } else if (cell >= 10 && cell <= 24) {
            // Codes 10-24 move up by 160 in any column: 10 becomes 170 and 24 becomes 184.
            cell = static_cast<Cell>(cell - 10 + 170);
        }
    }
}

bool IsLineEmpty(int line) {
    for (int column = 0; column < kCellsPerLine; ++column) {
        if (gintLadderCells[CellIndex(line, column)] != kEmptyCell) return false;
    }
    return true;
}

int GetUsedLineCount() {
    for (int line = kLineCount - 1; line >= 0; --line) {
        if (!IsLineEmpty(line)) return line + 1;
    }
    return 0;
}

// The values are matched to ProgramSnapshot's members by position, so both orders must change
// together. The compiler would not notice a swap of compares with time switches, or of title with
// path, as each pair shares one type.
ProgramSnapshot TakeSnapshot() {
    return {gintLadderCells,      gbytTimerParams,     gbytCounterParams,   gbytCompareParams, gbytAnalogParams,
            gbytTimeSwitchParams, gbytSoftMessageText, gstrElementComments, gstrLineComments,  gstrFooter,
            gintPlcModel,         gintExtModules,      gstrProgramTitle,    gstrProgramPath};
}

void RestoreSnapshot(const ProgramSnapshot& snapshot) {
    gintLadderCells = snapshot.cells;
    gbytTimerParams = snapshot.timers;
    gbytCounterParams = snapshot.counters;
    gbytCompareParams = snapshot.compares;
    gbytAnalogParams = snapshot.analogs;
    gbytTimeSwitchParams = snapshot.timeSwitches;
    gbytSoftMessageText = snapshot.messages;
    gstrElementComments = snapshot.elementComments;
    gstrLineComments = snapshot.lineComments;
    gstrFooter = snapshot.footer;
    gintPlcModel = snapshot.model;
    gintExtModules = snapshot.modules;
    gstrProgramTitle = snapshot.title;
    gstrProgramPath = snapshot.path;
}
