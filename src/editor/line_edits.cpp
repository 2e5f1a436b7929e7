/*
 * Shifts the cells and comments of all lines below the cursor's line by one, up for a deletion and
 * down for an insertion, so both arrays must move together. The public commands wrap this in the
 * simulation check, the undo step and the checked redraw.
 */
#include "editor/line_edits.h"

#include "core/ladder_program.h"
#include "editor/cell_cleanup.h"
#include "editor/editor_view.h"
#include "editor/undo_store.h"
#include "platform/user.h"
#include "shell/run_flags.h"
#include "shell/texts.h"

void RemoveLineAtCursor() {
    const int line = gintEditorCursor[1] / kCellsPerLine;
    if (line < 0 || line >= kLineCount) return;
    const auto cursor = gintEditorCursor;
    // ClearUnusedOperandData takes no argument, so the cursor visits each element of the line in
    // turn. This has to happen before the copy below overwrites those cells.
    for (const int column : {0, 3, 6, kCoilElementColumn}) {
        gintEditorCursor[0] = CellIndex(line, column);
        ClearUnusedOperandData();
    }
    gintEditorCursor = cursor;
    const auto first = gintLadderCells.begin() + CellIndex(line, 0);
    std::copy(first + kCellsPerLine, gintLadderCells.end(), first);
    std::fill(gintLadderCells.end() - kCellsPerLine, gintLadderCells.end(), kEmptyCell);
    std::copy(gstrLineComments.begin() + line + 1, gstrLineComments.end(), gstrLineComments.begin() + line);
    gstrLineComments.back().clear();
    // The first line has no line above it to join.
    for (const int column : kConnectionColumns) gintLadderCells[column] &= static_cast<Cell>(~Wire::Up);
}

void InsertLineAtCursor() {
    const int line = gintEditorCursor[1] / kCellsPerLine;
    if (line < 0 || line >= kLineCount) return;
    const auto first = gintLadderCells.begin() + CellIndex(line, 0);
    // The ranges overlap with the target further on, so copying runs from the end; a forward copy
    // would overwrite cells not yet moved.
    std::copy_backward(first, gintLadderCells.end() - kCellsPerLine, gintLadderCells.end());
    std::fill(first, first + kCellsPerLine, kEmptyCell);
    std::copy_backward(gstrLineComments.begin() + line, gstrLineComments.end() - 1, gstrLineComments.end());
    gstrLineComments[line].clear();
}

void DeleteLadderLine() {
    if (gblnSimRunning) return;
    RecordUndo();
    RemoveLineAtCursor();
    RefreshLadderView(Check::Yes);
}

void InsertLadderLine() {
    if (gblnSimRunning) return;
    // Asking before RecordUndo means that a refusal leaves no undo step.
    if (!IsLineEmpty(kLineCount - 1) && !AskYesNo(GetText(Text::AskRemoveLastLine))) return;
    RecordUndo();
    InsertLineAtCursor();
    RefreshLadderView(Check::Yes);
}
