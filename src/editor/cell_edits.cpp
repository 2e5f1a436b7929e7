/*
 * Changes the program at the cell in gintEditorCursor[0], which holds an element code with its
 * operand code in the next cell. Placing an element also wires it back towards the start of its
 * line, turning the empty contacts it passes into joining links. Placing, deleting and changing a
 * coil function record their own undo step before the first write, whereas the normally open,
 * normally closed and link edits leave that to their caller. The edits finish by refreshing the
 * view, with a program check where one is needed.
 */
#include "editor/cell_edits.h"

#include "core/element_kinds.h"
#include "core/ladder_program.h"
#include "editor/cell_access.h"
#include "editor/cell_cleanup.h"
#include "editor/editor_view.h"
#include "editor/undo_store.h"
#include "shell/run_flags.h"

namespace {

// A connection cell that joins the line above only gains its right wire; else it carries the current through.
bool FeedConnection(int index) {
    // The return value tells the caller whether to go on wiring leftwards. A cell with an upward
    // wire takes its current from the line above, so the path ends there.
    if (HasWire(CellAt(index), Wire::Up)) {
        AddWire(index, Wire::Right);
        return false;
    }
    AddWire(index, Wire::Left | Wire::Right);
    return true;
}

// Wires a placed element back towards the first contact, through the empty contacts before it.
void WireToTheLeft(int connection) {
    // Each turn feeds one connection, then looks at the contact two cells before it. For an
    // element in column 6 of a 12-cell line the walk feeds column 5, links the empty contact in
    // column 3, feeds column 2 and stops at column 0. The first contact is therefore not linked
    // here, and an occupied contact ends the walk as well.
    while (FeedConnection(connection)) {
        const int contactBefore = connection - 2;
        if (contactBefore % kCellsPerLine == 0 || !IsEmptySlot(contactBefore)) return;
        MakeLink(contactBefore);
        connection = contactBefore - 1;
    }
}

}  // namespace

void PlaceChosenElement() {
    const Cell element = gintToolElement[0];
    const Cell operand = gintToolElement[1];
    const auto kind = KindOfCode(element);
    const int index = gintEditorCursor[0];
    if (gintSelTool != kNoTool && kind && index >= 0 && index + 1 < kCellCount) {
        // Compared before anything is written, so that placing the same element and operand again
        // skips the clean-up of operand data below.
        const bool same = CellAt(index) == element && CellAt(index + 1) == operand;
        if (gintSelKind == CellKind::Contact && InfoOf(*kind).contact) {
            RecordUndo();
            if (!same) ClearUnusedOperandData();
            CellAt(index) = element;
            CellAt(index + 1) = operand;
            AddWire(index + 2, Wire::Left);  // the connection keeps its other wires
            // A contact in the first column has no connection before it; index - 1 would be the
            // last cell of the previous line, which belongs to that line's coil.
            if (index % kCellsPerLine != 0) WireToTheLeft(index - 1);
        } else if (gintSelKind == CellKind::Coil && IsCoilCode(element)) {
            RecordUndo();
            // A message that the program already shows keeps its text.
            const bool messageInUse = CountElementUses(element, ClosedCode(*kind), operand) > 0;
            if (!same) ClearUnusedOperandData();
            CellAt(index) = element;
            CellAt(index + 1) = operand;
            // The function cell stands just before the coil element. Counters start as counting
            // inputs and timers as trigger inputs; other coils, messages included, start as
            // direct.
            CoilFunction function = CoilFunction::Direct;
            if (*kind == ElementKind::C) function = CoilFunction::Count;
            if (*kind == ElementKind::T) function = CoilFunction::Trigger;
            CellAt(index - 1) = Code(function);
            if (*kind == ElementKind::X && !messageInUse) BlankMessageText(operand);
            const bool wired = FeedConnection(index - 2);
            if (wired) {
                // Seen from a coil in column 10, index - 2 is the connection in column 8, index -
                // 4 the third contact in column 6 and index - 5 the connection in column 5. An
                // occupied third contact is left alone and ends the wiring.
                if (IsEmptySlot(index - 4)) {
                    MakeLink(index - 4);
                    WireToTheLeft(index - 5);
                }
                // A coil placed in the bottom visible row brings the next line into view, unless
                // the program's end is already shown.
                if (gintSelSlot == kVisibleRows - 1 && gintTopLine < kLastTopLine) ScrollTo(gintTopLine + 1);
            }
        } else {
            RecordUndo();
        }
    } else if (gintSelTool != kNoTool) {
        RecordUndo();
    }
    // One choice in the toolbox serves one click, whether or not the element suited the cell.
    gintSelTool = kNoTool;
    RefreshLadderView(Check::Yes);
}

