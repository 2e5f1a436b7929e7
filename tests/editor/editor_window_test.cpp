// The real editor window and toolbox, driven by mouse and keys as an electrician uses them.
#include "editor/ui/editor_window.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <functional>
#include <ranges>

#include "core/error_list.h"
#include "editor/ui/cell_painter.h"
#include "editor/ui/cell_pointers.h"
#include "editor/ui/command_state.h"
#include "editor/ui/toolbox_window.h"
#include "editor_fixture.h"
#include "shell/texts.h"
#include "shell/ui/commands.h"
#include "support/qt_print.h"

namespace {

// Shows a real editor window and toolbox for each test and then drives them with synthetic clicks
// and keys. The outcome is read from the program globals (gint..., gstr..., gbln...) and from the
// cells that At returns. Slots count within the rows on display, three contacts or connections to
// a row and one coil, so contact slot 3 is the first contact of the second visible row, whichever
// line is scrolled there.
class EditorWindowTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        editor.show();
        toolbox.show();
        toolbox.OpenToolBar();
        // Runs after both windows are shown, so that the ladder and its checks start from the
        // program that the base SetUp left.
        RefreshLadderView(Check::Yes);
    }

    // x and y are fractions of the cell, because the height of a click decides what it does: 0.2
    // places or selects an element, 0.8 on a connection toggles the wire down, 0.95 is the comment
    // strip.
    QPoint PointIn(CellKind kind, int slot, double x, double y) const {
        const QRect cell = editor.Grid()->CellRect({kind, slot});
        return cell.topLeft() + QPoint(int(cell.width() * x), int(cell.height() * y));
    }

    void Click(CellKind kind, int slot, double x = 0.5, double y = 0.2, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(editor.Grid(), button, {}, PointIn(kind, slot, x, y));
    }

    // The toolbox must already have its category open, since the label is looked up by its row;
    // triggering the category action first makes row 0 mean the first element of that category.
    void ChooseInToolbox(ToolCategory category, int row) {
        toolbox.CategoryAction(category)->trigger();
        auto* label = toolbox.findChild<QLabel*>(QString("lblElement(%1)").arg(row));
        QTest::mouseClick(label, Qt::LeftButton);
    }

    // Sends the key straight to the grid, whatever widget has the focus. Tests about focus use
    // PressKey instead.
    void Key(int key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(editor.Grid(), Qt::Key(key), modifiers); }

    // Declared before the windows, so it is constructed before them and destroyed after them.
    Commands commands;
    EditorWindow editor;
    ToolboxWindow toolbox;
};

// Start I1, stop I2 (normally closed), and the hold contact Q1 in parallel with the start button.
TEST_F(EditorWindowTest, BuildsALatchingMotorCircuitByMouseAndKeys) {
    ChooseInToolbox(ToolCategory::Inputs, 0);
    Click(CellKind::Contact, 0);
    ChooseInToolbox(ToolCategory::Inputs, 1);
    Click(CellKind::Contact, 1);
    Click(CellKind::Contact, 1, 0.5, 0.2, Qt::RightButton);
    // The right click has selected the cell and opened the menu; the menu is closed and its action
    // triggered directly, which acts on the cell still selected.
    CellPopupMenu()->close();
    CellItemAction(1)->trigger();  // Normally Closed
    ChooseInToolbox(ToolCategory::Outputs, 0);
    Click(CellKind::Coil, 0);
    ChooseInToolbox(ToolCategory::Outputs, 0);
    Click(CellKind::Contact, 3);
    // Lets events still queued from the placing run before the wire is clicked.
    QTest::qWait(0);
    Click(CellKind::Connection, 0, 0.5, 0.8);  // the wire down to the hold contact

    EXPECT_EQ(At(0, 0), 73);
    EXPECT_EQ(At(0, 3), 99) << "the stop button opens the circuit";
    EXPECT_EQ(At(0, 2), kEmptyCell + Wire::Left + Wire::Right + Wire::Down);
    EXPECT_EQ(At(1, 0), 81);
    EXPECT_EQ(At(1, 2), kEmptyCell + Wire::Left + Wire::Up);
    EXPECT_EQ(At(0, kCoilElementColumn), 81);
    EXPECT_EQ(At(0, kCoilFunctionColumn), Code(CoilFunction::Direct));
    // The streamed message is evaluated just when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(gErrorRows.empty()) << gErrorRows.front().report.text.toStdString();

    // The keys walk the cells: down to the hold contact, where Delete removes it.
    Click(CellKind::Contact, 0, 0.5, 0.9);
    Key(Qt::Key_Down);
    EXPECT_EQ(gintEditorCursor[0], CellIndex(1, 0));
    Key(Qt::Key_Delete);
    EXPECT_EQ(At(1, 0), kEmptyCell);
    // The contact is gone but the coil still uses Q1, so the toolbox must keep its check mark.
    EXPECT_FALSE(toolbox.findChild<QLabel*>("CheckMark(0)")->pixmap().isNull()) << "Q1 is still the coil";
}

