// The comments window and the Find window, driven as the user drives them.
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

#include <functional>

#include "core/run_state.h"
#include "editor/comments_draft.h"
#include "editor/toolbox_model.h"
#include "editor/ui/comments_window.h"
#include "editor/ui/find_window.h"
#include "editor/ui/toolbox_artwork.h"
#include "editor/ui/toolbox_window.h"
#include "editor_fixture.h"
#include "shell/texts.h"
#include "shell/ui/commands.h"
#include "support/qt_print.h"
#include "support/wheel_turn.h"

namespace {

// The tab list follows two globals, the PLC model and the three module flags: nine keys on the AC
// model without modules, sixteen on the DC model with all three. The keys are compared as literal
// strings and in order, so a renamed or moved tab shows up here.
TEST(CommentTabs, FollowTheModelAndTheModules) {
    gintPlcModel = kAcModel;
    gintExtModules = {0, 0, 0};
    QStringList keys;
    for (const CommentTab* tab : PresentCommentTabs()) keys << tab->key;
    EXPECT_EQ(keys, (QStringList{"Input I", "Output Q", "Timers", "Counters", "Comapre Counters", "Auxiliary Relays",
                                 "Time Switches", "Z Keys", "Soft text"}));
    // The DC model stays set when this test ends. EditorTest's SetUp resets neither the model nor
    // the modules, so a test that needs a certain model has to set it itself.
    gintPlcModel = kDcModel;
    gintExtModules = {1, 1, 1};
    EXPECT_EQ(PresentCommentTabs().size(), 16U);
    // The module flags are global and no SetUp clears them; left at 1 they would give the tests
    // that follow in this process extra tabs and elements.
    gintExtModules = {0, 0, 0};
}

TEST(CommentRule, HoldsForTextThatWasNotTyped) {
    // The comma and the ampersand are dropped, not replaced by a space. The spaces on both sides
    // of the ampersand remain, hence the two spaces before "right".
    EXPECT_EQ(KeepCommentRule("Pump, left & right"), "Pump left  right");
    // Text over the limit is cut to 50 characters rather than refused.
    EXPECT_EQ(KeepCommentRule(QString(60, 'x')).size(), 50);
}

// Adds a Commands object to the fresh editor. As a member it is built before the test body starts
// and destroyed after it ends, so it outlives the windows, which are locals of the tests.
class DialogTest : public EditorTest {
protected:
    Commands commands;
};

TEST_F(DialogTest, CommentsReachTheProgramOnlyByApplyOrOk) {
    ToolboxWindow toolbox;
    toolbox.OpenToolBar();
    CommentsWindow window;
    auto* grid = window.findChild<QTableWidget*>("grdComment");
    // Setting the item's text passes by the typing box, yet the comma must still go, so the rule
    // has to hold for the grid's items and not only for keys. Rows count from 0 and column 1 holds
    // the comments, so this is the third input.
    grid->item(2, 1)->setText("Door, closed");
    EXPECT_EQ(CommentOf(ElementKind::I, 2), "") << "a working copy only";
    window.findChild<QTabBar*>("tabComments")->setCurrentIndex(1);  // Output Q
    grid->item(0, 1)->setText("Motor");
    // One grid serves all the tabs and is filled anew at each change, so the text found on return
    // can only come from the window's working copy.
    window.findChild<QTabBar*>("tabComments")->setCurrentIndex(0);
    EXPECT_EQ(grid->item(2, 1)->text(), "Door closed") << "the edit survives the tab change";
    auto* apply = window.findChild<QPushButton*>("ApplyButton");
    ASSERT_TRUE(apply->isEnabled());
    apply->click();
    EXPECT_EQ(CommentOf(ElementKind::I, 2), "Door closed");
    EXPECT_EQ(CommentOf(ElementKind::Q, 0), "Motor");
    EXPECT_TRUE(gblnProgramModified);
    EXPECT_EQ(toolbox.findChild<QLineEdit*>("Text1(2)")->text(), "Door closed") << "the toolbox follows";
    // An edit made after Apply belongs to the working copy again, so Cancel drops it while what
    // was applied stays.
    grid->item(3, 1)->setText("lost");
    window.findChild<QPushButton*>("CancelButton")->click();
    EXPECT_EQ(CommentOf(ElementKind::I, 3), "");
}

// With every module fitted, the Polish tab captions are wider than a small screen; the buttons must stay on it.
TEST_F(DialogTest, TheCommentsWindowStaysOnTheScreenInEveryLanguage) {
    // The model, modules and language are set before the window is built, so that it is
    // constructed with the full set of tabs and the Polish captions.
    gintPlcModel = kDcModel;
    gintExtModules = {1, 1, 1};
    gintLangOffset = Language::Polish;
    CommentsWindow window;
    window.show();
    const QRect screen = window.screen()->availableGeometry();
    EXPECT_LE(window.width(), screen.width());
    // Both sides are in global coordinates, as availableGeometry gives them. Only the button's top
    // left corner is checked.
    EXPECT_TRUE(screen.contains(window.findChild<QPushButton*>("CancelButton")->mapToGlobal(QPoint(0, 0))));
    // Language and modules are globals that SetUp leaves alone, so they go back by hand. The
    // checks above are EXPECTs, which do not return early and skip this.
    gintLangOffset = Language::English;
    gintExtModules = {0, 0, 0};
}

// The window keeps its designed size with all sixteen tabs in the longest languages: the tabs that do not fit are
// reached by the tab bar's arrows, and no button is cut.
TEST_F(DialogTest, TheCommentsWindowKeepsItsDesignedSizeInEveryLanguage) {
    gintPlcModel = kDcModel;
    gintExtModules = {1, 1, 1};
    for (const Language language : {Language::English, Language::Portuguese, Language::Polish}) {
        SCOPED_TRACE(static_cast<int>(language));
        gintLangOffset = language;
        CommentsWindow window;
        window.show();
        // At 15 twips to the pixel, 7905 / 15 = 527 and 6330 / 15 = 422.
        EXPECT_EQ(window.size(), QSize(527, 422)) << "7905 x 6330 twips";
        auto* tabs = window.findChild<QTabBar*>("tabComments");
        ASSERT_EQ(tabs->count(), 16);
        // A precondition for the scrolling check below: if all the tabs fitted side by side, the
        // last one would be in sight without any scrolling.
        EXPECT_GT(tabs->sizeHint().width(), tabs->width()) << "the tabs do not all fit side by side";
        // The tab bar's rectangle is moved into the window's coordinates, since its own starts at
        // 0, 0 wherever the bar lies.
        const QRect shown(tabs->mapTo(&window, QPoint()), tabs->size());
        EXPECT_TRUE(window.rect().contains(shown));
        // Making a tab current is what scrolls it into sight; its rectangle is read only
        // afterwards, because scrolling moves it.
        tabs->setCurrentIndex(tabs->count() - 1);
        const QRect last = tabs->tabRect(tabs->count() - 1);
        EXPECT_TRUE(tabs->rect().contains(last)) << "the last tab is scrolled into sight";
        for (const char* name : {"OKButton", "ApplyButton", "CancelButton"}) {
            const auto* button = window.findChild<QPushButton*>(name);
            // A button narrower than its size hint would cut its caption in this language; the
            // next check catches one that is wide enough but runs over the window's edge.
            EXPECT_GE(button->width(), button->sizeHint().width()) << name;
            EXPECT_TRUE(window.rect().contains(QRect(button->mapTo(&window, QPoint()), button->size()))) << name;
        }
    }
    gintLangOffset = Language::English;
    gintExtModules = {0, 0, 0};
}

// The window opens typing into the first comment; the first key enables Apply, Enter goes on to the next comment,
// and the Enter of the buttons is OK's, which keeps what was typed.
TEST_F(DialogTest, TheCommentsWindowOpensTypingIntoTheFirstCommentAndEnterKeepsIt) {
    CommentsWindow window;
    window.show();
    // QApplication::focusWidget() gives a widget only while a window of the application is active,
    // so the wait has to come before the focus is read.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* typing = QApplication::focusWidget();
    ASSERT_NE(typing, nullptr);
    EXPECT_EQ(typing->objectName().toStdString(), "txtComment");
    auto* apply = window.findChild<QPushButton*>("ApplyButton");
    // One key alone, so that Apply is checked while the comment is still being typed and has not
    // yet gone into the grid.
    QTest::keyClick(typing, 'F');
    EXPECT_TRUE(apply->isEnabled()) << "enabled by the first key";
    QTest::keyClicks(typing, "an");
    QTest::keyClick(typing, Qt::Key_Return);
    auto* grid = window.findChild<QTableWidget*>("grdComment");
    EXPECT_EQ(grid->item(0, 1)->text(), "Fan");
    EXPECT_EQ(grid->currentRow(), 1) << "Enter goes on to the next comment";
    // The focus widget is asked for again, since the typing box of the second row need not be the
    // widget that served the first.
    QTest::keyClicks(QApplication::focusWidget(), "Door");
    EXPECT_TRUE(window.findChild<QPushButton*>("OKButton")->isDefault());
    // "Door" has not been ended by Enter, so OK has to take in the text of a typing box that is
    // still open. Return on the tab bar reaches the dialog's default button.
    QTest::keyClick(window.findChild<QTabBar*>("tabComments"), Qt::Key_Return);  // from anywhere but a comment
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(CommentOf(ElementKind::I, 0), "Fan");
    EXPECT_EQ(CommentOf(ElementKind::I, 1), "Door");
}

// However the user leaves a comment being typed, its text goes into the comments: by mouse, by key, by the buttons.
TEST_F(DialogTest, EveryWayOutOfATypedCommentKeepsIt) {
    // One way to leave a typed comment. The test types "Pump" into the first element of the tab,
    // runs leave, then clicks the close button; the comment must be in the program afterwards.
    struct WayOut {
        const char* name;
        const char* tab;  // where the comment is typed, into the first element
        ElementKind kind;
        std::function<void(QTabBar&, QTableWidget&, QDialog&)> leave;
        // OK unless a case names another button. "Apply, then Cancel" does, to show that Cancel
        // takes back nothing that Apply has written.
        const char* close = "OKButton";
    };
    // Finds the tab by the key kept as its data, not by its caption, so the language does not
    // matter. A key that no tab has clicks nothing.
    const auto clickTab = [](QTabBar& tabs, const char* key) {
        for (int tab = 0; tab < tabs.count(); ++tab) {
            if (tabs.tabData(tab).toString() == key)
                QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(tab).center());
        }
    };
    // Cell rectangles are in the viewport's coordinates, so the click goes to the viewport and not
    // to the grid around it.
    const auto clickCell = [](QTableWidget& grid, int row, int column) {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                          grid.visualRect(grid.model()->index(row, column)).center());
    };
    // The focus is looked up at the moment of the press, so the key goes to whatever is being
    // typed into then.
    const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    const auto button = [](QDialog& window, const char* name) { return window.findChild<QPushButton*>(name); };
    const std::vector<WayOut> waysOut{
        {"another tab", "Input I", ElementKind::I,
         [&](QTabBar& tabs, QTableWidget&, QDialog&) { clickTab(tabs, "Output Q"); }},
        {"another tab and back", "Timers", ElementKind::T,
         [&](QTabBar& tabs, QTableWidget&, QDialog&) {
             clickTab(tabs, "Counters");
             clickTab(tabs, "Timers");
         }},
        {"the scroll bar, then another tab", "Auxiliary Relays", ElementKind::M,
         [&](QTabBar& tabs, QTableWidget& grid, QDialog&) {
             QScrollBar* bar = grid.verticalScrollBar();
             // An ASSERT in a lambda returns from the lambda only: the failure is recorded, and
             // the loop below still closes the window and checks this case.
             ASSERT_GT(bar->maximum(), 0) << "the auxiliary relays do not fit in the grid";
             QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 30));
             clickTab(tabs, "Z Keys");
         }},
        {"another comment", "Input I", ElementKind::I,
         [&](QTabBar&, QTableWidget& grid, QDialog&) { clickCell(grid, 3, 1); }},
        {"an element name, then another tab", "Input I", ElementKind::I,
         [&](QTabBar& tabs, QTableWidget& grid, QDialog&) {
             // Column 0 holds the element names, which are no place to type; the comment must be
             // kept although the click lands on a cell without one.
             clickCell(grid, 3, 0);
             clickTab(tabs, "Output Q");
         }},
        {"the window beside the grid, then another tab", "Input I", ElementKind::I,
         [&](QTabBar& tabs, QTableWidget&, QDialog& window) {
             // Five pixels in from the lower left corner, in the window's margin, where neither
             // the grid nor a button lies.
             QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(5, window.height() - 5));
             clickTab(tabs, "Output Q");
         }},
        {"Enter, then another tab", "Input I", ElementKind::I,
         [&](QTabBar& tabs, QTableWidget&, QDialog&) {
             press(Qt::Key_Return);
             clickTab(tabs, "Output Q");
         }},
        {"Tab, then another tab", "Input I", ElementKind::I,
         [&](QTabBar& tabs, QTableWidget&, QDialog&) {
             press(Qt::Key_Tab);
             clickTab(tabs, "Output Q");
         }},
        {"Apply, then Cancel", "Input I", ElementKind::I,
         [&](QTabBar&, QTableWidget&, QDialog& window) {
             QTest::mouseClick(button(window, "ApplyButton"), Qt::LeftButton);
         },
         "CancelButton"},
        {"OK", "Input I", ElementKind::I, [](QTabBar&, QTableWidget&, QDialog&) {}},
    };
    for (const WayOut& way : waysOut) {
        SCOPED_TRACE(way.name);
        // SetUp runs once per test, not once per case, so a "Pump" left by the case before would
        // let this one pass without saving anything.
        CommentOf(way.kind, 0).clear();
        CommentsWindow window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        auto& tabs = *window.findChild<QTabBar*>("tabComments");
        auto& grid = *window.findChild<QTableWidget*>("grdComment");
        // A new window opens on the first tab already typing, so those cases need no click on a
        // tab; the others must find the typing box open after the change.
        if (way.tab != tabs.tabData(0).toString()) clickTab(tabs, way.tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        ASSERT_EQ(QApplication::focusWidget()->objectName().toStdString(), "txtComment")
            << "typing into the first comment";
        QTest::keyClicks(QApplication::focusWidget(), "Pump");
        way.leave(tabs, grid, window);
        QTest::mouseClick(button(window, way.close), Qt::LeftButton);
        EXPECT_EQ(CommentOf(way.kind, 0), "Pump");
        EXPECT_TRUE(gblnProgramModified);
        // Lowered again so that the next case has to raise it itself.
        gblnProgramModified = false;
    }
}

