// The soft text message window driven as the user drives it: typing and the embedded-data dialog in the editor,
// and the key panel of the device screen.
#include "messages/ui/run_text_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include "core/compiled_network.h"
#include "core/run_state.h"
#include "messages/message_scroll.h"
#include "messages/ui/embedded_data_dialog.h"
#include "shell/run_flags.h"
#include "shell/texts.h"
#include "support/ladder_builder.h"
#include "support/recording_user.h"
#include "support/test_clock.h"

namespace {

// EXPECT_NE records a missing name but does not leave the function, so the caller still gets the
// null pointer; ASSERT_NE cannot stand here, since it needs a function that returns void.
template <typename Control>
Control* Find(QWidget* window, const QString& name) {
    auto* control = window->findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
}

// Answers the embedded-data dialog as soon as it is open.
void WhenChooserOpens(std::function<void(QDialog&)> choose) {
    // A zero timer fires only once an event loop runs, and the next loop to run is the one of the
    // modal dialog. So this is called before the click that opens the dialog, and once for each
    // opening, as the timer is single-shot.
    QTimer::singleShot(0, [choose = std::move(choose)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        choose(*dialog);
        // The click that opened the dialog returns only when the dialog closes. A choice that
        // leaves it open would hang the test, so it is reported and the dialog rejected.
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the chooser is still open";
            dialog->reject();
        }
    });
}

// Without a position QTest clicks the centre of the control. The overload is chosen by the
// pointer's static type, so a radio button has to be looked up as QRadioButton to be clicked on
// its indicator.
void Click(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton);
}

