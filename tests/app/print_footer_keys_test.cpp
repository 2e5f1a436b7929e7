// The keys beside the real main window and its menu bar in the print-footer mode, and after the detailed printout
// that shows the ladder as that mode does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/main_window.h"
#include "editor/editor_view.h"
#include "shell/ui/commands.h"
#include "support/file_fixture.h"
#include "support/test_clock.h"

namespace {

class PrintFooterKeys : public FileCommands {
protected:
    void SetUp() override {
        FileCommands::SetUp();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Alt+O where the keyboard is, or to the window when no control has it; the menu that it opened, if any, is
    // closed again and given.
    QString PressAltO() {
        QWidget* keys = QApplication::focusWidget();
        QTest::keyClick(keys ? keys : &window, Qt::Key_O, Qt::AltModifier);
        QString opened;
        if (QWidget* menu = QApplication::activePopupWidget()) {
            opened = menu->objectName();
            menu->close();
        }
        return opened;
    }

    MainWindow window;
};

// Options has the same access key as the footer's OK.
TEST_F(PrintFooterKeys, TheAccessKeyThatOkShowsPressesIt) {
    QAction* footerMode = ActionOf(Command::EditPrintFooter);
    for (const char* keyboard : {"where the mode left it", "Text2(0)"}) {
        SCOPED_TRACE(keyboard);
        footerMode->trigger();
        ASSERT_TRUE(footerMode->isChecked());
        if (auto* box = window.findChild<QLineEdit*>(keyboard)) box->setFocus();
        EXPECT_EQ(PressAltO(), "") << "no menu opens";
        EXPECT_FALSE(footerMode->isChecked()) << "OK ended the mode";
    }
    EXPECT_EQ(PressAltO(), "mnuOptionS") << "outside the mode the key opens the menu again";
}

TEST_F(PrintFooterKeys, AfterTheDetailedPrintoutTheKeysAreWhereTheyWere) {
    TestClock clock;  // the printout's pauses between pages
    Load({Rung("I1").Coil("Q1")});
    RefreshLadderView(Check::Yes);
    QWidget* cells = window.findChild<QWidget*>("picHScroll");
    ASSERT_EQ(QApplication::focusWidget(), cells);
    // Printed, or cancelled in the page chooser.
    for (const char* answer : {"Command3", "Command2"}) {
        SCOPED_TRACE(answer);
        QTimer::singleShot(0, [answer] {
            if (QWidget* chooser = QApplication::activeModalWidget()) {
                chooser->findChild<QPushButton*>(answer)->click();
            }
        });
        ActionOf(Command::PrintDetail)->trigger();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &window; }));
        QWidget* keys = QApplication::focusWidget();
        ASSERT_EQ(keys, cells) << "the keyboard is in " << (keys ? keys->objectName().toStdString() : "no control");
        const int slot = gintSelSlot;
        QTest::keyClick(keys, Qt::Key_Down);
        EXPECT_EQ(gintSelSlot, slot + 3) << "Down goes to the contact below";
    }
}

}  // namespace
