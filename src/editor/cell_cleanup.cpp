/*
 * Resets an element's block data and comment when its last use is about to go.
 * ClearUnusedOperandData reads the element from the cell at the cursor, counts its uses over the
 * whole program and, if there is no other, has ClearBlock restore the starting values. It must run
 * while the element still stands in its cell: once the cell is emptied, neither kind nor operand
 * can be read from it.
 */
#include "editor/cell_cleanup.h"

#include "core/element_kinds.h"
#include "core/ladder_program.h"
#include "core/message_items.h"
#include "core/run_state.h"
#include "editor/cell_access.h"
#include "editor/editor_view.h"

namespace {

// What a new program holds in the analog functions' reference and operands, and in the compare counters' flags.
constexpr Byte kFreshBlockByte = 128;

// Kinds without a case here keep no data to reset, and a number outside a table throws through
// at().
void ClearBlock(ElementKind kind, int n) {
    switch (kind) {
        case ElementKind::T: gbytTimerParams.at(n).fill(0); break;
        case ElementKind::C:
            gbytCounterParams.at(n).fill(0);
            gsngCounterValue.at(n) = 0;
            gsngCounterPreset.at(n) = 0;
            break;
        case ElementKind::A: {
            auto& row = gbytAnalogParams.at(n);
            // Bytes from Spare on keep their values. The two fresh bytes must be written after the
            // fill, or it would zero them.
            std::fill(row.begin(), row.begin() + AnalogField::Spare, 0);
            row[AnalogField::ReferenceLow] = kFreshBlockByte;
            row[AnalogField::Operands] = kFreshBlockByte;
            break;
        }
        case ElementKind::TimeSwitch: gbytTimeSwitchParams.at(n).fill(0); break;
        case ElementKind::X:
            gbytSoftMessageText.at(n).fill(0);
            gbytSoftMessageUsed.at(n) = 0;
            break;
        case ElementKind::P:
            gbytCompareParams.at(n).fill(0);
            gbytCompareParams.at(n)[CompareField::Flags] = kFreshBlockByte;
            break;
        default: break;
    }
}

}  // namespace

bool IsNormallyOpenCode(Cell code) {
    const auto kind = KindOfCode(code);
    // False for a closed code and also for a cell that holds no element.
    return kind && code == OpenCode(*kind);
}

int CountElementUses(Cell openCode, Cell closedCode, Cell operand) {
    int uses = 0;
    for (int line = 0; line < kLineCount; ++line) {
        // An element takes two cells, its code and then its operand, and both must match: the same
        // operand under another kind does not count.
        for (const int column : {0, 3, 6, kCoilElementColumn}) {
            const Cell code = gintLadderCells[CellIndex(line, column)];
            if ((code == openCode || code == closedCode) && gintLadderCells[CellIndex(line, column + 1)] == operand) {
                ++uses;
            }
        }
    }
    return uses;
}

bool IsOperandUsedElsewhere(Cell openCode, Cell closedCode, Cell operand) {
    // The count includes the element's own cell: a lone contact gives 1 and is not used elsewhere,
    // a contact with its coil gives 2.
    return CountElementUses(openCode, closedCode, operand) > 1;
}

void BlankMessageText(Cell operand) {
    const int n = OperandIndex(operand);
    // An operand outside the message table is ignored.
    if (n >= 0 && n < kMessageCount) gbytSoftMessageText[n].fill(kBlank);
}

void ClearUnusedOperandData() {
    const int index = gintEditorCursor[0];
    // The operand lies one cell further, so a cursor on the last cell is turned away before CellAt
    // would throw.
    if (index < 0 || index + 1 >= kCellCount) return;
    const Cell code = CellAt(index);
    const auto kind = KindOfCode(code);
    if (!kind) return;
    const Cell operand = CellAt(index + 1);
    // Both codes are passed so that an open contact keeps the data alive for a closed one, and the
    // reverse.
    if (IsOperandUsedElsewhere(OpenCode(*kind), ClosedCode(*kind), operand)) return;
    const auto n = OperandOf(operand, *kind);
    if (!n) return;
    ClearBlock(*kind, *n);
    CommentOf(*kind, *n).clear();
}
