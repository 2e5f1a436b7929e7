// A fresh editor for each test: an empty program, line 1 at the top, nothing selected, no toolbox row chosen, empty
// undo rings, and a user who records the messages. The program folder is one temporary folder for the whole run,
// since the undo store lives as long as the program.
#pragma once

#include <gtest/gtest.h>

#include "core/ladder_program.h"
#include "editor/cell_edits.h"
#include "editor/editor_view.h"
#include "editor/line_edits.h"
#include "editor/toolbox_model.h"
#include "editor/undo_store.h"
#include "editor/wire_edits.h"
#include "shell/run_flags.h"
#include "support/ladder_builder.h"
#include "support/recording_user.h"
#include "support/temp_home.h"

class EditorTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        static TempHome home;
        TheUndoStore();
    }

    void SetUp() override {
        ClearLadderData();
        gblnSimRunning = false;
        gblnProgramModified = false;
        gintTopLine = 0;
        gintSelKind = CellKind::None;
        gintSelSlot = 0;
        gintSelectedLine = -1;
        gintEditorCursor = {0, 0};
        gintSelTool = kNoTool;
        gintRelayPage = 0;  // the toolbox opens on the first page of the auxiliary relays, as at start-up
        ResetUndoRedo();
    }

    // Selects the visible cell as a click does.
    static void Select(CellKind kind, int slot) { SelectCell({kind, slot}); }

    // Chooses a toolbox row for the element named, as "T3" or "Q1", then clicks the cell.
    static void Place(const std::string& name, CellKind kind, int slot) {
        const NamedElement element = ElementNamed(name);
        gintToolElement = {element.element, element.operand};
        gintSelTool = 0;
        Select(kind, slot);
        PlaceChosenElement();
    }

    static Cell At(int line, int column) { return gintLadderCells[CellIndex(line, column)]; }

    RecordingUser user;
};
