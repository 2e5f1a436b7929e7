// The Parameters window: which blocks get a row, the stored columns, the live columns and rows that keep their
// block after the ladder was edited.
#include "blocks/ui/parameters_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "blocks/block_rows.h"
#include "blocks/ui/block_dialog.h"
#include "blocks/ui/block_dialogs.h"
#include "core/compiled_network.h"
#include "core/program_events.h"
#include "core/run_state.h"
#include "shell/run_flags.h"
#include "shell/texts.h"
#include "shell/ui/commands.h"
#include "support/ladder_builder.h"

namespace {

// Builds small ladders with the support helpers, constructs a ParametersWindow and compares the
// text of its grid cells, its toolbar action and its keyboard focus with expected values. Ladder,
// block parameters and run state are process-wide globals, which the window reads when it is
// constructed and again in ShowRunParameters(). A test therefore loads the ladder and writes the
// settings first and creates the window afterwards. The constructor clears the ladder and the coil
// maps. The fixture has no teardown, so tests that change the simulation flag, elapsed times,
// language or locale put them back themselves.
class ParametersWindowTest : public testing::Test {
protected:
    ParametersWindowTest() {
        ClearLadderData();
        ResetCoilMaps();
    }

    // A cell without an item reads as an empty string, so the comparisons can't tell a missing
    // item from a blank one.
    static QStringList Row(const QTableWidget* grid, int row) {
        QStringList cells;
        for (int column = 0; column < grid->columnCount(); ++column) {
            const QTableWidgetItem* item = grid->item(row, column);
            cells << (item ? item->text() : QString());
        }
        return cells;
    }

