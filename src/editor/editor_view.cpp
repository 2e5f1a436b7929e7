/*
 * Keeps the selection and the scroll position of the ladder view and translates between visible
 * slots and program cells. A slot counts cells of one kind from the top visible row, so the same
 * slot names another program cell after scrolling. Selecting a cell updates the shared cursor,
 * slot and kind before announcing the change, and edits elsewhere rely on that cursor. Redrawing
 * is left to the listeners of TheEditorEvents.
 */
#include "editor/editor_view.h"

#include "core/checker.h"
#include "core/element_kinds.h"
#include "core/ladder_program.h"
#include "editor/comment_labels.h"

namespace {

// Holds a screen slot and not a program cell, so restoring it after a scroll selects whatever then
// stands in that place.
std::optional<VisibleCell> gSavedCell;

constexpr int kCoilSlots = kVisibleRows;

// Contacts and connections have three slots to a row, coils one.
int SlotCount(CellKind kind) {
    return kind == CellKind::Coil ? kCoilSlots : kContactSlots;
}

bool IsValidSlot(VisibleCell cell) {
    return cell.kind != CellKind::None && cell.slot >= 0 && cell.slot < SlotCount(cell.kind);
}

// The cells in the order in which the highlighted one is looked for: contacts, connections, coils.
std::optional<VisibleCell> FirstHighlighted() {
    for (const CellKind kind : {CellKind::Contact, CellKind::Connection, CellKind::Coil}) {
        for (int slot = 0; slot < SlotCount(kind); ++slot) {
            if (IsHighlighted({kind, slot})) return VisibleCell{kind, slot};
        }
    }
    return std::nullopt;
}

}  // namespace

EditorEvents& TheEditorEvents() {
    static EditorEvents events;
    return events;
}

int RowOf(VisibleCell cell) {
    // Slot 7 of the contacts lies in row 2, as 7 / 3 = 2, and is the second contact there, as 7 %
    // 3 = 1.
    return cell.kind == CellKind::Coil ? cell.slot : cell.slot / 3;
}

int LineOfSlot(VisibleCell cell, int topLine) {
    return topLine + RowOf(cell);
}

int CellOfSlot(VisibleCell cell, int topLine) {
    const int first = CellIndex(LineOfSlot(cell, topLine), 0);
    switch (cell.kind) {
        case CellKind::Contact: return first + kContactColumns[cell.slot % 3];
        case CellKind::Connection: return first + kConnectionColumns[cell.slot % 3];
        case CellKind::Coil: return first + kCoilElementColumn;
        case CellKind::None: break;
    }
    return first;
}

std::optional<VisibleCell> SlotOfCell(int index, int topLine) {
    if (index < 0 || index >= kCellCount) return std::nullopt;
    const int row = index / kCellsPerLine - topLine;
    if (row < 0 || row >= kVisibleRows) return std::nullopt;
    const int column = index % kCellsPerLine;
    // Coils are sorted out first, since the division by 3 below would take their columns for a
    // fourth contact.
    if (column >= kCoilFunctionColumn) return VisibleCell{CellKind::Coil, row};
    const int contact = column / 3;
    const CellKind kind = column % 3 == 2 ? CellKind::Connection : CellKind::Contact;
    return VisibleCell{kind, 3 * row + contact};
}

bool IsHighlighted(VisibleCell cell) {
    if (!IsValidSlot(cell)) return false;
    // A highlighted line covers all its cells, whether or not the single selection is shown.
    if (gintSelectedLine >= 0 && RowOf(cell) == gintSelectedLine) return true;
    return gblnSelectionShown && gintSelKind == cell.kind && gintSelSlot == cell.slot;
}

void SelectCell(VisibleCell cell) {
    if (!IsValidSlot(cell)) return;
    gintEditorCursor[1] = CellIndex(LineOfSlot(cell), 0);
    gintEditorCursor[0] = CellOfSlot(cell);
    // Selecting a connection leaves this flag as the last contact or coil set it.
    if (cell.kind == CellKind::Contact) gblnCoilSelected = false;
    if (cell.kind == CellKind::Coil) gblnCoilSelected = true;
    gintSelSlot = cell.slot;
    gintSelKind = cell.kind;
    gblnSelectionShown = true;
    emit TheEditorEvents().SelectionChanged();
}