// Another tab shows its kind from the top, so the comment that takes the typing is in sight.
TEST_F(DialogTest, AnotherTabShowsTheCommentBeingTypedFromTheTop) {
    CommentsWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* tabs = window.findChild<QTabBar*>("tabComments");
    auto* grid = window.findChild<QTableWidget*>("grdComment");
    const auto tabOf = [&](const char* key) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (tabs->tabData(tab).toString() == key) return tab;
        }
        // No tab has the key. QTabBar ignores an index out of range, so the current tab would
        // simply stay.
        return -1;
    };
    tabs->setCurrentIndex(tabOf("Auxiliary Relays"));
    // Scrolls the relays to their end first; a grid that kept this offset for the next kind would
    // have its first comment out of sight.
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
    tabs->setCurrentIndex(tabOf("Counters"));
    QWidget* typing = QApplication::focusWidget();
    ASSERT_NE(typing, nullptr);
    EXPECT_EQ(typing->objectName().toStdString(), "txtComment");
    // The typing box is a child of the viewport, so its position can be compared with the
    // viewport's rectangle directly.
    EXPECT_TRUE(grid->viewport()->rect().contains(QRect(typing->pos(), typing->size())));
    EXPECT_EQ(grid->rowAt(typing->y()), 0);
}

// A click in the grid that picks no comment, or a while in which another window is in front (as while the title bar
// is dragged), leaves the comment being typed as it was, and the next keys go on typing into it, in sight; a click
// on an element's name goes on to that element's comment.
TEST_F(DialogTest, WhatPicksNoOtherCommentKeepsTheTyping) {
    // One interruption of the typing. "ABC" is typed before it and "DEF" after it; typedInto tells
    // which element's comment must receive the second part.
    struct Interruption {
        const char* name;
        const char* tab;
        ElementKind kind;
        std::function<void(QTableWidget&)> interrupt;
        // 0 is the element where the typing began, meaning that nothing else was picked. Only the
        // click on a name moves on, to row 2.
        int typedInto = 0;  // the element whose comment takes the keys after it
    };
    const auto tabOf = [](QTabBar& tabs, const char* key) {
        for (int tab = 0; tab < tabs.count(); ++tab) {
            if (tabs.tabData(tab).toString() == key) return tab;
        }
        return -1;
    };
    const auto track = [](QTableWidget& grid) {
        QScrollBar* bar = grid.verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0) << "the timers do not fit in the grid";
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 30));
        // Makes sure that the click really scrolled; otherwise the case would pass without having
        // disturbed anything.
        ASSERT_GT(bar->value(), 0) << "the click moved the grid";
    };
    const std::vector<Interruption> interruptions{
        {"the scroll bar's track", "Timers", ElementKind::T, track},
        {"the blank grid below the rows", "Input I", ElementKind::I,
         [](QTableWidget& grid) {
             // The last row's rectangle gives the place of the blank area: 20 pixels below its
             // bottom edge, which the next line checks to be still inside the viewport.
             const QRect last = grid.visualRect(grid.model()->index(grid.rowCount() - 1, 1));
             ASSERT_LT(last.bottom() + 20, grid.viewport()->height()) << "no room below the rows";
             QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + 20));
             // A double click is tried as well, since item views commonly start editing on one,
             // and here there is no item under it.
             QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + 20));
         }},
        {"the heading of the comments", "Input I", ElementKind::I,
         [](QTableWidget& grid) {
             QHeaderView* heading = grid.horizontalHeader();
             QTest::mouseClick(heading->viewport(), Qt::LeftButton, {},
                               QPoint(heading->sectionViewportPosition(1) + 20, heading->height() / 2));
         }},
        {"an element's name", "Input I", ElementKind::I,
         [](QTableWidget& grid) {
             // The name of the third element, in column 0; typing has to go on in column 1 of the
             // same row.
             QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                               grid.visualRect(grid.model()->index(2, 0)).center());
         },
         2},
        {"another window in front for a while", "Input I", ElementKind::I,
         [](QTableWidget& grid) {
             QWidget other;
             other.show();
             other.activateWindow();
             // Each activation is waited for, so that the typing box really loses the focus and
             // gets it back before "DEF" is typed. The other window is a local and goes when the
             // lambda ends.
             ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
             grid.window()->activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(grid.window()));
         }},
    };
    // Each in a window of its own; a failed step ends only its own case.
    const auto tryIt = [&](const Interruption& it) {
        CommentOf(it.kind, 0).clear();
        // The same comment as the line above when typedInto is 0; for the click on a name it
        // clears the second comment that the case checks.
        CommentOf(it.kind, it.typedInto).clear();
        CommentsWindow window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        auto& tabs = *window.findChild<QTabBar*>("tabComments");
        auto& grid = *window.findChild<QTableWidget*>("grdComment");
        tabs.setCurrentIndex(tabOf(tabs, it.tab));
        QApplication::processEvents();  // the grid lays out its new rows and its scroll bar
        QTest::keyClicks(QApplication::focusWidget(), "ABC");
        it.interrupt(grid);
        // Sent to whatever has the focus now, as real keys would be, so a focus lost to the grid
        // or the scroll bar shows up as missing letters.
        QTest::keyClicks(QApplication::focusWidget(), "DEF");
        QWidget* typing = QApplication::focusWidget();
        ASSERT_NE(typing, nullptr);
        ASSERT_EQ(typing->objectName().toStdString(), "txtComment");
        EXPECT_TRUE(grid.viewport()->rect().contains(QRect(typing->pos(), typing->size()))) << "in sight";
        // Measured at the middle of the typing box, so that a pixel of overlap at a row's edge
        // cannot name the neighbouring row.
        EXPECT_EQ(grid.rowAt(typing->y() + typing->height() / 2), it.typedInto);
        QTest::mouseClick(window.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        if (it.typedInto == 0) {
            // The whole "ABCDEF" shows that the typing went on where it was. Had the box been
            // reopened with its text selected, "DEF" would have replaced "ABC".
            EXPECT_EQ(CommentOf(it.kind, 0), "ABCDEF");
        } else {
            EXPECT_EQ(CommentOf(it.kind, 0), "ABC");
            EXPECT_EQ(CommentOf(it.kind, it.typedInto), "DEF");
        }
    };
    for (const Interruption& it : interruptions) {
        SCOPED_TRACE(it.name);
        tryIt(it);
    }
}