TEST_F(EditorWindowTest, AClickRightAfterAScrollOnlyEndsTheSuppression) {
    Load({Rung("I1").Coil("Q1"), Rung("I2")});
    RefreshLadderView(Check::Yes);
    // Scrolling starts the suppression, and the next mouse click ends it without having any other
    // effect.
    ScrollTo(1);
    EXPECT_TRUE(editor.IgnoresNextClick());
    Click(CellKind::Connection, 0, 0.5, 0.8);
    EXPECT_EQ(At(1, 2), kEmptyCell + Wire::Left + Wire::Right) << "no wire was toggled";
    EXPECT_FALSE(editor.IgnoresNextClick());
}

// The coil's element label is held back after a scroll as the contact's is, and its comment strip shows where a
// double click opens the block's properties.
TEST_F(EditorWindowTest, TheCoilLabelIsHeldBackAfterAScrollAndItsCommentShowsTheProperties) {
    Load({Rung("I1").Coil("Q1"), Rung("T1").Coil("T1"), Rung("I3").Coil("Q3")});
    RefreshLadderView(Check::Yes);
    // Starts from a contact, so that a change of gintSelKind to Coil shows which of the two clicks
    // below took effect.
    Select(CellKind::Contact, 0);
    ScrollTo(1);
    const QRect coil = editor.Grid()->CellRect({CellKind::Coil, 0});
    // Looks for the label by trying the pixels across the middle of the coil cell, left to right,
    // as its position is not fixed here. The iterator stays usable after the temporary range is
    // gone because iota iterators carry their own value; for the same reason it can be compared
    // with the end of a second, equal range.
    const auto label = std::ranges::find_if(std::views::iota(coil.left(), coil.right()), [&](int x) {
        const auto hit = editor.Grid()->HitAt(QPoint(x, coil.center().y()));
        return hit && hit->zone == CellZone::Label;
    });
    ASSERT_NE(label, std::views::iota(coil.left(), coil.right()).end()) << "the coil has an element label";
    const QPoint onLabel(*label, coil.center().y());
    QTest::mouseClick(editor.Grid(), Qt::LeftButton, {}, onLabel);
    EXPECT_FALSE(editor.IgnoresNextClick());
    EXPECT_EQ(gintSelKind, CellKind::Contact) << "the click was held back";
    // The same point again: the first click used up the suppression, so this one selects the coil.
    QTest::mouseClick(editor.Grid(), Qt::LeftButton, {}, onLabel);
    EXPECT_EQ(gintSelKind, CellKind::Coil);

    // Compares pointers by the pixels of their pictures, taken on the comment strip at the bottom
    // of the cell.
    const auto pointerAt = [&](CellKind kind, int slot) {
        return PointerFor(editor.Grid()->HitAt(PointIn(kind, slot, 0.5, 0.95))).pixmap().toImage();
    };
    // After the scroll by one line, row 0 is the T1 line, where contact and coil both belong to
    // the timer, and coil slot 1 is Q3.
    EXPECT_EQ(pointerAt(CellKind::Coil, 0), pointerAt(CellKind::Contact, 0)) << "the timer's properties";
    EXPECT_NE(pointerAt(CellKind::Coil, 1), pointerAt(CellKind::Coil, 0)) << "an output has no properties";
}