void DeselectPresentCell() {
    if (gintSelKind == CellKind::None || !gblnSelectionShown) return;
    // Hides the highlight only; the cursor, slot and kind stay, so ScrollTo can show the selection
    // again.
    gblnSelectionShown = false;
    emit TheEditorEvents().SelectionChanged();
}

void SelectRung(int row) {
    // Row -1 clears the line highlight, and choosing the present row again announces nothing.
    if (row < -1 || row >= kVisibleRows || row == gintSelectedLine) return;
    gintSelectedLine = row;
    emit TheEditorEvents().SelectionChanged();
}

void ScrollTo(int topLine) {
    topLine = std::clamp(topLine, 0, kLastTopLine);
    // The highlighted line is a screen row and would name another program line after the scroll.
    gintSelectedLine = -1;
    gintTopLine = topLine;
    emit TheEditorEvents().TopLineChanged(topLine);
    RefreshLadderView(Check::No);

    // The selection stays on its program cell and is shown wherever that cell now stands.
    const auto cell = SlotOfCell(gintEditorCursor[0]);
    // Cleared first because the cell may have left the view. The cursor keeps its cell then, and
    // scrolling back highlights it again.
    gblnSelectionShown = false;
    if (cell && gintSelKind != CellKind::None) {
        SelectCell(*cell);  // announces the selection itself
    } else {
        emit TheEditorEvents().SelectionChanged();
    }
}

bool GoToCell(int index) {
    if (index < 0 || index >= kCellCount - 1) return false;
    const int line = index / kCellsPerLine;
    // A line on the first page scrolls to the top of the program; a later one asks to become the
    // top line, within ScrollTo's limit.
    if (line < gintTopLine || line >= gintTopLine + kVisibleRows) ScrollTo(line < kVisibleRows ? 0 : line);
    DeselectPresentCell();
    // The dereference relies on the scroll above having brought the cell's line into view.
    SelectCell(*SlotOfCell(index));
    SaveCellSelection();
    return true;
}

void SaveCellSelection() {
    // With nothing highlighted the earlier saved cell is kept.
    if (const auto cell = FirstHighlighted()) gSavedCell = *cell;
}

void RestoreCellSelection() {
    if (!gSavedCell) return;
    DeselectPresentCell();
    SelectCell(*gSavedCell);
    // The cell's content may have changed since it was saved, so its menu is asked for again.
    emit TheEditorEvents().CellMenuNeeded();
}

void ResetSavedSelection() {
    gSavedCell = VisibleCell{CellKind::Contact, 0};
}

void RefreshLadderView(Check check) {
    // The labels are filled before ViewChanged goes out, so listeners that draw at once find them
    // up to date.
    ShowLadderComments();
    emit TheEditorEvents().ViewChanged();
    if (check == Check::Yes) CheckProgram();
}

HelpTopic EditorHelpTopic() {
    const int index = gintEditorCursor[0];
    // A connection cell holds wires and not an element, so its code isn't looked up as a kind.
    if (gintSelKind == CellKind::Connection || index < 0 || index >= kCellCount) return HelpTopic::Editor;
    const auto kind = KindOfCode(gintLadderCells[index]);
    if (!kind) return HelpTopic::Editor;
    switch (*kind) {
        case ElementKind::A: return HelpTopic::AnalogFunctions;
        case ElementKind::C: return HelpTopic::Counters;
        case ElementKind::I:
        case ElementKind::J:
        case ElementKind::K:
        case ElementKind::L: return HelpTopic::Inputs;
        case ElementKind::M: return HelpTopic::AuxiliaryRelays;
        case ElementKind::P: return HelpTopic::CompareCounters;
        case ElementKind::Q:
        case ElementKind::U:
        case ElementKind::V:
        case ElementKind::W: return HelpTopic::Outputs;
        case ElementKind::T: return HelpTopic::Timers;
        case ElementKind::X: return HelpTopic::SoftTextMessages;
        case ElementKind::Z: return HelpTopic::ZKeys;
        case ElementKind::TimeSwitch: return HelpTopic::TimeSwitches;
    }
    return HelpTopic::Editor;
}
