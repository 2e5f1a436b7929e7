#include "editor/wire_edits.h"

#include "core/ladder_program.h"
#include "editor/cell_access.h"
#include "editor/editor_view.h"
#include "editor/undo_store.h"
#include "shell/run_flags.h"

bool ToggleJoiningLink(int contactSlot) {
    if (gblnSimRunning || contactSlot < 0 || contactSlot >= kContactSlots || contactSlot % 3 == 0) return false;
    const int index = CellOfSlot({CellKind::Contact, contactSlot});
    if (CellAt(index) == kJoiningLink) {
        RecordUndo();
        CellAt(index) = kEmptyCell;
        CellAt(index + 1) = kEmptyCell;
    } else if (CellAt(index) == kEmptyCell) {
        RecordUndo();
        MakeLink(index);
        AddWire(index - 1, Wire::Right);
        AddWire(index + 2, Wire::Left);
    } else {
        return false;
    }
    RefreshLadderView(Check::Yes);
    return true;
}

ConnectionZone ZoneOfConnection(double x, double y) {
    const bool middleColumn = x > 0.4 && x < 0.6;
    if (middleColumn) return y < 0.5 ? ConnectionZone::Up : ConnectionZone::Down;
    if (y > 0.4 && y < 0.6) return x < 0.5 ? ConnectionZone::Left : ConnectionZone::Right;
    return ConnectionZone::None;
}

bool ToggleConnection(ConnectionZone zone) {
    const int index = gintEditorCursor[0];
    if (gblnSimRunning || index < 0 || index >= kCellCount || !IsConnectionColumn(index % kCellsPerLine)) return false;
    const auto toggle = [](int cell, Cell wire) { CellAt(cell) = static_cast<Cell>(CellAt(cell) ^ wire); };
    switch (zone) {
        case ConnectionZone::Up:
            if (index < kCellsPerLine) return false;
            RecordUndo();
            toggle(index, Wire::Up);
            if (HasWire(CellAt(index), Wire::Up) != HasWire(CellAt(index - kCellsPerLine), Wire::Down)) {
                toggle(index - kCellsPerLine, Wire::Down);
            }
            break;
        case ConnectionZone::Down:
            if (index + kCellsPerLine >= kCellCount) return false;
            RecordUndo();
            toggle(index, Wire::Down);
            if (HasWire(CellAt(index), Wire::Down) != HasWire(CellAt(index + kCellsPerLine), Wire::Up)) {
                toggle(index + kCellsPerLine, Wire::Up);
            }
            break;
        case ConnectionZone::Left:
            RecordUndo();
            toggle(index, Wire::Left);
            break;
        case ConnectionZone::Right:
            RecordUndo();
            toggle(index, Wire::Right);
            break;
        case ConnectionZone::None: return false;
    }
    RefreshLadderView(Check::Yes);
    return true;
}

void ClearConnection() {
    if (gblnSimRunning || gintSelKind != CellKind::Connection) return;
    RecordUndo();
    CellAt(gintEditorCursor[0]) = kEmptyCell;
    RefreshLadderView(Check::Yes);
}