TEST_F(EditorWindowTest, TheWheelMovesOneLineWhateverItsTurn) {
    // A delta of -360 is three notches of 120 in one event, yet the view must move by a single
    // line.
    QWheelEvent away(QPointF(10, 10), QPointF(10, 10), {}, QPoint(0, -360), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&editor, &away);
    EXPECT_EQ(gintTopLine, 1);
    ScrollTo(kLastTopLine);
    // At the last top line the wheel has nowhere to go and the value must stay as it is.
    QApplication::sendEvent(&editor, &away);
    EXPECT_EQ(gintTopLine, kLastTopLine);
    EXPECT_EQ(editor.findChild<QToolButton*>("Command2(9)")->text(), "250");
    ScrollTo(0);
    EXPECT_EQ(editor.findChild<QToolButton*>("Command2(0)")->text(), "01");

    // Over the scroll bar of the lines too, one notch is one line.
    QWheelEvent notch(QPointF(5, 5), QPointF(5, 5), {}, QPoint(0, -120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    // Sent to the scroll bar itself, since a plain QScrollBar would multiply a notch by the
    // system's wheel lines, usually three.
    QApplication::sendEvent(editor.findChild<QScrollBar*>("VScroll1"), &notch);
    EXPECT_EQ(gintTopLine, 1);
}

TEST_F(EditorWindowTest, LineCommentsTakeOnlyTheirCharactersTypedOrPasted) {
    auto* box = editor.findChild<QPlainTextEdit*>("Text1(2)");
    box->setFocus();
    QTest::keyClicks(box, "Pump, on & off.");
    // The comma and the ampersand are dropped but the spaces around them stay, hence the two
    // spaces before "off".
    EXPECT_EQ(gstrLineComments[2], "Pump on  off.");
    EXPECT_TRUE(gblnProgramModified);
    box->moveCursor(QTextCursor::End);
    // Pasting bypasses the key events, so it needs its own check: of ",&9" just the 9 may arrive.
    QApplication::clipboard()->setText(",&9");
    box->paste();
    QApplication::clipboard()->clear();
    EXPECT_EQ(gstrLineComments[2], "Pump on  off.9");
    // Clearing the flag here makes the last expectation prove that Backspace sets it, not the
    // typing before. While the simulation runs, the box must refuse the typed x.
    gblnProgramModified = false;
    gblnSimRunning = true;
    QTest::keyClicks(box, "x");
    EXPECT_EQ(gstrLineComments[2], "Pump on  off.9");
    gblnSimRunning = false;
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(gstrLineComments[2], "Pump on  off.");
    EXPECT_TRUE(gblnProgramModified) << "a deleted character is a change too";
}

TEST_F(EditorWindowTest, TabInALineCommentGoesOnToTheNextControlAndTypesNothing) {
    // Focus moves and focusWidget() depend on an active window, so the test waits for that before
    // pressing Tab.
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    auto* box = editor.findChild<QPlainTextEdit*>("Text1(2)");
    box->setFocus();
    QTest::keyClicks(box, "Pump");
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), editor.findChild<QWidget*>("Text1(3)"));
    // Shift+Tab reaches Qt widgets as Key_Backtab with the Shift modifier.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(gstrLineComments[2], "Pump");
}

TEST_F(EditorWindowTest, ADroppedFileOpensOnlyWithItsExactExtension) {
    QStringList opened;
    QObject::connect(&editor, &EditorWindow::ProgramFileDropped, [&](const QString& path) { opened << path; });
    // Hands the URLs over directly, in place of a drag and drop by the window system.
    const auto drop = [&](const QList<QUrl>& urls) { editor.OpenDroppedFiles(urls); };
    // The capital K makes the extension differ, so the user gets the error message and no file is
    // opened.
    drop({QUrl::fromLocalFile("/tmp/PROG.K47")});
    EXPECT_EQ(user.Texts(), QStringList{GetText(Text::NotAProgramFile)});
    EXPECT_EQ(user.Messages().front().title, "Error");
    // Of several files the first one alone is opened, and an empty drop does nothing; opened
    // therefore ends with one path.
    drop({QUrl::fromLocalFile("/tmp/a.k47"), QUrl::fromLocalFile("/tmp/b.k47")});
    drop({});
    EXPECT_EQ(opened, QStringList{"/tmp/a.k47"});
}

TEST_F(EditorWindowTest, FooterTextsBelongToTheProgramAsTheyAreTyped) {
    Select(CellKind::Contact, 4);
    // ShowFooter toggles: this call opens the footer, which disables saving and takes the
    // highlight off the selected cell, and the second call below undoes both.
    editor.ShowFooter();
    EXPECT_TRUE(ActionOf(Command::EditPrintFooter)->isChecked());
    EXPECT_FALSE(ActionOf(Command::FileSave)->isEnabled());
    EXPECT_FALSE(IsHighlighted({CellKind::Contact, 4}));
    auto* date = editor.findChild<QLineEdit*>("Text2(4)");
    // The date box keeps the first ten characters and drops the x and the slash typed after them.
    QTest::keyClicks(date, "21.12.2026x/");
    EXPECT_EQ(gstrFooter[FooterField::Date], "21.12.2026");
    EXPECT_TRUE(gblnProgramModified);
    EXPECT_FALSE(editor.findChild<QLineEdit*>("Text2(5)")->isEnabled());
    editor.ShowFooter();
    EXPECT_FALSE(ActionOf(Command::EditPrintFooter)->isChecked());
    EXPECT_TRUE(ActionOf(Command::FileSave)->isEnabled());
    EXPECT_TRUE(IsHighlighted({CellKind::Contact, 4}));
}