// The keys that move in the grid go from comment to comment; none stops on an element's name, where typing is lost.
TEST_F(DialogTest, KeysMoveFromCommentToComment) {
    // A key pressed while typing in row from, and the row whose comment must take the next keys.
    // Both count from 0, so 7 is the last of the eight inputs.
    struct Move {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int from;
        int to;  // of the eight inputs
    };
    // Enter on the last row wraps round to the first. The eight inputs fit into one page of the
    // grid, so Page Up from 5 goes to 0 and Page Down from 2 goes to 7.
    const Move moves[] = {
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, 3, 2},
        {"Enter on the last", Qt::Key_Return, Qt::NoModifier, 7, 0},
        {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, 3, 0},
        {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, 3, 7},
        {"Page Up", Qt::Key_PageUp, Qt::NoModifier, 5, 0},
        {"Page Down", Qt::Key_PageDown, Qt::NoModifier, 2, 7},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.name);
        for (int input = 0; input < 8; ++input) CommentOf(ElementKind::I, input).clear();
        CommentsWindow window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        auto& grid = *window.findChild<QTableWidget*>("grdComment");
        // A single click on a comment is enough to start typing into it.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                          grid.visualRect(grid.model()->index(move.from, 1)).center());
        QTest::keyClicks(QApplication::focusWidget(), "Fan");
        QTest::keyClick(QApplication::focusWidget(), move.key, move.modifiers);
        // If the key had stopped on a name in column 0, these letters would reach no comment and
        // the check of "Door" would fail.
        QTest::keyClicks(QApplication::focusWidget(), "Door");
        QTest::mouseClick(window.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        EXPECT_EQ(CommentOf(ElementKind::I, move.from), "Fan");
        EXPECT_EQ(CommentOf(ElementKind::I, move.to), "Door");
    }
}

