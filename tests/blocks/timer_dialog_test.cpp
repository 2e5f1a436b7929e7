// The timer dialog's own behaviour: the mode grid by mouse and keys, the preset boxes, the embedded items of a timer
// that loses its off time, and the live time.
#include "blocks/ui/timer_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>

#include "blocks/block_events.h"
#include "blocks/block_rows.h"
#include "blocks/timer_modes.h"
#include "dialog_fixture.h"
#include "shell/decimal_separator.h"
#include "shell/texts.h"
#include "support/qt_print.h"

namespace {

// Drives the timer dialog through its widgets and checks the stored parameter rows, the emitted
// block events and the texts shown. A test normally stores a timer with StoreTimer(), opens the
// dialog on it, changes something by mouse or key and accepts with Ok(). Widgets are found by
// object name, so renaming one in the dialog breaks these tests at run time, not at compile time.
// Parameter rows, elapsed times, phases, separator and language are globals, and several tests
// restore what they changed as their last step.
class TimerDialogTest : public DialogTest {
protected:
    // Writes the global parameter row directly, so it has to come before Open() for the dialog to
    // load it. The timer index counts from zero.
    void StoreTimer(int timer, int mode, TimerPreset preset1, TimerPreset preset2 = {}) {
        WriteTimer({.mode = mode, .preset1 = preset1, .preset2 = preset2}, gbytTimerParams[timer]);
    }
    // The same button accepts the dialog while editing and serves as the update button in run
    // mode.
    void Ok() { Find<QPushButton>("Command3")->click(); }
    QTableWidget* Grid() { return Find<QTableWidget>("gd1"); }
};

TEST_F(TimerDialogTest, ArrowKeysChooseAModeAsAClickDoes) {
    StoreTimer(0, 0, {TimeBase::Seconds, {0, 0, 5, 0}});
    Open(BlockKind::Timer, 0);
    EXPECT_FALSE(Find<QGroupBox>("Frame2(2)")->isVisible());
    Grid()->setFocus();
    // Three steps down from the stored mode 0 end on row 3, which is mode D.
    for (int i = 0; i < 3; ++i) QTest::keyClick(Grid(), Qt::Key_Down);
    // Mode D runs an on time and an off time, whose unit is then saved with it.
    EXPECT_TRUE(Find<QGroupBox>("Frame2(2)")->isVisible());
    EXPECT_EQ(Find<QGroupBox>("Frame2(0)")->title(), "SP ON");
    Find<QRadioButton>("Option2(7)")->click();
    Ok();
    EXPECT_EQ(gbytTimerParams[0][TimerField::Mode], 3);
    // The two units share one byte: the off time's unit, 1, is in the upper half and the on
    // time's, still seconds with 0, in the lower half.
    EXPECT_EQ(gbytTimerParams[0][TimerField::TimeBases], 0x10);
}

TEST_F(TimerDialogTest, ItemsGoOnlyWhenATimerLosesItsOffTime) {
    QSignalSpy removed(&TheBlockEvents(), &BlockEvents::TimerItemsObsolete);
    struct Case {
        int storedMode;
        int chosenRow;  // -1 a mere click on the stored row
        bool removes;
    };
    // Only the change from mode 4 to mode 0 drops an off time. Mode 0 to 5 gains one, 5 to 6 keeps
    // one, and a click on the stored row changes nothing.
    for (const Case& c : {Case{4, -1, false}, Case{4, 0, true}, Case{0, 5, false}, Case{5, 6, false}}) {
        StoreTimer(2, c.storedMode, {TimeBase::Seconds, {0, 0, 1, 0}});
        Open(BlockKind::Timer, 2);
        const int row = c.chosenRow < 0 ? c.storedMode : c.chosenRow;
        // Cells live in the grid's viewport and visualRect() is in its coordinates, so the click
        // must go to the viewport, not to the grid.
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {},
                          Grid()->visualRect(Grid()->model()->index(row, 1)).center());
        Ok();
        // The spy must be empty at the start of each case; takeFirst() below sees to that after a
        // case that emits.
        ASSERT_EQ(removed.size(), c.removes ? 1 : 0) << c.storedMode << " to " << row;
        if (c.removes) {
            // The signal carries the timer's number counted from one, so index 2 arrives as 3.
            EXPECT_EQ(removed.takeFirst().at(0).toInt(), 3);
        }
    }
}