TEST_F(EditorWindowTest, TheStyleChosenSurvivesARestart) {
    // trigger() acts as the user's choice and is what stores the style.
    ActionOf(Command::PlcStyle)->trigger();
    EXPECT_EQ(editor.Grid()->Symbols(), SymbolStyle::Plc);
    // setChecked() emits no triggered signal, so the check mark moves to letters while the stored
    // choice remains PLC. Loading the setting, as a start does, must bring PLC back.
    ActionOf(Command::LetterStyle)->setChecked(true);
    EditorWindow::LoadViewModeSetting();
    EXPECT_TRUE(ActionOf(Command::PlcStyle)->isChecked());
    EXPECT_EQ(editor.Grid()->Symbols(), SymbolStyle::Plc);
    // Chooses the letter style again, so that the stored setting does not stay at PLC after the
    // test.
    ActionOf(Command::LetterStyle)->trigger();
}

TEST_F(EditorWindowTest, TheCellMenuFollowsTheSelectedCell) {
    // Gives the three cases to compare: I1 in contact 0, a plain connection "-" in contact 1, and
    // the coil X1. The menu items are shared, so each click rewrites their captions and their
    // enabled and visible states.
    Load({Rung("I1").And("-").Coil("X1")});
    RefreshLadderView(Check::Yes);
    editor.ContactClick(0, Qt::LeftButton);
    EXPECT_TRUE(CellItemAction(0)->isEnabled());
    EXPECT_FALSE(CellItemAction(4)->isEnabled()) << "no joining link in the first column";
    EXPECT_FALSE(CellItemAction(9)->isEnabled());
    editor.ContactClick(1, Qt::LeftButton);
    // On the "-" cell there is no element, so the item deletes a connection and the contact type
    // in item 0 is disabled.
    EXPECT_EQ(CellItemAction(3)->text(), "De&lete Connection");
    EXPECT_FALSE(CellItemAction(0)->isEnabled());
    editor.CoilClick(0, Qt::LeftButton);
    EXPECT_EQ(CellItemAction(0)->text(), "&Trigger Input");
    EXPECT_FALSE(CellItemAction(0)->isEnabled());
    EXPECT_TRUE(CellItemAction(8)->isEnabled());
    EXPECT_FALSE(CellItemAction(9)->isVisible());
    gintLangOffset = Language::Polish;
    // Changing the offset alone is not enough here; the next cell click sets the captions anew,
    // those of the edit commands included.
    editor.CoilClick(0, Qt::LeftButton);
    EXPECT_EQ(ActionOf(Command::Cut)->text(), "Wytnij");
    // The language is a global, so it is set back for whatever runs next.
    gintLangOffset = Language::English;
}

// The cell items are first built while the program starts, before the user has chosen the language.
TEST_F(EditorTest, TheCellItemsSpeakTheLanguageChosenBeforeTheEditorShows) {
    Commands commands;
    // Built on EditorTest and not on EditorWindowTest, whose SetUp would show the window before
    // the language changes.
    EditorWindow editor;
    Load({Rung("I1").Coil("Q1")});
    editor.ContactClick(0, Qt::LeftButton);
    ASSERT_EQ(CellItemAction(0)->text(), "Normall&y Open ");
    gintLangOffset = Language::Portuguese;
    // Showing the window must rewrite captions that the click above already built in English.
    editor.show();
    EXPECT_EQ(CellItemAction(0)->text(), "Normalmente &Aberto ");
    EXPECT_EQ(ActionOf(Command::Cut)->text(), "Recor&tar");
    gintLangOffset = Language::English;
}

}  // namespace

#include "support/test_clock.h"

