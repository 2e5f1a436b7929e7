// Bad input: random clicks, keys and pastes on programs whose cells hold any value a program file can carry. Nothing
// may crash or write outside the program; run under the sanitizers this also catches every unchecked index.
#include <QImage>
#include <QMenu>
#include <QTest>

#include <random>

#include "core/ladder_file.h"
#include "editor/cell_menu.h"
#include "editor/clipboard_text.h"
#include "editor/find_element.h"
#include "editor/key_navigation.h"
#include "editor/toolbox_model.h"
#include "editor/ui/command_state.h"
#include "editor/ui/editor_window.h"
#include "editor_fixture.h"
#include "shell/ui/commands.h"

namespace {

// Each of 40 rounds fills the program with random cells, performs 60 random user actions on it and
// then writes it out as a file. There is no expected result beyond surviving: a bad index shows as
// a crash or a sanitizer report.
TEST_F(EditorTest, RandomClicksKeysAndPastesOnAnyReadableProgram) {
    Commands commands;
    EditorWindow editor;
    editor.show();
    QImage page(editor.Grid()->size(), QImage::Format_RGB32);
    // The seed is fixed, so a failure comes back with the same sequence on the next run.
    std::mt19937 random(4711);
    // Gives 0 to n - 1, so n must be above 0. The plain remainder is used because the results of
    // the standard distributions differ between libraries.
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const std::array keys{NavigationKey::Left,   NavigationKey::Right,    NavigationKey::Up,   NavigationKey::Down,
                          NavigationKey::PageUp, NavigationKey::PageDown, NavigationKey::Home, NavigationKey::End};
    // Kept across the rounds, so text cut from one random program is also pasted into another.
    QString clipboard;
    for (int round = 0; round < 40; ++round) {
        // Any value fits a cell of a program file; most are no code at all.
        for (Cell& cell : gintLadderCells)
            cell = static_cast<Cell>(pick(4) == 0 ? pick(700) - 200 : kEmptyCell + pick(20));
        // The cells were written directly, so the view is refreshed before the first click works
        // on them.
        RefreshLadderView(Check::Yes);
        for (int action = 0; action < 60; ++action) {
            const int slot = pick(kContactSlots);
            const int row = pick(kVisibleRows);
            const auto button = pick(3) == 0 ? Qt::RightButton : Qt::LeftButton;
            switch (pick(12)) {
                case 0: editor.ContactClick(slot, button); break;
                case 1: editor.CoilClick(row, button); break;
                case 2: NavigateByKey(keys[pick(std::ssize(keys))], pick(2) == 0); break;
                case 3:
                    SelectIOCategory(ToolCategories()[pick(std::ssize(ToolCategories()))].category);
                    ChooseToolRow(pick(16));
                    break;
                case 4: PerformCellItem(pick(kCellMenuItems)); break;
                case 5:
                    // The toggle acts on the selected connection, so one is selected first.
                    Select(CellKind::Connection, slot);
                    ToggleConnection(ConnectionZone(pick(5)));
                    break;
                case 6: ToggleJoiningLink(slot); break;
                case 7:
                    gintSelectedLine = pick(kVisibleRows);
                    // Without a result the former clipboard text stays for later pastes.
                    if (auto text = PerformCutCopy(pick(2), ClipForm(pick(2)))) clipboard = *text;
                    break;
                case 8:
                    gintSelectedLine = pick(kVisibleRows);
                    PerformPaste(clipboard, ClipForm(pick(2)));
                    break;
                case 9: PerformUndo(); break;
                case 10: PerformRedo(); break;
                case 11:
                    FindAndShowElement(FindCategories()[pick(16)].name, static_cast<Cell>(kOperandBase + pick(70)),
                                       true, pick(kCellCount));
                    break;
            }
            // A right click can leave the cell menu open; it is closed before the next action.
            CellPopupMenu()->close();
            // Draws at actions 0, 10 and so on up to 50, so that painting meets the odd cell
            // values too.
            if (action % 10 == 0) editor.Grid()->render(&page);
        }
        ASSERT_FALSE(FormatLadderFile().empty());
    }
}

}  // namespace