TEST_F(TimerDialogTest, ASwitchToAnotherTimerDoesNotRemoveItsItems) {
    QSignalSpy removed(&TheBlockEvents(), &BlockEvents::TimerItemsObsolete);
    StoreTimer(0, 4, {TimeBase::Seconds, {0, 0, 1, 0}});
    // Both timers have an off time, so neither the switch nor the final accept takes one away.
    StoreTimer(1, 4, {TimeBase::Seconds, {0, 0, 1, 0}});
    Open(BlockKind::Timer, 0);
    Grid()->setFocus();
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {},
                      Grid()->visualRect(Grid()->model()->index(4, 1)).center());
    // The answer has to be set first, because setCurrentIndex() runs the connected handlers before
    // it returns.
    user_.Answer(Answer::No);
    Find<QComboBox>("Combo1")->setCurrentIndex(1);
    Ok();
    EXPECT_EQ(removed.size(), 0);
}

struct PresetCase {
    QChar separator;
    const char* typed;
    PresetDigits stored;
};

TEST_F(TimerDialogTest, PresetsTakeEitherSeparatorAndStoreOnlyValidDigits) {
    // Zero and an empty box both store 0, 0, 0, 1, the smallest preset of 0.1 s.
    const std::array cases{
        PresetCase{u'.', "12.5", {0, 1, 2, 5}}, PresetCase{u',', "12,5", {0, 1, 2, 5}},
        PresetCase{u',', "7.3", {0, 0, 7, 3}},  PresetCase{u'.', "0", {0, 0, 0, 1}},
        PresetCase{u'.', "", {0, 0, 0, 1}},
    };
    for (const PresetCase& c : cases) {
        gstrDecimalSep = c.separator;
        // Storing 5.0 s anew for each case means an accept that saved nothing shows up as 0, 0, 5,
        // 0, not as the digits of the case before.
        StoreTimer(0, 0, {TimeBase::Seconds, {0, 0, 5, 0}});
        Open(BlockKind::Timer, 0);
        Type("Text1(0)", c.typed);
        Ok();
        const auto& row = gbytTimerParams[0];
        // Bytes 3 to 6 of the row hold the first preset's digits, highest first: "7.3" becomes 0,
        // 0, 7, 3.
        EXPECT_EQ((PresetDigits{row[3], row[4], row[5], row[6]}), c.stored) << c.typed;
    }
    gstrDecimalSep = u'.';
}

TEST_F(TimerDialogTest, PresetLimits) {
    StoreTimer(0, 0, {TimeBase::Seconds, {0, 0, 5, 0}});
    Open(BlockKind::Timer, 0);
    Type("Text1(0)", "1000");
    // An entry above the limit gives one message and is then replaced by the limit itself.
    EXPECT_EQ(user_.Texts(), QStringList{"Maximum Value is 999.9"});
    EXPECT_EQ(Find<QLineEdit>("Text1(0)")->text(), "999.9");

    // Pasted text keeps only the digits and one separator.
    Paste("Text1(0)", "x12.5.");
    EXPECT_EQ(Find<QLineEdit>("Text1(0)")->text(), "12.5");

    // This unit splits the preset over two boxes, and the second one stops at 59.
    Find<QRadioButton>("Option2(1)")->click();
    Type("Text1(1)", "75");
    EXPECT_EQ(Find<QLineEdit>("Text1(1)")->text(), "59");
    Type("Text1(0)", "00");
    Type("Text1(1)", "00");
    // Both boxes at 00 would make a preset of zero, so the second is raised to 01.
    EXPECT_EQ(Find<QLineEdit>("Text1(1)")->text(), "01");
}

TEST_F(TimerDialogTest, LiveTimeIsRoundedOnceThenSplit) {
    StoreTimer(4, 4, {TimeBase::MinutesSeconds, {0, 2, 0, 0}}, {TimeBase::HoursMinutes, {0, 2, 0, 0}});
    // Works from the stored rows, so it follows StoreTimer().
    ComputeTimerPresets();
    Open(BlockKind::Timer, 4, true);
    // 59.6 s rounds to 60 s before the split, giving 01 and 00; splitting first would leave the
    // minutes at 00.
    gsngTimerElapsed[4] = 59.6;
    gbytTimerPhase[4] = 1;
    dialog_->RefreshLive();
    EXPECT_EQ(Find<QLineEdit>("Text1(2)")->text(), "01");
    EXPECT_EQ(Find<QLineEdit>("Text1(3)")->text(), "00");

    // The second preset runs: the on time shows zero, the off time counts in hours and minutes.
    gsngTimerElapsed[4] = 3599.6;
    gbytTimerPhase[4] = 2;
    dialog_->RefreshLive();
    EXPECT_EQ(Find<QLineEdit>("Text1(2)")->text(), "00");
    // For the off time the higher box number holds the hours: Text1(7) is the hours and Text1(6)
    // the minutes.
    EXPECT_EQ(Find<QLineEdit>("Text1(7)")->text(), "01");
    EXPECT_EQ(Find<QLineEdit>("Text1(6)")->text(), "00");
    EXPECT_EQ(Find<QLabel>("Label6(0)")->text(), "Trigger: Unconnected");
    gsngTimerElapsed[4] = 0;
    gbytTimerPhase[4] = 0;
}

