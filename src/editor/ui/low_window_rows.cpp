// The ladder on a window lower than its ten rows: the view moves up and down by whole rows, the column headers going
// out of sight with the first row, so that a row stands cut only at the foot of the ladder, where line 250 ends the
// view. The selection, the wheel, the page keys and Tab all move it so; where the ten rows fit, it never moves.
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

#include "editor/ui/editor_window.h"

namespace {

// How far the ladder stands scrolled up when its row `first` is the top one shown: the column headers go out of view
// with the first row, so that a row is never shown cut at the top.
int OffsetOfFirstRow(int first) {
    return first == 0 ? 0 : kHeaderHeight + kGridHeight * first;
}

// Where a row ends, counted from the top of the headers.
int FootOfRow(int row) {
    return kHeaderHeight + kGridHeight * (row + 1);
}

}  // namespace

bool EditorWindow::ScrollByWheel(const QWheelEvent& event) {
    if (event.angleDelta().y() == 0) return false;
    // Where the ladder is lower than its ten rows, the rows it hides are reached past the first and the last line.
    const int rows = event.angleDelta().y() < 0 ? 1 : -1;
    const bool pastTheEnd = rows > 0 ? gintTopLine >= kLastTopLine : HiddenRowsAbove() > 0;
    if (pastTheEnd) {
        ShowRowsFrom(HiddenRowsAbove() + rows);
    } else {
        const QScopedValueRollback moving(movingLines_, true);
        ScrollTo(gintTopLine + rows);
    }
    return true;
}

int EditorWindow::HiddenRowsAbove() const {
    const QScrollBar* offset = scroller_->verticalScrollBar();
    int first = 0;
    while (first < kVisibleRows && OffsetOfFirstRow(first + 1) <= offset->value()) ++first;
    // At the foot of the ladder the view may stand short of a whole row.
    if (offset->value() > OffsetOfFirstRow(first)) ++first;
    return first;
}

int EditorWindow::LastRowInSight() const {
    const int viewFoot = scroller_->verticalScrollBar()->value() + scroller_->viewport()->height();
    int last = kVisibleRows - 1;
    while (last > HiddenRowsAbove() && FootOfRow(last) > viewFoot) --last;
    return last;
}

void EditorWindow::ShowRowsFrom(int row) {
    QScrollBar* offset = scroller_->verticalScrollBar();
    offset->setValue(std::min(OffsetOfFirstRow(std::clamp(row, 0, kVisibleRows - 1)), offset->maximum()));
}

void EditorWindow::ShowRow(int row) {
    // The row moves into view by as few rows as it takes.
    const int viewHeight = scroller_->viewport()->height();
    int first = std::min(HiddenRowsAbove(), row);
    while (first < row && FootOfRow(row) - OffsetOfFirstRow(first) > viewHeight) ++first;
    ShowRowsFrom(first);
}

void EditorWindow::ShowSelectedRow() {
    // A selection that is not shown, as between its old cell and its new one, moves nothing.
    if (movingLines_ || (gintSelectedLine < 0 && (!gblnSelectionShown || !SlotOfCell(gintEditorCursor[0])))) return;
    const int row = gintSelKind == CellKind::None ? gintSelectedLine : RowOf({gintSelKind, gintSelSlot});
    if (row >= 0) ShowRow(row);
}

void EditorWindow::ShowSelectedCellSideways() {
    if (gintSelKind == CellKind::None) return;
    const QRect cell = grid_->CellRect({gintSelKind, gintSelSlot}).translated(grid_->pos());
    QScrollBar* sideways = scroller_->horizontalScrollBar();
    const int width = scroller_->viewport()->width();
    if (cell.right() >= sideways->value() + width) sideways->setValue(cell.right() + 1 - width);
    // Going left, the line numbers' width is shown before the cell, so that the first contacts come with their line
    // numbers. A cell wider than the view shows its left part, where its element stands.
    if (cell.left() < sideways->value()) sideways->setValue(std::max(0, cell.left() - grid_->x()));
}

void EditorWindow::ShowFocusedControl(QWidget* control) {
    // Sideways as far as the control needs, up and down by whole rows only.
    QScrollBar* offset = scroller_->verticalScrollBar();
    const int rowsAt = offset->value();
    scroller_->ensureWidgetVisible(control);
    offset->setValue(rowsAt);
    const int middle = control->mapTo(ladderArea_, control->rect().center()).y();
    ShowRow(std::clamp((middle - kHeaderHeight) / kGridHeight, 0, kVisibleRows - 1));
}

bool EditorWindow::PageByRowsInSight(NavigationKey key, bool control) {
    if (scroller_->verticalScrollBar()->maximum() == 0) return false;  // the ten rows fit
    const int first = gintTopLine + HiddenRowsAbove();
    const int shown = LastRowInSight() - HiddenRowsAbove() + 1;
    // The line to stand first in sight: a page on is the line after the last one shown, so that paging shows every
    // line; the last line stands at the foot of the view.
    int wanted = 0;
    switch (key) {
        case NavigationKey::PageUp: wanted = first - shown; break;
        case NavigationKey::PageDown: wanted = first + shown; break;
        case NavigationKey::Home:
            if (!control) return false;
            wanted = 0;
            break;
        case NavigationKey::End:
            if (!control) return false;
            wanted = kLineCount;
            break;
        default: return false;
    }
    const int selectedLine = gintEditorCursor[0] / kCellsPerLine;
    const int column = gintEditorCursor[0] % kCellsPerLine;
    // Short of the last lines the view begins at a whole row, with the same line first; only there may the top row
    // stand cut, for line 250.
    int top = std::clamp(gintTopLine + wanted - first, 0, kLastTopLine);
    int from = wanted - top;
    while (top < kLastTopLine && from > 0 && OffsetOfFirstRow(from) > scroller_->verticalScrollBar()->maximum()) {
        --from;
        ++top;
    }
    ScrollTo(top);
    ShowRowsFrom(from);

    // The selection goes with the view and keeps its place in it, as near as the rows now in sight allow.
    if (gintSelKind == CellKind::None) return true;
    const int firstNow = gintTopLine + HiddenRowsAbove();
    const int line = std::clamp(selectedLine + firstNow - first, firstNow, gintTopLine + LastRowInSight());
    if (const auto cell = SlotOfCell(CellIndex(line, column))) {
        DeselectPresentCell();
        SelectCell(*cell);
    }
    return true;
}
