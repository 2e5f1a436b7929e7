#include "editor/startup_program.h"

#include "core/ladder_file.h"
#include "core/ladder_program.h"
#include "editor/editor_view.h"
#include "editor/undo_store.h"

QString FileNameFromPath(const QString& path) {
    const qsizetype separator = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
    return path.mid(separator + 1);
}

void LoadStartupProgram(const QString& path) {
    ClearLadderData();
    if (path.isEmpty()) {
        ResetLadderProgram();
    } else if (ReadLadderFile(path)) {
        gstrProgramPath = path;
        gstrProgramTitle = FileNameFromPath(path);
    } else {
        ResetLadderProgram();
    }
    ConvertLegacyCells();
    gblnProgramModified = false;
    ShowStartupProgram();
}

void ShowStartupProgram() {
    gintTopLine = 0;
    gintSelKind = CellKind::None;
    gintSelectedLine = -1;
    ResetSavedSelection();
    ResetUndoRedo();
    RefreshLadderView(Check::Yes);
}
