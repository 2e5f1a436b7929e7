// The grid of the comments window: element names in its first column, their comments in the second. Wherever the
// mouse or the keyboard goes in it, it lands on a comment, so what the user types always has a comment to go into.
#pragma once

#include <QTableWidget>

class CommentGrid final : public QTableWidget {
public:
    static constexpr int kCommentColumn = 1;

    CommentGrid();

    // Opens the editor on the current comment, or goes back to the one open, with the keyboard in it.
    void EditCurrentComment();
    // Tab and Shift+Tab go to the next or the previous comment, and past the last or the first one on to the
    // window's other controls, so that its buttons and tabs are reached by keys too.
    void TabFromComment(bool forward);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // A click below the rows keeps the comment being typed as it is; one on an element's name is one on its comment.
    bool KeepClickInComments(const QMouseEvent& event);
};
