#include "editor/ui/comments_window.h"

#include <QDialog>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

#include "editor/ui/comment_grid.h"
#include "shell/ui/controls.h"
#include "shell/ui/tab_keys.h"
#include "shell/ui/text_filters.h"
#include "shell/ui/windows.h"
#include "shell/window_place.h"

namespace {

constexpr int kCommentColumn = CommentGrid::kCommentColumn;
constexpr QSize kDesignedSize{7905 / kTwipsPerPixel, 6330 / kTwipsPerPixel};

// The editor of a comment cell: it keeps the comment rule, a typed key or a changed text tells that the comments were
// edited, and Enter, Tab or Shift+Tab go on to another comment.
class CommentDelegate final : public QStyledItemDelegate {
public:
    CommentDelegate(CommentGrid* grid, std::function<void()> edited)
        : QStyledItemDelegate(grid), edited_(std::move(edited)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* box = Named<QLineEdit>("txtComment", parent);
        FilterComment(box);
        connect(box, &QLineEdit::textEdited, box, edited_);
        return box;
    }

    bool eventFilter(QObject* editor, QEvent* event) override {
        // Another window in front, as while the title bar is dragged, or a menu takes the keyboard only for a while:
        // the comment stays open, and the keyboard comes back to it.
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
        }
        if (event->type() == QEvent::KeyPress) {
            const auto* press = static_cast<QKeyEvent*>(event);
            const int key = press->key();
            // The comment that takes the key comes into sight, wherever the wheel or the scroll bar left the grid.
            auto* grid = static_cast<CommentGrid*>(parent());
            grid->scrollTo(grid->currentIndex());
            const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
            if (key == Qt::Key_Return || key == Qt::Key_Enter || tab) {
                auto* box = static_cast<QLineEdit*>(editor);
                emit commitData(box);
                emit closeEditor(box, QAbstractItemDelegate::NoHint);
                if (tab) {
                    grid->TabFromComment(key == Qt::Key_Tab && !(press->modifiers() & Qt::ShiftModifier));
                } else {  // Enter goes round the comments of the kind, from the last back to the first
                    grid->setCurrentCell((grid->currentRow() + 1) % grid->rowCount(), kCommentColumn);
                }
                return true;
            }
            // Esc is the window's Cancel also while a comment is being typed, as everywhere else in it.
            if (key == Qt::Key_Escape) {
                if (auto* window = qobject_cast<QDialog*>(static_cast<QWidget*>(editor)->window())) window->reject();
                return true;
            }
            // Every typed character counts but the two the comment rule drops; Backspace counts even when there is
            // nothing to delete.
            const QString typed = press->text();
            const bool character = !typed.isEmpty() && typed.front().isPrint() && typed != "," && typed != "&";
            if (character || key == Qt::Key_Backspace) edited_();
        }
        return QStyledItemDelegate::eventFilter(editor, event);
    }

private:
    std::function<void()> edited_;
};

}  // namespace

CommentsWindow::CommentsWindow(QWidget* parent) : QDialog(parent), tabs_(PresentCommentTabs()) {
    SetCaption(this, Text::Comments);
    tabBar_ = Named<QTabBar>("tabComments");
    tabBar_->setExpanding(false);
    tabBar_->setUsesScrollButtons(true);
    // The keyboard moves along the tabs themselves, so their scroll arrows are for the mouse alone.
    for (QToolButton* arrow : tabBar_->findChildren<QToolButton*>()) arrow->setFocusPolicy(Qt::NoFocus);
    for (const CommentTab* tab : tabs_) {
        const int index = tabBar_->addTab(QString());
        tabBar_->setTabData(index, QString(tab->key));
        tabBar_->setTabText(index, WithoutAccessKey(GetText(tab->caption)));
    }
    grid_ = Named<CommentGrid>("grdComment");
    grid_->setHorizontalHeaderLabels({GetText(Text::Element), GetText(Text::Comments)});
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setItemDelegateForColumn(kCommentColumn, new CommentDelegate(grid_, [this] { apply_->setEnabled(true); }));
    grid_->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked |
                           QAbstractItemView::AnyKeyPressed);
    connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (filling_ || item->column() != kCommentColumn) return;
        draft_.SetComment(tabs_[shown_]->kind, item->row(), item->text());
        apply_->setEnabled(true);
    });
    connect(tabBar_, &QTabBar::currentChanged, this, [this](int tab) {
        if (tab >= 0 && tab != shown_) ShowComment(tab);
    });
    SwitchTabsByKeys(this, tabBar_);

    auto* ok = Captioned<QPushButton>(Text::Ok, "OKButton");
    apply_ = Captioned<QPushButton>(Text::Apply, "ApplyButton");
    auto* cancel = Captioned<QPushButton>(Text::Cancel, "CancelButton");
    // Enter answers OK wherever no comment is being typed and no other button has the focus.
    ok->setDefault(true);
    apply_->setEnabled(false);
    connect(ok, &QPushButton::clicked, this, &CommentsWindow::OkPressed);
    connect(apply_, &QPushButton::clicked, this, &CommentsWindow::Apply);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* button : {ok, apply_, cancel}) buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabBar_);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);
    // The tabs that do not fit in the window's width are reached by the tab bar's arrows, in every language.
    tabBar_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    ShowComment(0);
    FinishDialog(this, "frmAllComments", HelpTopic::Editor);
    // The window has its designed size, fixed; only a font too large for it could widen it.
    layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    setFixedSize(kDesignedSize.expandedTo(layout->minimumSize()));
}

void CommentsWindow::ShowComment(int tab) {
    if (tab < 0 || tab >= std::ssize(tabs_)) return;
    SaveGridComments();
    if (QTableWidgetItem* current = grid_->currentItem()) grid_->closePersistentEditor(current);
    shown_ = tab;
    const CommentTab& kind = *tabs_[tab];
    filling_ = true;
    grid_->setRowCount(draft_.Count(kind.kind));
    for (int row = 0; row < draft_.Count(kind.kind); ++row) {
        auto* name = new QTableWidgetItem(kind.prefix + QString::number(row + 1));
        name->setFlags(Qt::ItemIsEnabled);
        name->setTextAlignment(Qt::AlignCenter);
        grid_->setItem(row, 0, name);
        grid_->setItem(row, kCommentColumn, new QTableWidgetItem(draft_.Comment(kind.kind, row)));
    }
    filling_ = false;
    const bool onTabs = tabBar_->hasFocus();
    grid_->setCurrentCell(0, kCommentColumn);
    grid_->scrollToTop();  // typing goes into the first comment, so it is in sight whatever the last kind showed
    // Left and Right on the tabs go on from tab to tab; elsewhere the keyboard goes into the first comment.
    if (onTabs) {
        tabBar_->setFocus();
    } else if (isVisible()) {
        grid_->EditCurrentComment();
    }
}

void CommentsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    grid_->EditCurrentComment();
}

// What is typed in the open editor goes into its cell, and from there into the working copy, also when the editor
// was scrolled out of sight. The editor stays open.
void CommentsWindow::SaveGridComments() {
    if (QWidget* editor = grid_->indexWidget(grid_->currentIndex())) {
        emit grid_->itemDelegateForColumn(kCommentColumn)->commitData(editor);
    }
}

void CommentsWindow::Apply() {
    SaveGridComments();
    draft_.Store();
    apply_->setEnabled(false);
}

void CommentsWindow::OkPressed() {
    SaveGridComments();
    if (apply_->isEnabled()) draft_.Store();
    accept();
}
