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

// Shift+Tab goes to the comment above, and from the first round to the last, as Tab goes the other way; every other
// move keeps to the row it reaches.
QModelIndex CommentGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (rowCount() == 0) return {};
    if (action == MovePrevious || action == MoveNext) {
        const int step = action == MoveNext ? 1 : -1;
        return model()->index((currentRow() + step + rowCount()) % rowCount(), kCommentColumn);
    }
    const QModelIndex to = QTableWidget::moveCursor(action, modifiers);
    return to.isValid() ? model()->index(to.row(), kCommentColumn) : to;
}

// Reached by Tab from the other controls, the grid opens the current comment, as the window does when it opens.
void CommentGrid::focusInEvent(QFocusEvent* event) {
    QTableWidget::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) EditCurrentComment();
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