namespace {

// The clock is a member of the derived fixture, so it exists before SetUp shows the windows and is
// destroyed before they are.
class TimedEditorTest : public EditorWindowTest {
protected:
    TestClock clock;
};

TEST_F(TimedEditorTest, TheSuppressionAfterAScrollEndsAfter400Milliseconds) {
    ScrollTo(3);
    // One millisecond before the limit the click is still ignored; at exactly 400 the suppression
    // is over.
    clock.Advance(399ms);
    EXPECT_TRUE(editor.IgnoresNextClick());
    clock.Advance(1ms);
    EXPECT_FALSE(editor.IgnoresNextClick());
}

TEST_F(TimedEditorTest, TheLadderComesBack750MillisecondsAfterAnOpen) {
    // Disables the ladder area at once and starts the 750 milliseconds after which it is enabled
    // again.
    editor.DisableUntilOpened();
    auto* area = editor.findChild<QWidget*>("Picture4");
    EXPECT_FALSE(area->isEnabled());
    clock.Advance(749ms);
    EXPECT_FALSE(area->isEnabled());
    clock.Advance(1ms);
    EXPECT_TRUE(area->isEnabled());
}

}  // namespace

namespace {

TEST_F(EditorWindowTest, TheLiveViewColoursContactsAndCoilsButNotConnections) {
    const QColor on(0, 255, 0);
    // The callback answers by slot and ignores the kind, so it would colour connection 0 too; the
    // expectation below shows that the grid keeps the connection's own colour.
    editor.Grid()->SetLiveColours([&](VisibleCell cell) -> std::optional<QColor> {
        if (cell.slot == 0) return on;
        return std::nullopt;
    });
    const QImage image = editor.Grid()->grab().toImage();
    // Four pixels in from the corner, the pixel shows the background of the cell.
    const auto cornerOf = [&](CellKind kind) { return editor.Grid()->CellRect({kind, 0}).topLeft() + QPoint(4, 4); };
    EXPECT_EQ(image.pixelColor(cornerOf(CellKind::Contact)), on);
    EXPECT_EQ(image.pixelColor(cornerOf(CellKind::Coil)), on);
    EXPECT_EQ(image.pixelColor(cornerOf(CellKind::Connection)), FromColorRef(kScreenConnectColor));
    // A null callback ends the live view, and the next painting uses the normal colours.
    editor.Grid()->SetLiveColours(nullptr);
    EXPECT_EQ(editor.Grid()->grab().toImage().pixelColor(cornerOf(CellKind::Coil)), FromColorRef(kCoilBack));
}

}  // namespace

namespace {

TEST_F(EditorWindowTest, ALineNumberChoosesTheLineForTheLineCommands) {
    Load({Rung("I1").Coil("Q1"), Rung("I2").Coil("Q2"), Rung("I3").Coil("Q3")});
    RefreshLadderView(Check::Yes);
    QTest::mouseClick(editor.findChild<QToolButton*>("Command2(1)"), Qt::LeftButton);
    EXPECT_EQ(gintSelectedLine, 1);
    EXPECT_TRUE(IsHighlighted({CellKind::Coil, 1}));
    EXPECT_TRUE(ClipboardActsOnLine());
    EXPECT_EQ(ActionOf(Command::Cut)->text(), "Cu&t Line");
    EXPECT_EQ(CellItemAction(6)->text(), "Line &Delete");
    CellItemAction(7)->trigger();  // Line Insert
    // The new empty line takes index 1, so the I2 line moves to index 2; afterwards no line is
    // selected, which is -1.
    EXPECT_EQ(At(1, 0), kEmptyCell);
    EXPECT_EQ(At(2, 1), 211);
    EXPECT_EQ(gintSelectedLine, -1);
    ScrollTo(1);
    editor.ContactClick(0, Qt::LeftButton);
    EXPECT_FALSE(ClipboardActsOnLine()) << "a cell click gives the cell captions back";
    EXPECT_EQ(ActionOf(Command::Cut)->text(), "Cu&t");
}

}  // namespace

namespace {

// The keyboard goes where the user's keys would: to the widget that the window's focus stands on.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* focused = QApplication::focusWidget();
    // A failed ASSERT leaves this helper alone; the calling test goes on.
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, key, modifiers);
}