// On its round indicator: a radio button stretched by its layout takes clicks only on its indicator and caption.
void Click(QRadioButton* option) {
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

class MessageWindow : public testing::Test {
protected:
    // The program, the language and the run flags are globals that outlive a test, so each test
    // starts by setting them anew.
    void SetUp() override {
        SetLanguage(Language::English);
        ResetLadderProgram();
        gblnSimRunning = false;
        gblnProgramModified = false;
    }
    void TearDown() override {
        // TearDown runs before the fixture's members are destroyed, so the timer is stopped while
        // the test clock still exists.
        MessageScrollTimer().Stop();
        gblnSimRunning = false;
    }

    TestClock clock;
    RecordingUser user;
};

TEST_F(MessageWindow, TypesAMessageWithACounterAndADateIntoTheProgram) {
    Load({Rung("C3").Coil("Q1")});
    RunTextWindow window;
    window.LoadMessage(0);
    window.show();
    // LoadMessage counts from 0 and the title from 1.
    ASSERT_EQ(window.windowTitle(), "Soft Text Message 1");
    auto* cells = Find<QWidget>(&window, "Picture1");
    QTest::keyClicks(cells, "LEVEL ");
    QTest::keyClick(cells, Qt::Key_W, Qt::AltModifier);  // no button's mnemonic here: nothing is typed

    WhenChooserOpens([](QDialog& dialog) {
        auto* counters = Find<QComboBox>(&dialog, "cmbCounterNo");
        QTest::keyClick(counters, Qt::Key_Down);
        Click(Find<QRadioButton>(&dialog, "Option2"));
        Click(Find<QPushButton>(&dialog, "OKButton"));
    });
    Click(Find<QPushButton>(&window, "Command4"));
    // The six typed characters and the counter's item fill the first row, 6 + 6 = 12 cells, so the
    // cursor stands at the start of the second row.
    EXPECT_EQ(window.Editor().Cursor(), (CursorPlace{1, 0}));

    WhenChooserOpens([](QDialog& dialog) {
        Click(Find<QRadioButton>(&dialog, "optDate"));
        Click(Find<QPushButton>(&dialog, "OKButton"));
    });
    Click(Find<QPushButton>(&window, "Command4"));
    QTest::keyClicks(cells, "OK");
    Click(Find<QPushButton>(&window, "Command3"));

    EXPECT_TRUE(user.Messages().empty());
    // Twelve cells to a row: the typed text takes cells 0 to 5 and the counter's item begins at 6;
    // the date's item begins at 12, where the cursor stood, and "OK" follows at 20 and 21. Cells
    // not written to stay blank.
    const std::array<Byte, kMessageLength> expected{'L', 'E', 'V', 'E', 'L', ' ', 96,  2,   3,   1,   32,  ' ',
                                                    96,  7,   32,  0,   32,  32,  32,  32,  'O', 'K', ' ', ' ',
                                                    ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    EXPECT_EQ(gbytSoftMessageText[0], expected);
    // SetUp cleared this flag, so it was set by the work done in the window.
    EXPECT_TRUE(gblnProgramModified);
}

TEST_F(MessageWindow, RefusesAnItemThatDoesNotFitAndAChoiceWithoutField) {
    Load({Rung("C3").Coil("Q1")});
    RunTextWindow window;
    window.LoadMessage(2);
    window.show();
    auto* cells = Find<QWidget>(&window, "Picture1");
    // One character more than in the test above: 7 of 12 cells are taken, and the 5 left in the
    // row are too few for the counter's item.
    QTest::keyClicks(cells, "1234567");

    WhenChooserOpens([this](QDialog& dialog) {
        QTest::keyClick(Find<QComboBox>(&dialog, "cmbCounterNo"), Qt::Key_Down);
        // No field is chosen yet, so OK only brings up a message and the dialog stays open; that
        // is why the same dialog can be answered again below.
        Click(Find<QPushButton>(&dialog, "OKButton"));
        // Checked while the dialog is still open: later the list also holds the refusal for
        // length, and this comparison with a single text would fail.
        EXPECT_EQ(user.Texts(), QStringList{"Select at least one parameter."});
        EXPECT_EQ(user.Messages().back().icon, Icon::None);
        Click(Find<QRadioButton>(&dialog, "Option1"));
        Click(Find<QPushButton>(&dialog, "OKButton"));
    });
    Click(Find<QPushButton>(&window, "Command4"));
    // The text is compared exactly, with its two spaces after "Length". It is the last entry
    // because the dialog's own message came before it.
    EXPECT_EQ(user.Texts().back(), "String Length  is more than Characters available");
    EXPECT_EQ(user.Messages().back().icon, Icon::Warning);

    Click(Find<QPushButton>(&window, "Command2"));
    // Had the editor's text been stored, this cell would hold the '1' typed first.
    EXPECT_EQ(gbytSoftMessageText[2][0], kBlank) << "Cancel stores nothing";
}

TEST_F(MessageWindow, DeviceScreenKeysDriveZKeysAndTheArrowPanelHides) {
    // Set before the window is built: the window is given no role and no message, and with the
    // simulation running it comes up as the device screen.
    gblnSimRunning = true;
    ResetCoilMaps();
    RunTextWindow window;
    ASSERT_EQ(window.WindowRole(), RunTextWindow::Role::DeviceScreen);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Device Screen");
    EXPECT_FALSE(Find<QToolButton>(&window, "ZKeyButton(4)")->isEnabled()) << "DEL";

    // Z-key mode has to be on first, since outside it Z1 leaves the state image alone.
    Click(Find<QToolButton>(&window, "ZKeyButton(5)"));
    EXPECT_TRUE(window.ZKeys().ZKeyMode());
    auto* z1 = Find<QToolButton>(&window, "ZKeyButton(0)");
    // Press and release are sent apart because the state is 1 only while the button is held; a
    // whole click would be back at 0 before the check.
    QTest::mousePress(z1, Qt::LeftButton);
    const ElementKindInfo& z = InfoOf(ElementKind::Z);
    EXPECT_EQ(gintElementState[z.stateBase], 1);
    // The closed state is the complement of the first: 0 while the key is held, 1 at rest.
    EXPECT_EQ(gintElementState[z.closedStateBase], 0);
    QTest::mouseRelease(z1, Qt::LeftButton);
    EXPECT_EQ(gintElementState[z.stateBase], 0);
    QTest::mousePress(z1, Qt::RightButton);
    EXPECT_EQ(gintElementState[z.stateBase], 1) << "any mouse button presses a key";
    QTest::mouseRelease(z1, Qt::RightButton);
    EXPECT_EQ(gintElementState[z.stateBase], 0);

    auto* hide = Find<QPushButton>(&window, "HideKeyWndButton");
    // Taken while the key panel still shows, to compare with the width once it is hidden.
    const int wide = window.sizeHint().width();
    Click(hide);
    EXPECT_EQ(hide->text(), ">>");
    EXPECT_FALSE(Find<QWidget>(&window, "frameKeys")->isVisible());
    EXPECT_LT(window.sizeHint().width(), wide);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible()) << "the device screen stays until the simulation ends";

    // Cleared first, so that the true below can come only from Shift+F5.
    gblnCommAbort = false;
    QTest::keyClick(hide, Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_FALSE(gblnSimRunning) << "Shift+F5 stops the simulation";
    EXPECT_TRUE(gblnCommAbort);
}

}  // namespace
