// What the editor brings into sight where the window is narrower or lower than the ladder: the selected cell after
// every move of the selection, the line comment or line number that Tab reaches, and the selected cell again when Tab
// comes back to the cells. Each comes wholly into sight, sideways as far as it takes and up and down by whole rows.
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

#include "editor/ui/editor_window.h"

void EditorWindow::BringCellIntoSight(VisibleCell cell) {
    if (cell.kind == CellKind::None) return;
    QRect area = grid_->CellRect(cell).translated(grid_->pos());
    // The first contact comes with its line number, which stands just left of it.
    if (cell.kind == CellKind::Contact && cell.slot % 3 == 0) area.setLeft(0);
    ShowColumns(area);
    ShowRow(RowOf(cell));
}

void EditorWindow::ShowColumns(QRect area) {
    QScrollBar* sideways = scroller_->horizontalScrollBar();
    const int width = scroller_->viewport()->width();
    int left = sideways->value();
    if (area.right() >= left + width) left = area.right() + 1 - width;
    // What is wider than the view shows from its left edge, where a comment's text begins.
    if (area.left() < left) left = area.left();
    sideways->setValue(left);
}

void EditorWindow::ShowSelectedCell() {
    // A selection that is not shown, as between its old cell and its new one, moves nothing; nor does it go after
    // the lines that the wheel or the lines' scroll bar moves past it.
    if (movingLines_ || (gintSelectedLine < 0 && (!gblnSelectionShown || !SlotOfCell(gintEditorCursor[0])))) return;
    if (gintSelKind == CellKind::None) {
        if (gintSelectedLine >= 0) ShowRow(gintSelectedLine);
        return;
    }
    BringCellIntoSight({gintSelKind, gintSelSlot});
}

void EditorWindow::ShowFocusedControl(QWidget* control) {
    if (control == grid_) {
        // Back on the cells, the selected cell is what the keys act on; one whose line is out of view stays there.
        const auto selected = SlotOfCell(gintEditorCursor[0]);
        if (gblnSelectionShown && selected) BringCellIntoSight(*selected);
        return;
    }
    ShowColumns(QRect(control->mapTo(ladderArea_, QPoint()), control->size()));
    const int middle = control->mapTo(ladderArea_, control->rect().center()).y();
    ShowRow(std::clamp((middle - kHeaderHeight) / kGridHeight, 0, kVisibleRows - 1));
}
