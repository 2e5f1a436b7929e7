/*
 * Translates between block kinds and ladder elements and looks up where the program uses a block.
 * Callers pass 0-based block numbers; the ladder searches compare against the operand code of the
 * 1-based number. IsNamedInLadder and HasCoil scan the ladder cells, while DrivenCoilState goes
 * through the coil map to the coil states.
 */
#include "blocks/block_kind.h"

#include "core/compiled_network.h"
#include "core/ladder_program.h"
#include "core/run_state.h"

// Returns a reference to the global, so assigning to the result changes the block shown.
int& CurrentBlock(BlockKind kind) {
    switch (kind) {
        case BlockKind::Timer: return gintCurTimer;
        case BlockKind::Counter: return gintCurCounter;
        case BlockKind::Compare: return gintCurCompare;
        case BlockKind::Analog: return gintCurAnalog;
        case BlockKind::TimeSwitch: return gintCurTimeSwitch;
    }
    return gintCurTimer;
}

std::optional<BlockKind> BlockKindOf(ElementKind element) {
    for (const BlockKindInfo& info : kBlockKinds) {
        if (info.element == element) return info.kind;
    }
    return std::nullopt;
}

bool IsNamedInLadder(BlockKind kind, int block) {
    const BlockKindInfo& info = InfoOf(kind);
    const Cell operand = OperandCode(block + 1);
    for (int line = 0; line < kLineCount; ++line) {
        for (const int column : kContactColumns) {
            const Cell element = gintLadderCells[CellIndex(line, column)];
            // A contact's operand stands in the cell to its right, so both cells have to match.
            if (IsKind(element, info.element) && gintLadderCells[CellIndex(line, column + 1)] == operand) return true;
        }
        if (info.hasCoil && gintLadderCells[CellIndex(line, kCoilElementColumn)] == OpenCode(info.element) &&
            gintLadderCells[CellIndex(line, kCoilOperandColumn)] == operand)
            return true;
    }
    return false;
}

bool HasCoil(ElementKind element, int block, CoilFunction function) {
    const Cell operand = OperandCode(block + 1);
    for (int line = 0; line < kLineCount; ++line) {
        if (gintLadderCells[CellIndex(line, kCoilElementColumn)] == OpenCode(element) &&
            gintLadderCells[CellIndex(line, kCoilOperandColumn)] == operand &&
            gintLadderCells[CellIndex(line, kCoilFunctionColumn)] == Code(function))
            return true;
    }
    return false;
}

std::optional<bool> DrivenCoilState(ElementKind element, CoilFunction function, int block) {
    const auto map = CoilMapOf(element, function);
    // The test of the map has to come first, because the size is read through it.
    if (!map || block < 0 || block >= std::ssize(*map)) return std::nullopt;
    const Entry group = (*map)[block];
    // An entry outside the lines means that no line drives the coil.
    if (group < 0 || group >= kLineCount) return std::nullopt;
    return gintCoilState[group] == 1;
}
