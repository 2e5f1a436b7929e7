// The comments window driven by the keyboard alone: every control is reached by Tab and Shift+Tab, and every kind's
// comments can be written, since the Ctrl keys of tabbed windows switch the tabs.
#include <QApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

#include "editor/ui/comments_window.h"
#include "editor_fixture.h"

namespace {

class CommentsWindowKeys : public EditorTest {
protected:
    void Open() {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ASSERT_EQ(Focused(), "txtComment") << "the window opens typing into the first comment";
    }

    static std::string Focused() {
        const QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName().toStdString() : "nothing";
    }
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    static void Type(const char* text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    // The row of the comment being typed.
    int TypingRow() const { return grid().rowAt(QApplication::focusWidget()->geometry().center().y()); }

    QTabBar& tabs() const { return *window.findChild<QTabBar*>("tabComments"); }
    QTableWidget& grid() const { return *window.findChild<QTableWidget*>("grdComment"); }

    CommentsWindow window;
};

// Tab walks the eight inputs' comments and goes on past the last to the buttons, the tabs and back to the first
// comment; Shift+Tab walks the same round the other way. Apply, reached so, writes what was typed.
TEST_F(CommentsWindowKeys, TabAndShiftTabGoRoundEveryControlOfTheWindow) {
    Open();
    for (const char* comment : {"Start", "Stop", "Door", "Limit", "Float", "Alarm", "Reset", "Key"}) {
        ASSERT_EQ(Focused(), "txtComment");
        Type(comment);
        Press(Qt::Key_Tab);
    }
    for (const char* next : {"OKButton", "ApplyButton", "CancelButton", "tabComments", "txtComment"}) {
        EXPECT_EQ(Focused(), next);
        if (Focused() != "txtComment") Press(Qt::Key_Tab);
    }
    EXPECT_EQ(TypingRow(), 0) << "Tab into the comments starts at the first";
    for (const char* back : {"tabComments", "CancelButton", "ApplyButton", "OKButton", "txtComment"}) {
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(Focused(), back);
    }
    EXPECT_EQ(TypingRow(), 7) << "Shift+Tab into the comments starts at the last";
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(TypingRow(), 6);

    for (int step = 0; step < 3; ++step) Press(Qt::Key_Tab);
    ASSERT_EQ(Focused(), "ApplyButton");
    Press(Qt::Key_Space);
    EXPECT_EQ(CommentOf(ElementKind::I, 0), "Start");
    EXPECT_EQ(CommentOf(ElementKind::I, 7), "Key");
    EXPECT_TRUE(gblnProgramModified);
}

// Ctrl+Tab and Ctrl+Page Down show the next kind, Ctrl+Shift+Tab and Ctrl+Page Up the one before, round the tabs,
// from the comment being typed, from a button or from the tabs; the keys then type into the first comment of the kind
// shown, and what was typed before is kept.
TEST_F(CommentsWindowKeys, TheCtrlKeysOfTabbedWindowsSwitchTheKinds) {
    struct Switch {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int from;
        int to;  // of the ten tabs of the DC base unit without modules: I Q T C P M A RTC Z X
        const char* pressedIn = "txtComment";
    };
    const Switch switches[] = {
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, 0, 1},
        {"Ctrl+Tab on the last", Qt::Key_Tab, Qt::ControlModifier, 9, 0},
        {"Ctrl+Page Down", Qt::Key_PageDown, Qt::ControlModifier, 2, 3},
        {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 3, 2},
        {"Ctrl+Shift+Tab on the first", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0, 9},
        {"Ctrl+Page Up", Qt::Key_PageUp, Qt::ControlModifier, 5, 4},
        {"Ctrl+Tab on a button", Qt::Key_Tab, Qt::ControlModifier, 1, 2, "CancelButton"},
        {"Ctrl+Page Up on the tabs", Qt::Key_PageUp, Qt::ControlModifier, 1, 0, "tabComments"},
    };
    const ElementKind kinds[] = {ElementKind::I, ElementKind::Q, ElementKind::T, ElementKind::C,
                                 ElementKind::P, ElementKind::M, ElementKind::A, ElementKind::TimeSwitch,
                                 ElementKind::Z, ElementKind::X};
    for (const Switch& it : switches) {
        SCOPED_TRACE(it.name);
        CommentOf(kinds[it.from], 0).clear();
        CommentOf(kinds[it.to], 0).clear();
        CommentsWindow shown;
        shown.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
        auto& tabBar = *shown.findChild<QTabBar*>("tabComments");
        ASSERT_EQ(tabBar.count(), 10);
        tabBar.setCurrentIndex(it.from);
        Type("Pump");
        shown.findChild<QWidget*>(it.pressedIn)->setFocus();
        Press(it.key, it.modifiers);
        EXPECT_EQ(tabBar.currentIndex(), it.to);
        if (Focused() != "txtComment") Press(Qt::Key_Tab);
        Type("Lamp");
        shown.findChild<QPushButton*>("OKButton")->click();
        EXPECT_EQ(CommentOf(kinds[it.from], 0), "Pump");
        EXPECT_EQ(CommentOf(kinds[it.to], 0), "Lamp");
    }
}

// On the tabs Left and Right go along them one by one, keeping the keyboard there, and change nothing; Tab then
// takes it into the first comment of the kind shown.
TEST_F(CommentsWindowKeys, LeftAndRightOnTheTabsGoAlongThem) {
    CommentOf(ElementKind::T, 0).clear();
    Open();
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(Focused(), "tabComments");
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    EXPECT_EQ(tabs().tabData(tabs().currentIndex()).toString(), "Timers");
    EXPECT_EQ(Focused(), "tabComments");
    EXPECT_FALSE(window.findChild<QPushButton*>("ApplyButton")->isEnabled());
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focused(), "txtComment");
    EXPECT_EQ(TypingRow(), 0);
    Type("Delay");
    window.findChild<QPushButton*>("OKButton")->click();
    EXPECT_EQ(CommentOf(ElementKind::T, 0), "Delay");
}

}  // namespace