    // As a member it is built before the fixture's constructor body and outlives the windows,
    // which are locals of the test bodies.
    Commands commands_;
};

TEST_F(ParametersWindowTest, TheViewCommandIsCheckedWhileTheWindowIsOpen) {
    // The spy is connected before the window exists, so the count of one at the end covers opening
    // and closing together.
    QSignalSpy checked(&TheProgramEvents(), &ProgramEvents::ProgramChecked);
    {
        // The inner block ends the window's life, and its destructor has to reset the action
        // before the checks that follow.
        ParametersWindow window;
        EXPECT_TRUE(ActionOf(Command::ViewParameters)->isChecked());
        EXPECT_EQ(ActionOf(Command::ViewParameters)->toolTip(), "Hide Parameters");
    }
    EXPECT_FALSE(ActionOf(Command::ViewParameters)->isChecked());
    EXPECT_EQ(ActionOf(Command::ViewParameters)->toolTip(), "Show Parameters");
    // Closing checks the program, so the error list shows what the dialogs opened from here changed.
    EXPECT_EQ(checked.size(), 1);
}

TEST_F(ParametersWindowTest, TheButtonsTipKeepsTheChosenLanguageAfterTheWindowClosed) {
    struct Case {
        Language language;
        const char* hide;
        const char* show;
    };
    for (const Case& test : {Case{Language::English, "Hide Parameters", "Show Parameters"},
                             Case{Language::Portuguese, "Ocultar parâmetros", "Mostrar parâmetros"},
                             Case{Language::Polish, "Ukryj parametry", "Pokaż parametry"}}) {
        // The language is set before the window is built, and the second tip is read after the
        // window is gone, so both texts must come from the language now chosen.
        SetLanguage(test.language);
        {
            ParametersWindow window;
            EXPECT_EQ(ActionOf(Command::ViewParameters)->toolTip(), QString::fromUtf8(test.hide));
        }
        EXPECT_EQ(ActionOf(Command::ViewParameters)->toolTip(), QString::fromUtf8(test.show));
    }
    // The language is global, and other tests compare English texts.
    SetLanguage(Language::English);
}

TEST_F(ParametersWindowTest, ADoubleClickOpensTheDialogOfTheRowsBlock) {
    Load({Rung("RTC12").And("T16").Coil("Q1")});
    // A time switch without a weekday gets no row, and the double click on row 0 would then have
    // nothing to open.
    gbytTimeSwitchParams[11][TimeSwitchField::FirstDay] = 2;
    ParametersWindow window;
    gblnSimRunning = true;
    struct Case {
        BlockKind kind;
        int block;
    };
    // Blocks are counted from zero: RTC12 is block 11 and T16 is block 15. Each is the only row of
    // its grid, hence row 0 below.
    for (const Case& c : {Case{BlockKind::TimeSwitch, 11}, Case{BlockKind::Timer, 15}}) {
        // The signal is emitted directly, so the window need not be shown and no mouse position
        // matters.
        emit window.Grid(c.kind)->cellDoubleClicked(0, 3);
        ASSERT_TRUE(IsDialogLoaded(c.kind));
        EXPECT_EQ(OpenDialog(c.kind)->Block(), c.block);
    }
    // A grid without rows opens nothing.
    emit window.Grid(BlockKind::Counter)->cellDoubleClicked(0, 0);
    EXPECT_FALSE(IsDialogLoaded(BlockKind::Counter));
    CloseBlockWindows();
    gblnSimRunning = false;
}

// Weekdays are named in the system locale; the names this test expects are the English ones.
struct EnglishLocale {
    // The default locale applies to the whole process, so the object must exist before the window
    // writes its weekday names.
    EnglishLocale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~EnglishLocale() { QLocale::setDefault(QLocale::system()); }
};

TEST_F(ParametersWindowTest, ListsTheUsedBlocksWithTheirSettings) {
    const EnglishLocale english;
    // T5 appears only as a trigger coil and still has to get a row.
    Load({Rung("T1").And("P2").And("RTC4").Coil("Q1"), Rung("A3").Coil("T5", CoilFunction::Trigger),
          Rung("RTC6").Coil("Q2")});
    // The digits are three whole places and one tenth: 0, 0, 1, 5 reads "001.5 s". Mode 2 is
    // letter C, which has one preset, so the second preset column shows "--".
    WriteTimer({.mode = 2, .preset1 = {TimeBase::Seconds, {0, 0, 1, 5}}}, gbytTimerParams[0]);
    WriteTimer(
        {.mode = 4, .preset1 = {TimeBase::Seconds, {0, 0, 1, 5}}, .preset2 = {TimeBase::HoursMinutes, {0, 2, 0, 0}}},
        gbytTimerParams[4]);
    // Parameter rows and operands both count from zero: row 1 is P 2, and first = 6 names C7.
    WriteCompare({.locked = true, .op = 1, .first = 6, .constant = 12}, gbytCompareParams[1], true);
    WriteAnalog({.first = 2, .reference = 512}, gbytAnalogParams[2]);
    // Fields left out keep their defaults, which the row shows as "--" for the last day and "00"
    // for the off minute.
    WriteTimeSwitch({.firstDay = 1, .onHour = 7, .onMinute = 30, .offHour = 17}, gbytTimeSwitchParams[3]);
    CommentOf(ElementKind::T, 0) = "door";

    ParametersWindow window;
    const QTableWidget* timers = window.Grid(BlockKind::Timer);
    ASSERT_EQ(timers->rowCount(), 2);
    EXPECT_EQ(Row(timers, 0), (QStringList{"T 1", "", "", "C", "001.5 s", "--", "", "", "No", "door"}));
    EXPECT_EQ(Row(timers, 1).mid(0, 6), (QStringList{"T 5", "", "", "E", "001.5 s", "02:00 h:m"}));
    // The compare counter also lists the counter it compares.
    EXPECT_EQ(Row(window.Grid(BlockKind::Compare), 0).mid(0, 8),
              (QStringList{"P 2", "C7", "<", "Abs.Value", "", "", "", "YES"}));
    // No rung uses C7; it is listed only because P2 reads it.
    EXPECT_EQ(Row(window.Grid(BlockKind::Counter), 0)[0], "C 7");
    EXPECT_EQ(Row(window.Grid(BlockKind::Analog), 0).mid(0, 4), (QStringList{"A 3", "V3", ">", "Vref"}));
    // Switch 6 has no weekday and gets no row.
    const QTableWidget* switches = window.Grid(BlockKind::TimeSwitch);
    ASSERT_EQ(switches->rowCount(), 1);
    EXPECT_EQ(Row(switches, 0).mid(0, 5), (QStringList{"RTC 4", "Mon", "--", "07 : 30", "17 : 00"}));
}

TEST_F(ParametersWindowTest, LiveColumnsOfTheSelectedGrid) {
    Load({Rung("T1").And("T2").Coil("Q1")});
    WriteTimer({.preset1 = {TimeBase::MinutesSeconds, {0, 2, 0, 0}}}, gbytTimerParams[0]);
    ParametersWindow window;
    gblnSimRunning = true;
    // 75.4 s rounds to 75 s and shows as "01:15 m:s" in column 6.
    gsngTimerElapsed[0] = 75.4;
    gintElementState[72] = 1;
    // No tab is chosen here, so this fills the grid that is selected when the window opens.
    EXPECT_TRUE(window.ShowRunParameters());
    const QTableWidget* timers = window.Grid(BlockKind::Timer);
    EXPECT_EQ(Row(timers, 0).mid(0, 8), (QStringList{"T 1", "", "", "A", "02:00 m:s", "--", "01:15 m:s", "Yes"}));
    // A preset saved during the simulation shows at the next scan.
    WriteTimer({.preset1 = {TimeBase::MinutesSeconds, {0, 3, 0, 0}}}, gbytTimerParams[0]);
    window.ShowRunParameters();
    EXPECT_EQ(timers->item(0, 4)->text(), "03:00 m:s");
    // Run state outlives the test, so what was set above is cleared again.
    gblnSimRunning = false;
    gsngTimerElapsed[0] = 0;
    gintElementState[72] = 0;
}

TEST_F(ParametersWindowTest, RowsKeepTheirBlocksAfterTheLadderChanged) {
    Load({Rung("T1").And("T3").Coil("Q1")});
    ParametersWindow window;
    // The ladder changes while the window is open: its rows were made for T1 and T3, and T1 is no
    // longer used.
    Load({Rung("T2").And("T3").Coil("Q1")});
    UpdateBlockUsage();
    gsngTimerElapsed = {};
    gsngTimerElapsed[2] = 12.34;
    // This is the trap: if row 0 had moved on to T2, it would show "005.0 s" in place of T1's
    // "000.0 s".
    gsngTimerElapsed[1] = 5;
    EXPECT_TRUE(window.ShowRunParameters());
    const QTableWidget* timers = window.Grid(BlockKind::Timer);
    EXPECT_EQ(timers->item(0, 6)->text(), "000.0 s");
    EXPECT_EQ(timers->item(1, 0)->text(), "T 3");
    EXPECT_EQ(timers->item(1, 6)->text(), "012.3 s");
    gsngTimerElapsed = {};
}

// By the keys alone: the Ctrl keys of tabbed windows switch the tabs, round them, also from a grid, and Tab leaves a
// grid for the Close button in place of going from cell to cell.
TEST_F(ParametersWindowTest, KeysSwitchTheTabsAndTabLeavesTheGrid) {
    Load({Rung("T1").And("T2").Coil("Q1")});
    ParametersWindow window;
    window.show();
    // Without an active window focusWidget() can be null, and the key presses below would have no
    // target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* tabs = window.findChild<QTabWidget*>("tabParameters");
    window.Grid(BlockKind::Timer)->setFocus();
    // The focus widget is looked up at each press, since switching tabs can move the focus.
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    // Each entry starts from the tab the one before it left: 0, 1, 2, 1, 0, then back round to the
    // last tab, 4, and forward round to 0.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int tab;  // shown after it
    } switches[] = {
        {Qt::Key_Tab, Qt::ControlModifier, 1},    {Qt::Key_PageDown, Qt::ControlModifier, 2},
        {Qt::Key_PageUp, Qt::ControlModifier, 1}, {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0},
        {Qt::Key_PageUp, Qt::ControlModifier, 4}, {Qt::Key_Tab, Qt::ControlModifier, 0},
    };
    for (const auto& it : switches) {
        press(it.key, it.modifiers);
        EXPECT_EQ(tabs->currentIndex(), it.tab);
    }
    QTableWidget* timers = window.Grid(BlockKind::Timer);
    // With a second row there are further cells to go to, so leaving the grid on the first Tab is
    // a real result.
    ASSERT_EQ(timers->rowCount(), 2);
    timers->setFocus();
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.findChild<QWidget*>("CloseButton"));
    // Qt reports Shift+Tab as Key_Backtab, so that key is sent along with the modifier.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), timers);
}

}  // namespace
