// The ladder on a window narrower than its seven columns and comments, as on a screen 800 or 1024 pixels wide beside
// the toolbox: what the keys select, and what Tab reaches, comes wholly into sight.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include "editor/ui/editor_window.h"
#include "editor_fixture.h"
#include "shell/ui/commands.h"

namespace {

// The widths the editor has beside the toolbox on a screen 800 and 1024 pixels wide.
constexpr std::array kNarrowWidths{480, 700};

class NarrowWindowTest : public EditorTest {
protected:
    void ShowAtWidth(int width) {
        editor.resize(width, editor.height());
        editor.show();
        editor.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
        RefreshLadderView(Check::Yes);
        ASSERT_GT(Sideways()->maximum(), 0) << "the ladder is wider than its view";
    }
    QScrollBar* Sideways() const { return editor.findChild<QAbstractScrollArea*>("HScroll1")->horizontalScrollBar(); }
    // The part of the ladder area, line numbers and cells, that the window shows.
    QRect View() const {
        const QWidget* viewport = editor.findChild<QAbstractScrollArea*>("HScroll1")->viewport();
        const QWidget* ladder = editor.findChild<QWidget*>("Picture4");
        return {ladder->mapFrom(viewport, QPoint()), viewport->size()};
    }
    QRect InLadder(const QWidget* control) const {
        return {control->mapTo(editor.findChild<QWidget*>("Picture4"), QPoint()), control->size()};
    }
    bool InSight(VisibleCell cell) const {
        return View().contains(editor.Grid()->CellRect(cell).translated(editor.Grid()->pos()));
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    Commands commands;
    EditorWindow editor;
};

// Walked with the arrow keys through contacts, connections and coils, the selected cell is always wholly in sight;
// the view moves only where the cell was not, and the first contact brings its line number along.
TEST_F(NarrowWindowTest, EveryKeyThatMovesTheSelectionBringsItWhollyIntoSight) {
    struct Step {
        Qt::Key key;
        VisibleCell selected;
    };
    const VisibleCell contact1{CellKind::Contact, 0};
    const VisibleCell connection1{CellKind::Connection, 0};
    const VisibleCell coil{CellKind::Coil, 0};
    const std::array<std::pair<VisibleCell, std::vector<Step>>, 3> walks{{
        {contact1,
         {{Qt::Key_Right, {CellKind::Contact, 1}},
          {Qt::Key_Right, {CellKind::Contact, 2}},  // Contact-3
          {Qt::Key_Left, {CellKind::Contact, 1}},
          {Qt::Key_Right, {CellKind::Contact, 2}},
          {Qt::Key_Right, {CellKind::Contact, 3}},  // Contact-1 of the next line
          {Qt::Key_Down, {CellKind::Contact, 6}}}},
        {connection1,
         {{Qt::Key_Right, {CellKind::Connection, 1}},
          {Qt::Key_Right, {CellKind::Connection, 2}},  // Connection-3
          {Qt::Key_Down, {CellKind::Connection, 5}},
          {Qt::Key_Left, {CellKind::Connection, 4}},
          {Qt::Key_Left, {CellKind::Connection, 3}}}},
        {coil, {{Qt::Key_Down, {CellKind::Coil, 1}}, {Qt::Key_Up, {CellKind::Coil, 0}}}},
    }};
    for (const int width : kNarrowWidths) {
        ShowAtWidth(width);
        for (const auto& [start, steps] : walks) {
            SCOPED_TRACE(testing::Message()
                         << "width " << width << ", from slot " << start.slot << " of kind " << int(start.kind));
            Sideways()->setValue(start.kind == CellKind::Coil ? 0 : Sideways()->maximum());
            editor.Grid()->setFocus();
            SelectCell(start);
            EXPECT_TRUE(InSight(start));
            for (const Step& step : steps) {
                const bool wasInSight = InSight(step.selected);
                const int sidewaysBefore = Sideways()->value();
                Key(step.key);
                ASSERT_EQ((VisibleCell{gintSelKind, gintSelSlot}), step.selected);
                EXPECT_TRUE(InSight(step.selected)) << "slot " << step.selected.slot;
                if (wasInSight) {
                    EXPECT_EQ(Sideways()->value(), sidewaysBefore) << "slot " << step.selected.slot;
                }
                if (step.selected.kind == CellKind::Contact && step.selected.slot % 3 == 0) {
                    EXPECT_EQ(View().left(), 0) << "the line numbers come with the first contact";
                }
            }
        }
    }
}

// Tab from the cells reaches the first line comment, which comes wholly into sight, text and all; Shift+Tab back shows
// the selected cell again, where the keys go on from.
TEST_F(NarrowWindowTest, TabShowsTheWholeLineCommentAndShiftTabBackTheSelectedCell) {
    for (const int width : kNarrowWidths) {
        ShowAtWidth(width);
        for (const VisibleCell selected : {VisibleCell{CellKind::Contact, 0}, VisibleCell{CellKind::Connection, 5}}) {
            SCOPED_TRACE(testing::Message() << "width " << width << ", slot " << selected.slot);
            gstrLineComments[0].clear();
            RefreshLadderView(Check::No);
            Sideways()->setValue(0);
            SelectCell(selected);
            editor.Grid()->setFocus();
            Key(Qt::Key_Tab);
            QWidget* comment = editor.findChild<QWidget*>("Text1(0)");
            ASSERT_EQ(QApplication::focusWidget(), comment);
            EXPECT_TRUE(View().contains(InLadder(comment))) << "the comment box stands wholly in sight";
            QTest::keyClicks(comment, "Filling");
            EXPECT_TRUE(View().contains(InLadder(comment)));
            EXPECT_EQ(gstrLineComments[0], "Filling") << "what is typed goes into the comment that Tab reached";

            Key(Qt::Key_Backtab, Qt::ShiftModifier);
            ASSERT_EQ(QApplication::focusWidget(), editor.Grid());
            EXPECT_TRUE(InSight(selected));
            Key(Qt::Key_Right);
            EXPECT_TRUE(InSight({gintSelKind, gintSelSlot}));
        }
    }
}

}  // namespace