// A click on a line number selects the line's first contact; there, as on the ladder's other parts that are no line
// comment, the keys then move the view and the selection as after a click on a cell.
TEST_F(EditorWindowTest, KeysActAfterAClickOnTheLineNumbersAndTheLaddersFrame) {
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    for (const std::string_view clicked : {"Command2(2)", "Command1", "picRungNum", "Command3(1)", "VScroll1"}) {
        SCOPED_TRACE(clicked);
        ScrollTo(0);
        auto* target = editor.findChild<QWidget*>(QString::fromUtf8(clicked));
        ASSERT_NE(target, nullptr);
        editor.findChild<QPlainTextEdit*>("Text1(0)")->setFocus();  // the keyboard was typing a comment before
        // Three pixels above the lower edge lies inside all five targets, and on the scroll bar it
        // hits the arrow.
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(target->width() / 2, target->height() - 3));
        if (clicked == "VScroll1") ScrollTo(0);  // its arrow has moved the view
        if (clicked == "Command2(2)") {
            ASSERT_EQ(gintSelKind, CellKind::Contact);
            // Line number 2 selects the first contact of row 2: slot 3 * 2 = 6.
            ASSERT_EQ(gintSelSlot, 6);
        } else {
            // The other targets select nothing by themselves, so the same start is set by hand and
            // the expectations below hold for all of them.
            editor.ContactClick(6, Qt::LeftButton);
        }

        PressKey(Qt::Key_Down);
        EXPECT_EQ(gintSelSlot, 9) << "the first contact of the next line";
        PressKey(Qt::Key_PageDown);
        EXPECT_EQ(gintTopLine, 10);
        PressKey(Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(gintTopLine, kLastTopLine);
        PressKey(Qt::Key_PageUp);
        EXPECT_EQ(gintTopLine, kLastTopLine - 10);
    }

    // A click into a line comment keeps the keys for its text.
    auto* comment = editor.findChild<QPlainTextEdit*>("Text1(3)");
    // A text edit receives its mouse events through its viewport, so the click goes there.
    QTest::mouseClick(comment->viewport(), Qt::LeftButton);
    PressKey(Qt::Key_PageDown);
    EXPECT_EQ(gintTopLine, kLastTopLine - 10);
    EXPECT_EQ(QApplication::focusWidget(), comment);
}

}  // namespace
// Where the window is lower than the ten lines, the ladder moves by whole rows: to show the selection, and with the
// wheel past the first and the last line. The lines' scroll bar is the only vertical one.
TEST_F(EditorWindowTest, OnALowWindowTheLadderMovesByWholeRowsUnderOneScrollBar) {
    editor.resize(editor.width(), 300);
    QApplication::processEvents();
    auto* area = editor.findChild<QAbstractScrollArea*>("HScroll1");
    QScrollBar* hidden = area->verticalScrollBar();
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_TRUE(editor.findChild<QScrollBar*>("VScroll1")->isVisible());
    // The view begins at the headers or at the top of a row, never inside one.
    const auto viewTop = [&] {
        // The upper edge of the view in grid coordinates, mapped through the editor as the common
        // ancestor; 0 means the headers are at the top.
        return editor.Grid()->mapFrom(&editor, area->viewport()->mapTo(&editor, QPoint())).y();
    };
    const auto beginsAtARow = [&] {
        for (int row = 0; row < kVisibleRows; ++row) {
            const int into = viewTop() - editor.Grid()->CellRect({CellKind::Contact, 3 * row}).top();
            if (into >= 0 && into <= 1) return true;  // rows share their border line
        }
        return viewTop() == 0;
    };
    const auto rowInView = [&](int row) {
        const QRect cell = editor.Grid()->CellRect({CellKind::Contact, 3 * row});
        const QRect view(editor.Grid()->mapFrom(&editor, area->viewport()->mapTo(&editor, QPoint())),
                         area->viewport()->size());
        return view.top() <= cell.top() && cell.bottom() - 1 <= view.bottom();
    };
    const auto wheel = [&](int notches) {
        // Positive notches turn the wheel towards the user, which gives a negative delta and moves
        // down.
        QWheelEvent turn(QPointF(5, 5), QPointF(5, 5), {}, QPoint(0, -120 * notches), Qt::NoButton, {},
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(area->viewport(), &turn);
    };

    SelectCell({CellKind::Contact, 15});  // a contact of the sixth row, below the view
    EXPECT_TRUE(rowInView(5));
    EXPECT_GT(viewTop(), 0);
    EXPECT_TRUE(beginsAtARow()) << viewTop();
    SelectCell({CellKind::Contact, 27});  // and of the last row, where the view may end short of a whole row
    EXPECT_TRUE(rowInView(9));
    SelectCell({CellKind::Contact, 0});
    EXPECT_EQ(hidden->value(), 0) << "the headers come back with the first row";

    // With the headers in view, a turn down moves the lines and leaves the row offset at 0.
    wheel(1);
    EXPECT_EQ(gintTopLine, 1);
    EXPECT_EQ(hidden->value(), 0);
    ScrollTo(kLastTopLine);
    // The lines cannot move further, so the turns now shift the rows; ten turns are enough to
    // reach the last one.
    for (int turn = 0; turn < kVisibleRows; ++turn) wheel(1);
    EXPECT_EQ(gintTopLine, kLastTopLine);
    EXPECT_TRUE(rowInView(9)) << "line 250 is reached with the wheel";
    wheel(-1);
    EXPECT_TRUE(beginsAtARow()) << viewTop();
    for (int turn = 0; turn < kVisibleRows && hidden->value() > 0; ++turn) wheel(-1);
    EXPECT_EQ(hidden->value(), 0);
    EXPECT_EQ(gintTopLine, kLastTopLine) << "the rows above come back before the lines move";
    // The offset is back at 0, so this turn moves the lines: 240 becomes 239.
    wheel(-1);
    EXPECT_EQ(gintTopLine, kLastTopLine - 1);
}

#include <set>

namespace {

// The ladder on a window too low for its ten rows, as the electrician sees it: the lines wholly in sight, and whether
// the column headers and the selected cell are among them.
class LowWindowTest : public EditorWindowTest {
protected:
    void ResizeTo(int height) {
        editor.resize(editor.width(), height);
        // Lets the layout and the scroll ranges settle, which the helpers below read.
        QApplication::processEvents();
    }
    QScrollBar* RowOffset() const { return editor.findChild<QAbstractScrollArea*>("HScroll1")->verticalScrollBar(); }
    QRect View() const {
        const QWidget* viewport = editor.findChild<QAbstractScrollArea*>("HScroll1")->viewport();
        return {editor.Grid()->mapFrom(viewport, QPoint()), viewport->size()};
    }
    bool RowInSight(int row) const {
        const QRect cell = editor.Grid()->CellRect({CellKind::Contact, 3 * row});
        // Allows one pixel at the top, because a row's first pixel line may be covered by its
        // neighbour's border.
        return cell.top() + 1 >= View().top() && cell.bottom() <= View().bottom();  // rows share their border line
    }
    std::vector<int> LinesInSight() const {
        std::vector<int> lines;
        for (int row = 0; row < kVisibleRows; ++row) {
            if (RowInSight(row)) lines.push_back(gintTopLine + row);
        }
        return lines;
    }
    bool HeaderInSight() const { return View().top() == 0; }
    // At the headers, or at a row whose top border line, shared with the row above, is just out of sight.
    bool BeginsAtARow() const {
        return HeaderInSight() || std::ranges::any_of(std::views::iota(0, kVisibleRows), [&](int row) {
                   return View().top() == editor.Grid()->CellRect({CellKind::Contact, 3 * row}).top() + 1;
               });
    }
    bool SelectionInSight() const {
        const auto cell = SlotOfCell(gintEditorCursor[0]);
        // Needs a slot for the cursor's cell, its highlight and its row wholly in view; a cell
        // without a slot counts as out of sight.
        return cell && IsHighlighted(*cell) && RowInSight(RowOf(*cell));
    }
};

// Clicked on the lowest line in sight and walked on with the keys, the selected cell stays in sight; Ctrl+Home shows
// the headers and line 1, Ctrl+End line 250, and paging shows every line in turn, the selection going along.
TEST_F(LowWindowTest, EveryKeyLeavesTheSelectedCellInSightAndPagingShowsEveryLine) {
    // Kept before the loop shrinks the window, to restore the full height at the end.
    const int tenRows = editor.height();
    for (const int height : {300, 380}) {
        SCOPED_TRACE(height);
        ResizeTo(height);
        ScrollTo(0);
        editor.ContactClick(0, Qt::LeftButton);
        ASSERT_TRUE(HeaderInSight());
        const int lowest = LinesInSight().back();
        ASSERT_LE(lowest, 6) << "the window shows at most seven of the ten rows";
        // The top line is 0 here, so the line index is also the row, and 3 * lowest is its first
        // contact.
        editor.ContactClick(3 * lowest, Qt::LeftButton);
        for (int down = 0; down < 3; ++down) {
            Key(Qt::Key_Down);
            EXPECT_TRUE(SelectionInSight());
        }
        Key(Qt::Key_Home, Qt::ControlModifier);
        EXPECT_TRUE(HeaderInSight());
        EXPECT_EQ(LinesInSight().front(), 0);
        EXPECT_TRUE(SelectionInSight());

        for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp}) {
            std::set<int> shown;
            // Pages until a key changes neither the top line nor the row offset; the count merely
            // bounds the loop. Lines are gathered before the key, so the last view is included as
            // well.
            for (int page = 0; page < kLineCount; ++page) {
                const auto lines = LinesInSight();
                shown.insert(lines.begin(), lines.end());
                const auto view = std::pair(gintTopLine, View().top());
                Key(key);
                EXPECT_TRUE(SelectionInSight()) << "page " << page;
                // At the last top line the view may stop at its lower end, inside a row.
                EXPECT_TRUE(gintTopLine == kLastTopLine || BeginsAtARow()) << "page " << page;
                if (std::pair(gintTopLine, View().top()) == view) break;
            }
            EXPECT_EQ(shown.size(), std::size_t(kLineCount)) << "paging passes no line over";
        }
        EXPECT_TRUE(HeaderInSight()) << "Page Up ends at the headers";

        Key(Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(LinesInSight().back(), kLineCount - 1);
        EXPECT_TRUE(SelectionInSight());
        for (int down = 0; down < kVisibleRows; ++down) Key(Qt::Key_Down);
        ASSERT_EQ(gintEditorCursor[0] / kCellsPerLine, kLineCount - 1) << "walked to line 250";
        Key(Qt::Key_Home, Qt::ControlModifier);
        EXPECT_TRUE(HeaderInSight());
        EXPECT_EQ(LinesInSight().front(), 0);
        EXPECT_TRUE(SelectionInSight());
    }

    // Where the ten rows fit, the page keys move the view alone, by ten lines.
    ResizeTo(tenRows);
    // A maximum of 0 means that all ten rows fit and there is no row offset to move.
    ASSERT_EQ(RowOffset()->maximum(), 0);
    editor.ContactClick(4, Qt::LeftButton);
    const int selected = gintEditorCursor[0];
    Key(Qt::Key_PageDown);
    EXPECT_EQ(gintTopLine, 10);
    Key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(gintTopLine, kLastTopLine);
    Key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(gintTopLine, 0);
    // Unlike on the low window, paging and Ctrl+Home have left the selected cell alone.
    EXPECT_EQ(gintEditorCursor[0], selected);
}

// The wheel and the lines' scroll bar move the lines a step at a time also past the selected cell, which then leaves
// the view.
TEST_F(LowWindowTest, TheWheelAndTheScrollBarMoveTheLinesPastTheSelectedCell) {
    ResizeTo(380);
    // Two ways to go one line up, run through the same checks.
    const std::array<std::function<void()>, 2> steps{
        [&] {
            QWheelEvent up(QPointF(5, 5), QPointF(5, 5), {}, QPoint(0, 120), Qt::NoButton, {}, Qt::NoScrollPhase,
                           false);
            QApplication::sendEvent(editor.findChild<QAbstractScrollArea*>("HScroll1")->viewport(), &up);
        },
        [&] { editor.findChild<QScrollBar*>("VScroll1")->triggerAction(QAbstractSlider::SliderSingleStepSub); },
    };
    for (const auto& stepUp : steps) {
        ScrollTo(5);
        // Selects the lowest line in sight, which the first steps up push out of the view. Slots
        // count from the top row, so the top line is subtracted.
        editor.ContactClick(3 * (LinesInSight().back() - gintTopLine), Qt::LeftButton);
        for (int step = 0; step < 3; ++step) {
            const int first = LinesInSight().front();
            stepUp();
            EXPECT_EQ(LinesInSight().front(), first - 1) << "step " << step;
        }
        EXPECT_FALSE(SelectionInSight());
    }
}

// Shift+Tab from the control after the ladder walks up the line numbers, each of which comes into sight by whole rows.
TEST_F(LowWindowTest, TheLineNumbersThatShiftTabReachesComeIntoSightByWholeRows) {
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    ResizeTo(300);
    ScrollTo(0);
    editor.ContactClick(0, Qt::LeftButton);
    // Starts at the number of the last row, as Shift+Tab from behind would; the assertion at the
    // head of the loop then checks that each Backtab went up by one row.
    editor.findChild<QWidget*>("Command2(9)")->setFocus(Qt::BacktabFocusReason);
    for (int row = kVisibleRows - 1; row >= 0; --row) {
        SCOPED_TRACE(row);
        ASSERT_EQ(QApplication::focusWidget(), editor.findChild<QWidget*>(QString("Command2(%1)").arg(row)));
        EXPECT_TRUE(RowInSight(row));
        // At the largest offset the view ends with the last row and may begin inside another.
        EXPECT_TRUE(BeginsAtARow() || RowOffset()->value() == RowOffset()->maximum()) << View().top();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    }
}

}  // namespace