// Esc is Cancel also while the first comment is being typed, as it opens: one key closes the window, writing nothing.
TEST_F(DialogTest, EscWhileTypingACommentIsCancel) {
    CommentsWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* typing = QApplication::focusWidget();
    ASSERT_NE(typing, nullptr);
    ASSERT_EQ(typing->objectName().toStdString(), "txtComment");
    QTest::keyClicks(typing, "Pump");
    // A typing box in a Qt item view normally takes the first Esc to close itself, which would
    // need a second one for the dialog; here a single press has to do both.
    QTest::keyClick(typing, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_EQ(CommentOf(ElementKind::I, 0), "");
    EXPECT_FALSE(gblnProgramModified);
}

TEST_F(DialogTest, OkWithoutAnEditWritesNothing) {
    CommentsWindow window;
    // click() works on a window that was never shown. SetUp has lowered the flag, so only OK
    // itself could raise it here.
    window.findChild<QPushButton*>("OKButton")->click();
    EXPECT_FALSE(gblnProgramModified);
}

TEST_F(DialogTest, TheToolboxCommentBoxKeepsTheRuleAndMarksTheProgram) {
    ToolboxWindow toolbox;
    toolbox.OpenToolBar();
    auto* box = toolbox.findChild<QLineEdit*>("Text1(0)");
    // The toolbox has no Apply: each key goes to the program at once. The comma and the ampersand
    // are dropped and the space after each stays, which gives two spaces.
    QTest::keyClicks(box, "Go, & stop");
    EXPECT_EQ(CommentOf(ElementKind::I, 0), "Go  stop");
    EXPECT_TRUE(gblnProgramModified);
    // Lowered so that the deletion alone has to raise it again.
    gblnProgramModified = false;
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(CommentOf(ElementKind::I, 0), "");
    EXPECT_TRUE(gblnProgramModified) << "a deletion is a change";
}

// The inputs button is grey lines and a green arrow: on a dark desktop its lines must turn light to be seen.
TEST(ToolboxArtwork, DrawsItsLinesLightOnADarkDesktop) {
    // Gives the lightness, 0 to 255, of the lightest grey pixel. The icon is asked for anew at
    // each call, so that it is drawn for the palette then in force.
    const auto lightestGrey = [] {
        const QImage image = ToolboxIcon("toolbox-inputs").pixmap(QSize(24, 24)).toImage();
        int lightest = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                // Leaves out the mostly transparent pixels, such as soft edges, and by the
                // saturation the green arrow, so that only the lines are measured.
                if (colour.alpha() > 128 && colour.hslSaturation() < 60)
                    lightest = std::max(lightest, colour.lightness());
            }
        }
        return lightest;
    };
    // The palette belongs to the whole application and is put back at the end; the checks between
    // are EXPECTs, so a failure does not skip that.
    const QPalette desktop = QApplication::palette();
    EXPECT_LT(lightestGrey(), 128);
    QPalette dark = desktop;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    QApplication::setPalette(dark);
    EXPECT_GT(lightestGrey(), 180);
    QApplication::setPalette(desktop);
}

