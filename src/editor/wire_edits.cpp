/*
 * Changes the wiring cells of the ladder in answer to mouse and keyboard. Each edit first refuses
 * when the simulation runs or the cell does not suit, then records an undo step, changes the cells
 * and refreshes the view. Refusals come before RecordUndo, so a click without effect neither costs
 * a step nor empties the redo ring.
 */
#include "editor/wire_edits.h"

#include "core/ladder_program.h"
#include "editor/cell_access.h"
#include "editor/editor_view.h"
#include "editor/undo_store.h"
#include "shell/run_flags.h"

bool ToggleJoiningLink(int contactSlot) {
    // Slots count three contacts to a line, so remainder 0 is the first contact column, which
    // takes no joining link: slot 4 passes with remainder 1, slot 3 does not.
    if (gblnSimRunning || contactSlot < 0 || contactSlot >= kContactSlots || contactSlot % 3 == 0) return false;
    const int index = CellOfSlot({CellKind::Contact, contactSlot});
    if (CellAt(index) == kJoiningLink) {
        RecordUndo();
        CellAt(index) = kEmptyCell;
        CellAt(index + 1) = kEmptyCell;
    } else if (CellAt(index) == kEmptyCell) {
        RecordUndo();
        MakeLink(index);
        // The link fills cells index and index + 1, so its neighbours are index - 1 and index + 2;
        // each gets a wire towards it.
        AddWire(index - 1, Wire::Right);
        AddWire(index + 2, Wire::Left);
    } else {
        return false;
    }
    RefreshLadderView(Check::Yes);
    return true;
}

ConnectionZone ZoneOfConnection(double x, double y) {
    // The middle column is tested first, so the centre (0.5, 0.5) gives Down, (0.1, 0.5) gives
    // Left, and a corner such as (0.2, 0.2) gives None.
    const bool middleColumn = x > 0.4 && x < 0.6;
    if (middleColumn) return y < 0.5 ? ConnectionZone::Up : ConnectionZone::Down;
    if (y > 0.4 && y < 0.6) return x < 0.5 ? ConnectionZone::Left : ConnectionZone::Right;
    return ConnectionZone::None;
}

bool ToggleConnection(ConnectionZone zone) {
    const int index = gintEditorCursor[0];
    if (gblnSimRunning || index < 0 || index >= kCellCount || !IsConnectionColumn(index % kCellsPerLine)) return false;
    const auto toggle = [](int cell, Cell wire) { CellAt(cell) = static_cast<Cell>(CellAt(cell) ^ wire); };
    // A wire to the line above or below is drawn in both cells, so the other line's cell is brought to match.
    const auto joinLine = [&](int other, Cell wire, Cell matching) {
        if (other < 0 || other >= kCellCount) return false;
        RecordUndo();
        toggle(index, wire);
        // The partner is compared after the toggle and not flipped blindly: if its wire was
        // already on while this one was off, it stays on and the two agree.
        if (HasWire(CellAt(index), wire) != HasWire(CellAt(other), matching)) toggle(other, matching);
        return true;
    };
    switch (zone) {
        case ConnectionZone::Up:
            if (!joinLine(index - kCellsPerLine, Wire::Up, Wire::Down)) return false;
            break;
        case ConnectionZone::Down:
            if (!joinLine(index + kCellsPerLine, Wire::Down, Wire::Up)) return false;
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
    // The kind check comes first because the cursor cell is emptied without a look at its
    // contents.
    if (gblnSimRunning || gintSelKind != CellKind::Connection) return;
    RecordUndo();
    CellAt(gintEditorCursor[0]) = kEmptyCell;
    RefreshLadderView(Check::Yes);
}
