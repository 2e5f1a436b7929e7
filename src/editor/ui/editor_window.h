// The editor window `Form1`: ten ladder lines with their line numbers, column headers and line comments, the scroll
// bar over the 250 lines, the footer panel of the print-footer mode, and what the mouse, the keys and a dropped
// program file do there.
#pragma once

#include <QUrl>
#include <QWidget>

#include <array>
#include <memory>

#include "editor/key_navigation.h"
#include "editor/ui/ladder_grid.h"
#include "platform/clock.h"

class QLineEdit;
class QScrollArea;
class QScrollBar;
class QToolButton;

class EditorWindow : public QWidget {
    Q_OBJECT

public:
    explicit EditorWindow(QWidget* parent = nullptr);
    ~EditorWindow() override;

    LadderGrid* Grid() const { return grid_; }
    // The ladder's seven columns, its line numbers and the lines' scroll bar, at their drawn size.
    QSize WholeLadderSize() const;

    // Clicks on a contact or coil with a mouse button, as the cells' handlers make them.
    void ContactClick(int slot, Qt::MouseButton button);
    void CoilClick(int slot, Qt::MouseButton button);
    void ClickCell(const VisibleCell& cell, Qt::MouseButton button);
    // Selects the first contact of the top line and gives the ladder the keyboard, as for a program just shown.
    void SelectFirstContact();

    // Enters the print-footer mode, or leaves it when it is on.
    void ShowFooter();
    // The ladder view (true) or the footer view (false), as the detailed printout also switches it.
    void ShowControls(bool show);
    bool InFooterMode() const;

    // The symbol style of the View menu's check marks, and its setting between runs.
    void ApplySymbolStyle();
    static void SaveViewModeSetting();
    static void LoadViewModeSetting();

    // Re-enables the ladder area 750 ms after a program was opened.
    void DisableUntilOpened();

    // Only the first file of a drop is opened, and only a program file; a drop without a file is ignored.
    void OpenDroppedFiles(const QList<QUrl>& urls);

    bool IgnoresNextClick() const { return ignoreClick_; }

    // Where the window is narrower than the ladder: the view goes sideways as far as the selected cell needs to be
    // wholly in sight, as for a cell that Find selected.
    void ShowSelectedCellSideways();

signals:
    // A program file was dropped on the window: it is to be opened without the open dialog.
    void ProgramFileDropped(const QString& path);
    // The footer mode began (true) or ended: the main window hides or shows its other windows.
    void FooterModeChanged(bool on);

protected:
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildLineBar(QWidget* area);
    // One line up or down for a turn of the wheel, whatever its size; false for a sideways turn.
    bool ScrollByWheel(const QWheelEvent& event);
    // Where the ladder is lower than its ten rows: how many rows are out of view above, the last row wholly in view,
    // the first row to show, and the rows moved so that a row, the selected cell or line, or a control that Tab
    // brought into focus is wholly in view.
    int HiddenRowsAbove() const;
    int LastRowInSight() const;
    void ShowRowsFrom(int row);
    void ShowRow(int row);
    void ShowSelectedRow();
    void ShowFocusedControl(QWidget* control);
    // There the page keys move by the rows in sight, Ctrl+Home and Ctrl+End to the headers and to the last line, and
    // the selection goes with the view; false where the ten rows fit, or for another key.
    bool PageByRowsInSight(NavigationKey key, bool control);
    void ShowView();
    void OnCellPressed(const CellHit& hit, Qt::MouseButton button);
    void OnCellReleased(const CellHit& hit, Qt::MouseButton button);
    void OnKey(QKeyEvent* event);
    void OnLineButton(int row, Qt::MouseButton button);
    void SelectVisible(VisibleCell cell);
    void PopUpMenu();

    LadderGrid* grid_ = nullptr;
    QWidget* ladderArea_ = nullptr;
    QScrollArea* scroller_ = nullptr;
    QScrollBar* lines_ = nullptr;
    std::array<QToolButton*, kVisibleRows> lineButtons_{};
    // Made when the print-footer mode is first entered, since many runs of the program never need it.
    class FooterPanel* Footer();
    class FooterPanel* footer_ = nullptr;
    bool ignoreClick_ = false;
    // True while the wheel or the lines' scroll bar moves the lines, which go past the selected cell.
    bool movingLines_ = false;
    bool firstActivation_ = true;
    bool shownOnce_ = false;
    Timer scrollTimer_;
    Timer openTimer_;
    bool focusOnOpen_ = false;
    bool focusMovedByUser_ = false;
};

// The one editor window, while it exists.
EditorWindow* TheEditorWindow();