TEST_F(TimerDialogTest, AModeOutOfRangeOpensAsModeAWithoutTheLastTimersValues) {
    // Timer 1 starts with two presets in hours and minutes, so anything left over after the switch
    // would be visible.
    StoreTimer(0, 4, {TimeBase::HoursMinutes, {0, 3, 0, 0}}, {TimeBase::HoursMinutes, {0, 4, 0, 0}});
    // The modes run from 0 to 12, so 77 matches none of them.
    gbytTimerParams[1][TimerField::Mode] = 77;
    Open(BlockKind::Timer, 0);
    Find<QComboBox>("Combo1")->setCurrentIndex(1);
    EXPECT_FALSE(Find<QGroupBox>("Frame2(2)")->isVisible());
    EXPECT_EQ(Find<QGroupBox>("Frame2(0)")->title(), "SP");
    EXPECT_EQ(Grid()->currentRow(), 0);
    // "000.0" is the seconds format; a leftover from the timer before would read 03.
    EXPECT_EQ(Find<QLineEdit>("Text1(0)")->text(), "000.0");
}

}  // namespace

namespace {

TEST_F(TimerDialogTest, RunModeUpdateFollowsTheTypedPreset) {
    StoreTimer(0, 0, {TimeBase::Seconds, {0, 0, 5, 0}});
    Open(BlockKind::Timer, 0, true);
    auto* update = Find<QPushButton>("Command3");
    Type("Text1(0)", "0");
    // Zero can't be sent to a running timer, so the button stays disabled until the box holds a
    // usable value.
    EXPECT_FALSE(update->isEnabled());
    Type("Text1(0)", "2.5");
    EXPECT_TRUE(update->isEnabled());
    update->click();
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_DOUBLE_EQ(gsngTimerPreset1[0], 2.5);
    EXPECT_TRUE(gblnTimerPresetChanged[0]);
    // Only the value changed and the unit stayed seconds, so just the preset flag may be set.
    EXPECT_FALSE(gblnTimerBaseChanged[0]);
    gblnTimerPresetChanged[0] = false;
}

TEST(TimerModeNames, EachLanguageShowsItsOwnNamesAndTheRestKeepTheSharedColumn) {
    struct Case {
        Language language;
        int mode;
        const char* name;
    };
    for (const Case& test : {
             Case{Language::English, 0, "On-Delay"},
             Case{Language::Portuguese, 0, "Temporizador em retardo"},
             Case{Language::Portuguese, 3, "Equal/ Unequal ON / OFF 1"},
             // Polish never shows a Portuguese name: modes A to C have Polish ones.
             Case{Language::Polish, 0, "Opóźnienie załączenia"},
             Case{Language::Polish, 1, "Opóźnienie wyłączenia"},
             Case{Language::Polish, 2, "Pojedynczy impuls"},
             Case{Language::Polish, 3, "Equal/ Unequal ON / OFF 1"},
             Case{Language::Polish, 4, "Equal/Unequal ON/OFF 2"},
         }) {
        // ModeName() takes the language from this global, which is set directly here and put back
        // after the loop.
        gintLangOffset = test.language;
        EXPECT_EQ(ModeName(test.mode), QString::fromUtf8(test.name)) << static_cast<int>(test.language);
    }
    gintLangOffset = Language::English;
}

}  // namespace

TEST_F(TimerDialogTest, TabRunsFromTheChosenOptionsThroughTheGridAndThePresetsToTheButtons) {
    // Mode 3 has two presets, so both preset groups are visible and take part in the Tab order.
    StoreTimer(0, 3, {TimeBase::Seconds, {0, 0, 5, 0}}, {TimeBase::MinutesSeconds, {0, 1, 0, 0}});
    Open(BlockKind::Timer, 0);
    dialog_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Option1(1)") << "the chosen Locked option, No";
    QStringList reached;
    for (int step = 0; step < 9; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    // Tab enters a radio group at its checked option: Option2(0) for seconds in the first preset,
    // Option2(7) for minutes and seconds in the second.
    EXPECT_EQ(reached, (QStringList{"Combo1", "gd1", "Text1(0)", "Option2(0)", "Text1(5)", "Text1(4)", "Option2(7)",
                                    "Command3", "Command4"}));
    // The first step back goes from Command4 to Command3, the second into the unit options.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Option2(7)") << "back into the group at its chosen option";

    // The flag is added with OR so that the other flags keep their values, and before Open(),
    // which has to see it.
    gbytTimerParams[0][TimerField::Flags] |= BlockFlag::Locked;
    Open(BlockKind::Timer, 0, true);
    dialog_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Command4") << "Close, on a locked timer while running";
}