TEST_F(DialogTest, TheToolboxRowsGiveTheirElement) {
    ToolboxWindow toolbox;
    toolbox.OpenToolBar();
    toolbox.CategoryAction(ToolCategory::Timers)->trigger();
    ChooseToolRow(2);
    // The pair is the element's code and its operand. Operands here are 210 plus the element's
    // index from 0: row 2 of the timers gives 210 + 2 = 212.
    EXPECT_EQ(gintToolElement, (std::array<Cell, 2>{84, 212}));
    toolbox.CategoryAction(ToolCategory::AuxiliaryRelays)->trigger();
    // Pages count from 0 and hold 16 relays, so row 2 of page 3 is index 3 * 16 + 2 = 50: operand
    // 260, label M-51.
    SelectRelayPage(3);
    ChooseToolRow(2);
    EXPECT_EQ(gintToolElement, (std::array<Cell, 2>{77, 260}));
    EXPECT_EQ(ToolRowLabel(2), "M-51");
    toolbox.CategoryAction(ToolCategory::TimeSwitches)->trigger();
    EXPECT_EQ(ToolRowLabel(0), QString(QChar(0xD8)) + "-1");
    toolbox.CategoryAction(ToolCategory::Outputs)->trigger();
    // With four outputs the rows in use are 0 to 3, so the comment box of row 4 is the first that
    // must be disabled.
    EXPECT_EQ(ToolRowCount(), 4);
    EXPECT_FALSE(toolbox.findChild<QLineEdit*>("Text1(4)")->isEnabled());
    gintPlcModel = kAcModel;
    // Setting the global alone does not redraw the toolbox; ShowModelInfo brings its buttons in
    // line with the model.
    toolbox.ShowModelInfo();
    EXPECT_FALSE(toolbox.CategoryAction(ToolCategory::AnalogFunctions)->isEnabled());
    gintPlcModel = kDcModel;
}

