/*
 * Resets view, selection and undo history first, so that the closing redraw already paints from
 * them.
 */
#include "editor/startup_program.h"

#include "core/ladder_program.h"
#include "editor/editor_view.h"
#include "editor/undo_store.h"

void ShowStartupProgram() {
    gintTopLine = 0;
    gintSelKind = CellKind::None;
    gintSelectedLine = -1;
    ResetSavedSelection();
    ResetUndoRedo();
    RefreshLadderView(Check::Yes);
}