void SetNormallyClosed() {
    Cell& code = CellAt(gintEditorCursor[0]);
    // The test comes first because KindOfCode gives an optional, and dereferencing it needs a code
    // that belongs to a kind. Closed codes, links and empty cells stay as they are.
    if (IsNormallyOpenCode(code)) code = ClosedCode(*KindOfCode(code));
    RefreshLadderView(Check::No);
}

void SetNormallyOpen() {
    Cell& code = CellAt(gintEditorCursor[0]);
    if (IsClosedCode(code)) code = OpenCode(*KindOfCode(code));
    RefreshLadderView(Check::No);
}

void SetJoiningLink() {
    if (gintSelKind != CellKind::Contact) return;
    MakeLink(gintEditorCursor[0]);
    RefreshLadderView(Check::Yes);
}

void DeleteSelectedElement() {
    if (gblnSimRunning || (gintSelKind != CellKind::Contact && gintSelKind != CellKind::Coil)) return;
    RecordUndo();
    ClearUnusedOperandData();
    const int index = gintEditorCursor[0];
    if (gintSelKind == CellKind::Coil) {
        const Cell message = OpenCode(ElementKind::X);
        // The text is blanked only when no other coil shows this message, and this must be settled
        // while the operand is still in the cell.
        if (CellAt(index) == message && !IsOperandUsedElsewhere(message, message, CellAt(index + 1))) {
            BlankMessageText(CellAt(index + 1));
        }
        // An empty coil has its function cell empty too; the clipboard's validity test relies on
        // the three cells being empty together.
        CellAt(index - 1) = kEmptyCell;
    }
    CellAt(index) = kEmptyCell;
    CellAt(index + 1) = kEmptyCell;
    RefreshLadderView(Check::Yes);
}

void SetCoilFunction(CoilFunction function) {
    if (gintSelKind != CellKind::Coil || CellAt(gintEditorCursor[0]) == kEmptyCell) return;
    RecordUndo();
    // The function is kept apart from the element code, so changing it leaves the element and its
    // operand untouched.
    CellAt(gintEditorCursor[0] - 1) = Code(function);
    RefreshLadderView(Check::Yes);
}

bool IsCoilCode(Cell code) {
    const auto kind = KindOfCode(code);
    return kind && InfoOf(*kind).coil && code == OpenCode(*kind);
}

bool HasBlockDialog(Cell code) {
    const auto kind = KindOfCode(code);
    return kind && (*kind == ElementKind::A || *kind == ElementKind::C || *kind == ElementKind::P ||
                    *kind == ElementKind::T || *kind == ElementKind::X || *kind == ElementKind::TimeSwitch);
}

void ShowBlockProperties() {
    const int index = gintEditorCursor[0];
    if (index >= 0 && index + 1 < kCellCount) {
        const Cell code = CellAt(index);
        if (HasBlockDialog(code)) {
            // An operand that names no block of this kind opens no dialog, but the program is
            // still checked below.
            if (const auto block = OperandOf(CellAt(index + 1), *KindOfCode(code))) {
                emit TheEditorEvents().BlockPropertiesRequested(code, *block);
            }
        }
    }
    RefreshLadderView(Check::Yes);
}