// Over the list of the auxiliary relays the wheel turns their pages as the page bar does, a notch a page and no
// further than the last; the comment being typed stays with its relay. Where there are no pages it changes nothing.
TEST_F(DialogTest, TheWheelOverTheToolboxListTurnsThePagesOfTheRelays) {
    // Index 19 = 16 + 3, so it appears in the box of row 3 once the second page is shown, the same
    // box that is typed into below.
    CommentOf(ElementKind::M, 19) = "Fan";  // M-20, the fourth row of the second page
    ToolboxWindow toolbox;
    toolbox.OpenToolBar();
    toolbox.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&toolbox));
    toolbox.CategoryAction(ToolCategory::AuxiliaryRelays)->trigger();
    const auto widget = [&toolbox](const char* name) { return toolbox.findChild<QWidget*>(name); };
    auto* pages = toolbox.findChild<QScrollBar*>("VScroll1");
    auto* box = toolbox.findChild<QLineEdit*>("Text1(3)");
    box->setFocus();
    QTest::keyClicks(box, "Pump");

    // Qt counts 120 units to a notch of the wheel; a negative vertical value turns towards the
    // user and so to the next page.
    TurnWheelOver(box, {0, -120});  // one notch towards the user
    EXPECT_EQ(pages->value(), 1);
    EXPECT_EQ(toolbox.findChild<QLabel*>("lblElement(0)")->text(), "M-17");
    EXPECT_EQ(box->text(), "Fan");
    // The box now shows another relay, but what was typed before the turn stays with M-4, index 3
    // of the first page.
    EXPECT_EQ(CommentOf(ElementKind::M, 3), "Pump");
    QTest::keyClick(box, Qt::Key_Tab);
    // Tab goes on to the next row of the page now shown: row 4 of page 1 is index 20.
    EXPECT_EQ(QApplication::focusWidget(), widget("Text1(4)"));
    QTest::keyClicks(QApplication::focusWidget(), "Lamp");
    EXPECT_EQ(CommentOf(ElementKind::M, 20), "Lamp") << "typed into M-21";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), box);

    // Three more notches from page 1, over a label, a picture and a comment box: the first two
    // reach page 3, the third must change nothing.
    TurnWheelOver(widget("lblElement(5)"), {0, -120});
    TurnWheelOver(widget("Picture2(9)"), {0, -120});
    TurnWheelOver(widget("Text1(15)"), {0, -120});
    EXPECT_EQ(pages->value(), 3) << "the last page";
    TurnWheelOver(widget("Text1(0)"), {-120, 0});
    EXPECT_EQ(pages->value(), 3) << "a sideways turn";
    // Page 3 back to 0, one page for each notch, this time over the check mark.
    for (int notch = 0; notch < 3; ++notch) TurnWheelOver(widget("CheckMark(2)"), {0, 120});
    EXPECT_EQ(pages->value(), 0);
    EXPECT_EQ(box->text(), "Pump");

    toolbox.CategoryAction(ToolCategory::Timers)->trigger();
    ChooseToolRow(2);
    TurnWheelOver(widget("Text1(0)"), {0, -120});
    // Turning over a list without pages must not move the relay page behind its back, nor let go
    // of the chosen row.
    EXPECT_EQ(gintRelayPage, 0);
    EXPECT_EQ(gintSelTool, 2) << "T-3 stays chosen";
}

