// The comments window `frmAllComments`: the comments of all elements of one kind at a time, edited in place in a
// grid, and written into the program only by Apply and OK.
#pragma once

#include <QDialog>

#include "editor/comments_draft.h"

class QPushButton;
class QTabBar;
class CommentGrid;

class CommentsWindow : public QDialog {
    Q_OBJECT

public:
    explicit CommentsWindow(QWidget* parent = nullptr);

    // Fills the grid with the working copies of the tab's kind.
    void ShowComment(int tab);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SaveGridComments();
    void Apply();
    void OkPressed();

    CommentsDraft draft_;
    std::vector<const CommentTab*> tabs_;
    QTabBar* tabBar_ = nullptr;
    CommentGrid* grid_ = nullptr;
    QPushButton* apply_ = nullptr;
    int shown_ = 0;
    bool filling_ = false;
};
