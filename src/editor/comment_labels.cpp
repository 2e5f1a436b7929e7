/*
 * Fills the comment labels of the visible lines by reading each contact and coil cell, turning its
 * operand into an element index and fetching that element's comment.
 */
#include "editor/comment_labels.h"

#include "core/element_kinds.h"
#include "core/ladder_program.h"
#include "editor/cell_edits.h"

namespace {

void LabelCell(std::string& label, int elementIndex, bool isCoil) {
    const Cell code = gintLadderCells[elementIndex];
    // Only a contact treats a link as empty; a coil cell is judged by IsCoilCode below.
    if (code == kEmptyCell || (!isCoil && code == kJoiningLink)) {
        label.clear();
        return;
    }
    const auto kind = KindOfCode(code);
    if (!kind || (isCoil && !IsCoilCode(code))) return;
    const auto index = OperandOf(gintLadderCells[elementIndex + 1], *kind);
    label = index ? CommentOf(*kind, *index) : std::string();
}

}  // namespace

void ShowLadderComments() {
    for (int row = 0; row < kVisibleRows; ++row) {
        for (int contact = 0; contact < 3; ++contact) {
            const int index = CellIndex(gintTopLine + row, kContactColumns[contact]);
            // Uses the view's slot numbering: the second contact of row 2 is label 7.
            LabelCell(gLadderCommentLabels.contacts[3 * row + contact], index, false);
        }
    }
    for (int row = 0; row < kVisibleRows; ++row) {
        LabelCell(gLadderCommentLabels.coils[row], CellIndex(gintTopLine + row, kCoilElementColumn), true);
    }
}