TEST_F(DialogTest, FindSelectsTheNextHitAndNamesItsButton) {
    Load({Rung("I1"), Rung("Q1")});
    Select(CellKind::Contact, 0);
    FindWindow window;
    window.findChild<QComboBox*>("cmbFind")->setCurrentText("Q");
    auto* number = window.findChild<QLineEdit*>("txtFindVal");
    QTest::keyClicks(number, "a1x9");
    // The field takes digits only: "a" and "x" are refused, and the 1 and the 9 close up to 19.
    EXPECT_EQ(number->text(), "19");
    number->setText("1");
    auto* find = window.findChild<QPushButton*>("btnFind");
    find->click();
    EXPECT_EQ(gintEditorCursor[0], CellIndex(1, 0));
    EXPECT_EQ(find->text(), GetText(Text::FindNext));
    // Set from code and not typed, so the button has to follow any change of the text, not just
    // keys.
    number->setText("2");
    EXPECT_EQ(find->text(), GetText(Text::FindButton)) << "a changed number starts anew";
}

TEST_F(DialogTest, ASimulationClosesFind) {
    FindWindow window;
    window.show();
    // The signal is raised directly, without running a simulation. No events are processed before
    // the check, so the window has to close while the signal is being delivered.
    emit TheSimulationEvents().SimulationStarted();
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
