#include "editor/ui/comment_grid.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QMouseEvent>

CommentGrid::CommentGrid() : QTableWidget(0, 2) {
    // A click on the scroll bar or the heading leaves the keyboard with the comment being typed, as the wheel does.
    setFocusPolicy(Qt::TabFocus);
    horizontalHeader()->setSectionsClickable(false);
    setSelectionMode(SingleSelection);  // the highlighted comment is the one being typed
}

void CommentGrid::EditCurrentComment() {
    if (QWidget* editor = indexWidget(currentIndex())) {
        editor->setFocus();
        return;
    }
    setFocus();
    QTableWidgetItem* current = currentItem();
    if (current && current->column() == kCommentColumn) editItem(current);
}

// Every move keeps to the comments: Page Down, Ctrl+End and the others land on the comment of the row they reach.
QModelIndex CommentGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (rowCount() == 0) return {};
    const QModelIndex to = QTableWidget::moveCursor(action, modifiers);
    return to.isValid() ? model()->index(to.row(), kCommentColumn) : to;
}

void CommentGrid::TabFromComment(bool forward) {
    const int row = currentRow() + (forward ? 1 : -1);
    if (row >= 0 && row < rowCount()) {
        setCurrentCell(row, kCommentColumn);  // which opens the editor there
        EditCurrentComment();
        return;
    }
    setFocus();  // the window's next control is the one after the grid, wherever the editor stands in the order
    QWidget::focusNextPrevChild(forward);
}

bool CommentGrid::focusNextPrevChild(bool next) {
    TabFromComment(next);
    return true;
}

// Reached by Tab from the control before it the grid opens its first comment, and by Shift+Tab from the one after it
// its last, so that going round the window by keys passes every comment.
void CommentGrid::focusInEvent(QFocusEvent* event) {
    QTableWidget::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) return;
    if (rowCount() > 0) setCurrentCell(reason == Qt::TabFocusReason ? 0 : rowCount() - 1, kCommentColumn);
    EditCurrentComment();
}

void CommentGrid::mousePressEvent(QMouseEvent* event) {
    if (!KeepClickInComments(*event)) QTableWidget::mousePressEvent(event);
}

void CommentGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!KeepClickInComments(*event)) QTableWidget::mouseDoubleClickEvent(event);
}

bool CommentGrid::KeepClickInComments(const QMouseEvent& event) {
    const QModelIndex at = indexAt(event.position().toPoint());
    if (at.column() == kCommentColumn) return false;
    if (at.isValid()) setCurrentCell(at.row(), kCommentColumn);
    EditCurrentComment();
    return true;
}
