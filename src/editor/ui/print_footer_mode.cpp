// The print-footer mode of the editor window: the ladder becomes the page that the detailed printout captures, with
// the footer fields under it, and every command that would change the program rests until the mode ends.
#include <QScrollBar>
#include <QWidget>

#include "core/ladder_program.h"
#include "editor/cell_menu.h"
#include "editor/editor_view.h"
#include "editor/ui/command_state.h"
#include "editor/ui/editor_window.h"
#include "editor/ui/footer_panel.h"
#include "shell/ui/commands.h"

// Stays false while ShowFooter is still entering, as the mark is set before the panel appears.
// footer_ may be null before the first use.
bool EditorWindow::InFooterMode() const {
    return ActionOf(Command::EditPrintFooter)->isChecked() && footer_ && footer_->isVisible();
}

// Here show means the normal editor controls. Storing takes whatever the boxes hold, so a call
// with true belongs after one with false, which filled them.
void EditorWindow::ShowControls(bool show) {
    if (show) {
        Footer()->StoreTexts();
    } else {
        Footer()->ShowTexts();
    }
    lines_->setVisible(show);
    Footer()->setVisible(!show);
    if (!show) DeselectPresentCell();
}

void EditorWindow::ShowFooter() {
    QAction* mode = ActionOf(Command::EditPrintFooter);
    // The panel decides, not the action's mark, because a click flips the mark of a checkable
    // action before its slot runs.
    const bool entering = !footer_ || !footer_->isVisible();
    if (entering) {
        // Must come first: SelectRung(-1) and the DeselectPresentCell in ShowControls drop the
        // selection that is kept here.
        SaveCellSelection();
        SelectRung(-1);
        RefreshLadderView(Check::Yes);
        mode->setChecked(true);
        SetEditCommands(false);
        for (const Command command : {Command::SimulationEnd, Command::ViewDeviceScreen, Command::ViewComments,
                                      Command::ViewParameters, Command::Find}) {
            ActionOf(command)->setEnabled(false);
        }
        for (int i = 0; i < kCellMenuItems; ++i) CellItemAction(i)->setVisible(false);
        for (const Command command : {Command::Undo, Command::Redo, Command::CellItemSeparator}) {
            ActionOf(command)->setVisible(false);
        }
        ladderArea_->setEnabled(false);
        // The mode's own command has to stay usable whatever the steps above switched off, since
        // it also leads out of the mode.
        mode->setEnabled(true);
        Footer()->ShowProgramPath(gstrProgramPath);
        ShowControls(false);
        emit FooterModeChanged(true);
    } else {
        ActionOf(Command::Find)->setEnabled(true);
        for (const Command command : {Command::Undo, Command::Redo, Command::CellItemSeparator}) {
            ActionOf(command)->setVisible(true);
        }
        // Enabled before the grid is given the focus below, as a disabled widget accepts none.
        ladderArea_->setEnabled(true);
        SetEditCommands(true);
        ActionOf(Command::ViewComments)->setEnabled(true);
        ActionOf(Command::ViewParameters)->setEnabled(true);
        mode->setChecked(false);
        ShowControls(true);
        emit FooterModeChanged(false);
        grid_->setFocus();
        // Comes last, when the normal controls are back, and brings back the selection saved on
        // entering.
        RestoreCellSelection();
    }
}
