// What the mouse and the keys do on the editor's cells and line numbers: select, place the toolbox's element,
// draw wires and links, open the cell menu, and the editing keys.
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>

#include "editor/cell_edits.h"
#include "editor/key_navigation.h"
#include "editor/line_edits.h"
#include "editor/ui/command_state.h"
#include "editor/ui/editor_window.h"
#include "editor/wire_edits.h"
#include "shell/run_flags.h"

void EditorWindow::SelectVisible(VisibleCell cell) {
    DeselectPresentCell();
    SelectCell(cell);
}

void EditorWindow::PopUpMenu() {
    CellPopupMenu()->popup(QCursor::pos());
}

// A click on a contact or a coil selects it, places the element chosen in the toolbox (left button) or opens the
// cell menu (right button).
void EditorWindow::ClickCell(const VisibleCell& cell, Qt::MouseButton button) {
    // Sets the cursor and the coil flag by hand because the menu is prepared here before
    // SelectVisible has run.
    gintEditorCursor = {CellOfSlot(cell), CellIndex(LineOfSlot(cell), 0)};
    gblnCoilSelected = cell.kind == CellKind::Coil;
    PrepareCellContextMenu();
    // Decided before the cell is selected, so nothing that the selection changes can affect what
    // this click does.
    const bool placing = !gblnSimRunning && gintSelTool != kNoTool;
    if (button == Qt::LeftButton) {
        SelectVisible(cell);
        if (placing) {
            PlaceChosenElement();
            // Selects again from the shared selection state, not from the cell clicked, so a
            // selection that the placing has moved is kept.
            SelectVisible({gintSelKind, gintSelSlot});
        }
        PrepareCellContextMenu();
    } else if (button == Qt::RightButton) {
        SelectVisible(cell);
        PrepareCellContextMenu();
        PopUpMenu();
    }
}

void EditorWindow::ContactClick(int slot, Qt::MouseButton button) {
    ClickCell({CellKind::Contact, slot}, button);
}

void EditorWindow::CoilClick(int slot, Qt::MouseButton button) {
    ClickCell({CellKind::Coil, slot}, button);
}

void EditorWindow::OnCellPressed(const CellHit& hit, Qt::MouseButton button) {
    // Connections act on release, in OnCellReleased; contacts and coils act on the press.
    if (hit.cell.kind == CellKind::Connection) return;
    SelectRung(-1);
    const bool label = hit.zone == CellZone::Label;
    // ignoreClick_ swallows one click on a label and is then used up. The selected line has been
    // released by then all the same.
    if (label && ignoreClick_) {
        ignoreClick_ = false;
        return;
    }
    if (hit.cell.kind == CellKind::Coil) return CoilClick(hit.cell.slot, button);
    if (hit.zone != CellZone::Body) return ContactClick(hit.cell.slot, button);
    SelectVisible(hit.cell);
    // A plain left click in a contact's body with no tool chosen is left for the link: at y 0.5 it
    // toggles the joining link, at y 0.3 it just selects the cell. Everything else is handled as a
    // normal contact click.
    if (button != Qt::LeftButton || gblnSimRunning || gintSelTool != kNoTool) {
        ContactClick(hit.cell.slot, button);
    } else if (hit.y > 0.4 && hit.y < 0.6 && ToggleJoiningLink(hit.cell.slot)) {
        SelectVisible(hit.cell);
    }
    PrepareCellContextMenu();
}

void EditorWindow::OnCellReleased(const CellHit& hit, Qt::MouseButton button) {
    if (hit.cell.kind != CellKind::Connection || button != Qt::LeftButton) return;
    SelectRung(-1);
    // Tested before the simulation check so that the flag is used up even while a simulation runs;
    // otherwise it would swallow a later click.
    if (ignoreClick_) {
        ignoreClick_ = false;
        if (!gblnSimRunning) SelectVisible(hit.cell);
        DisableClipboardCommands();
        return;
    }
    if (gblnSimRunning) return;
    DisableClipboardCommands();
    // ToggleConnection is given only the zone, not the cell, so the cell must be selected
    // beforehand. The second selection follows only when the toggle reports success.
    SelectVisible(hit.cell);
    if (ToggleConnection(ZoneOfConnection(hit.x, hit.y))) SelectVisible(hit.cell);
}

void EditorWindow::OnKey(QKeyEvent* event) {
    if (InFooterMode()) return;
    const bool control = event->modifiers() & Qt::ControlModifier;
    const bool shiftOnly = event->modifiers() == Qt::ShiftModifier;
    const auto navigate = [&](NavigationKey key) {
        // PageByRowsInSight gets every navigation key first; NavigateByKey acts only on those it
        // declines.
        if (!PageByRowsInSight(key, control)) NavigateByKey(key, control);
    };
    switch (event->key()) {
        case Qt::Key_Left: navigate(NavigationKey::Left); break;
        case Qt::Key_Right: navigate(NavigationKey::Right); break;
        case Qt::Key_Up: navigate(NavigationKey::Up); break;
        case Qt::Key_Down: navigate(NavigationKey::Down); break;
        case Qt::Key_PageUp: navigate(NavigationKey::PageUp); break;
        case Qt::Key_PageDown: navigate(NavigationKey::PageDown); break;
        case Qt::Key_Home: navigate(NavigationKey::Home); break;
        case Qt::Key_End: navigate(NavigationKey::End); break;
        case Qt::Key_Delete:
            // The connection test comes first, so Shift+Delete on a connection clears that
            // connection and does not delete the line. shiftOnly needs Shift alone: with Ctrl held
            // as well, Delete removes the element.
            if (gintSelKind == CellKind::Connection) {
                ClearConnection();
            } else if (shiftOnly) {
                DeleteLadderLine();
            } else {
                DeleteSelectedElement();
            }
            break;
        case Qt::Key_Insert:
            if (shiftOnly && gintSelKind != CellKind::Connection) InsertLadderLine();
            break;
        case Qt::Key_F4:
            if (gintSelKind != CellKind::Connection) ShowBlockProperties();
            break;
        default: return;
    }
    // Reached only after a key handled above, since the key may have changed the selection or the
    // cell that the menu is built for.
    if (gintSelKind == CellKind::Contact || gintSelKind == CellKind::Coil) {
        if (!gblnSimRunning) PrepareCellContextMenu();
    }
}

void EditorWindow::OnLineButton(int row, Qt::MouseButton button) {
    if (gblnSimRunning || InFooterMode()) return;
    if (button != Qt::RightButton) DeselectPresentCell();
    // The line commands work on the line of the editor's cursor, so the row's first contact is
    // selected along with the row: row 4 gives slot 12.
    SelectVisible({CellKind::Contact, 3 * row});
    SelectRung(row);
    lineButtons_[row]->setChecked(true);
    // Also when the button was pressed from the keyboard, the ladder's keys act on the line's first contact next.
    grid_->setFocus();
    // PopUpMenu shows the same menu for cells and lines, so it has to be prepared for the line
    // before it opens.
    PrepareLineContextMenu();
    if (button == Qt::RightButton) PopUpMenu();
}
