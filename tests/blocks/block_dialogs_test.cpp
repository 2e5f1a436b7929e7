// The counter, compare-counter, analog function and time switch dialogs: their own checks, limits and live values.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "blocks/block_rows.h"
#include "blocks/ui/time_switch_dialog.h"
#include "blocks/ui/weekly_chart_view.h"
#include "dialog_fixture.h"
#include "support/ladder_builder.h"

namespace {

using CounterDialogTest = DialogTest;
using CompareDialogTest = DialogTest;
using AnalogDialogTest = DialogTest;
using TimeSwitchDialogTest = DialogTest;

// Drives the block dialogs through the shared fixture: a test opens a block, works the controls by
// object name, then reads the global row arrays to see what was stored. Messages meant for the
// user end up in user_, which also supplies the queued answers. Block indexes count from 0 while
// the screen counts from 1, so index 2 is C3. Combo boxes changed from code often need activated
// emitted by hand, because setCurrentIndex does not send it.
TEST_F(CounterDialogTest, PresetIsKeptToFiveDigitsWhateverIsTypedOrPasted) {
    struct Case {
        const char* entered;
        int stored;
    };
    // The stored number is made from the digits that survive: "-12e3" keeps 1, 2 and 3 and gives
    // 123, and an empty box gives 0. 99999 is the largest value five digits can hold.
    for (const Case& c : {Case{"7", 7}, Case{"", 0}, Case{"-12e3", 123}, Case{"99999", 99999}}) {
        Open(BlockKind::Counter, 0);
        Paste("Text1", c.entered);
        // Paste does not finish the edit, so the signal a user causes by leaving the box is sent
        // here.
        emit Find<QLineEdit>("Text1")->editingFinished();
        Find<QPushButton>("Command2")->click();
        EXPECT_EQ(ReadCounter(gbytCounterParams[0]).preset, c.stored) << c.entered;
    }
}

TEST_F(CounterDialogTest, ChangingRetentiveOutsideASimulationStartsTheCountAgain) {
    gsngCounterValue[1] = 42;
    Open(BlockKind::Counter, 1);
    Find<QCheckBox>("chkRetentive")->click();
    // The second click puts the box back as it was, so OK finds retentive unchanged and the count
    // of 42 survives. The single click further down is a real change and zeroes it.
    Find<QCheckBox>("chkRetentive")->click();
    Find<QPushButton>("Command2")->click();
    EXPECT_EQ(gsngCounterValue[1], 42);

    Open(BlockKind::Counter, 1);
    Find<QCheckBox>("chkRetentive")->click();
    Find<QPushButton>("Command2")->click();
    EXPECT_EQ(gsngCounterValue[1], 0);
    EXPECT_TRUE(ReadCounter(gbytCounterParams[1]).retentive);
}

TEST_F(CounterDialogTest, LiveViewShowsTheCountAndWhichInputsTheLadderDrives) {
    // The rung drives only the reset coil of C3, which is block index 2. So Check1(1), the reset
    // input, is ticked, while Check1(0), the count input, is not and its label says Unconnected.
    Load({Rung("I1").Coil("C3", CoilFunction::Reset)});
    Open(BlockKind::Counter, 2, true);
    EXPECT_TRUE(Find<QCheckBox>("Check1(1)")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>("Check1(0)")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>("Check1(3)")->isChecked());
    // The count changes after the dialog is open, so the label can only follow through
    // RefreshLive. 15 is shown padded to five digits.
    gsngCounterValue[2] = 15;
    dialog_->RefreshLive();
    EXPECT_EQ(Find<QLabel>("Label3")->text(), "00015");
    EXPECT_EQ(Find<QLabel>("Label2(0)")->text(), "Count: Unconnected");
}

TEST_F(CompareDialogTest, ANewCompareCounterIsRefusedUntilItComparesTwoCounters) {
    // A cleared row names counter 0 on both sides, so the dialog opens with C1 against C1, the one
    // pairing OK refuses.
    Open(BlockKind::Compare, 0);
    EXPECT_EQ(Find<QComboBox>("Combo1")->currentText(), "C1");
    EXPECT_EQ(Find<QComboBox>("Combo2")->currentText(), "C1");
    Find<QPushButton>("Command1(0)")->click();
    EXPECT_EQ(user_.Texts(), QStringList{"The compare function is not allowed for same counter"});
    EXPECT_TRUE(dialog_->isVisible());

    // Item 0 of this list is the constant and the counters follow from item 1. Once it is picked,
    // the row has no second counter, which reads back as nullopt.
    Find<QComboBox>("Combo2")->setCurrentIndex(0);
    emit Find<QComboBox>("Combo2")->activated(0);
    Type("Text2", "1500");
    Find<QPushButton>("Command1(0)")->click();
    const CompareSettings compare = ReadCompare(gbytCompareParams[0]);
    EXPECT_EQ(compare.second, std::nullopt);
    EXPECT_EQ(compare.constant, 1500);
}

TEST_F(CompareDialogTest, LiveSidesShowTheCounts) {
    WriteCompare({.first = 1, .constant = 7}, gbytCompareParams[3], true);
    // WriteCompare with true as its last argument clears the row first, used bit included, so the
    // bit is set again by hand.
    gbytCompareParams[3][CompareField::Flags] |= BlockFlag::Used;
    gsngCounterValue[1] = 15;
    Open(BlockKind::Compare, 3, true);
    EXPECT_EQ(Find<QLabel>("Label3(0)")->text(), "C2 :- 00015");
    EXPECT_EQ(Find<QLabel>("Label3(1)")->text(), "AbsVsl :-  00007");
}

TEST_F(AnalogDialogTest, InputsOfAMissingModuleAreRefusedOncePerPress) {
    // Only the first module is present, and both inputs picked below belong to module B. One press
    // of OK must still give one message, not one per list.
    gintExtModules = {1, 0, 0};
    Open(BlockKind::Analog, 0);
    for (const auto& [list, item] : {std::pair{"Combo1", 4}, std::pair{"Combo2", 6}}) {
        Find<QComboBox>(list)->setCurrentIndex(item);
        emit Find<QComboBox>(list)->activated(item);
    }
    Find<QPushButton>("Command2")->click();
    EXPECT_EQ(user_.Texts(), QStringList{"Extension module B is not selected. Hence its features cannot be used."});
    EXPECT_TRUE(dialog_->isVisible());

    // Leaving the block saves without OK's checks: both refusals are said, and nothing is written.
    user_.Clear();
    // Answers the save question that changing the block brings up. That question and the two
    // refusals make the three messages counted below.
    user_.Answer(Answer::Yes);
    const AnalogRow before = gbytAnalogParams[0];
    Find<QComboBox>("Combo4")->setCurrentIndex(1);
    EXPECT_EQ(user_.Messages().size(), 3U);
    EXPECT_EQ(gbytAnalogParams[0], before);
    // The module selection is a global that outlives the dialog, so it is put back to none
    // selected.
    gintExtModules = {0, 0, 0};
}

TEST_F(AnalogDialogTest, ReferenceIsCutTo1023AndStoredAsTwoBytes) {
    Open(BlockKind::Analog, 1);
    EXPECT_EQ(Find<QLineEdit>("Text1")->text(), "0128");
    Type("Text1", "2000");
    EXPECT_EQ(Find<QLineEdit>("Text1")->text(), "1023");
    Find<QPushButton>("Command2")->click();
    // 1023 is 3 * 256 + 255, hence a high byte of 3 and a low byte of 255. Operands of 128 mean V1
    // compared with the reference.
    EXPECT_EQ(gbytAnalogParams[1][AnalogField::ReferenceHigh], 3);
    EXPECT_EQ(gbytAnalogParams[1][AnalogField::ReferenceLow], 255);
    EXPECT_EQ(gbytAnalogParams[1][AnalogField::Operands], 128);
}

TEST_F(TimeSwitchDialogTest, OkNeedsBothWeekdaysAndTimesStayInRange) {
    Open(BlockKind::TimeSwitch, 0);
    // The weekdays are checked in order, "From" before "To", and a press stops at the first one
    // missing. That is why the second press, with "From" chosen, complains about "To".
    Find<QPushButton>("Command2")->click();
    EXPECT_EQ(user_.Texts(), QStringList{"Please select \"From\" Weekday"});
    Find<QComboBox>("Combo1(0)")->setCurrentIndex(4);
    Find<QPushButton>("Command2")->click();
    EXPECT_EQ(user_.Texts().last(), "Please select \"To\" Weekday");

    Find<QComboBox>("Combo2(0)")->setCurrentIndex(6);
    emit Find<QComboBox>("Combo2(0)")->activated(6);
    Type("Text1(0)", "30");
    EXPECT_EQ(Find<QLineEdit>("Text1(0)")->text(), "23");
    Type("Text2(0)", "75");
    EXPECT_EQ(Find<QLineEdit>("Text2(0)")->text(), "59");
    Type("Text3(0)", "7");
    EXPECT_EQ(Find<QLineEdit>("Text3(0)")->text(), "07");
    Find<QPushButton>("Command2")->click();
    // Stored weekdays are the list index plus one, so items 4 and 6 become 5 and 7, and 0 is left
    // to mean no day chosen. The off minute was not touched and stays 0.
    EXPECT_EQ(gbytTimeSwitchParams[0], (TimeSwitchRow{0, 5, 7, 23, 59, 7, 0}));
}

TEST_F(TimeSwitchDialogTest, ViewDrawsTheChartFromTheFieldsUnsaved) {
    Open(BlockKind::TimeSwitch, 0);
    Find<QComboBox>("Combo1(0)")->setCurrentIndex(5);
    Find<QComboBox>("Combo2(0)")->setCurrentIndex(1);
    Type("Text1(0)", "22");
    Type("Text3(0)", "6");
    Find<QPushButton>("Command3")->click();
    const auto& chart = static_cast<TimeSwitchDialog&>(*dialog_).Chart().Bars();
    // Saturday to Tuesday from 22:00, each night running on into the next day.
    for (const int row : {5, 6, 0, 1}) EXPECT_TRUE(chart.day[row]) << row;
    // Off at 06:00 is earlier than on at 22:00, so each bar continues on the following row: days
    // 5, 6, 0, 1 run on into 6, 0, 1, 2. Row 2 therefore has a tail but no bar of its own.
    for (const int row : {6, 0, 1, 2}) EXPECT_TRUE(chart.overnight[row]) << row;
    EXPECT_FALSE(chart.day[2]);
    // OK was not pressed, so the stored first day is still 0.
    EXPECT_EQ(gbytTimeSwitchParams[0][TimeSwitchField::FirstDay], 0);
}

}  // namespace

namespace {

TEST_F(CompareDialogTest, RunModeRefusesTheSameCounterTwice) {
    WriteCompare({.first = 0, .second = 1}, gbytCompareParams[0], true);
    Open(BlockKind::Compare, 0, true);
    auto* update = Find<QPushButton>("Command1(0)");
    auto* second = Find<QComboBox>("Combo2");
    // Item 1 is C1, already the first side, so Update goes grey instead of a message appearing.
    // Item 3 is C3, which is stored as index 2.
    for (const auto& [item, enabled] : {std::pair{1, false}, std::pair{3, true}}) {
        second->setCurrentIndex(item);
        emit second->activated(item);
        EXPECT_EQ(update->isEnabled(), enabled) << item;
    }
    update->click();
    EXPECT_EQ(ReadCompare(gbytCompareParams[0]).second, 2);
}

}  // namespace

namespace {

TEST_F(TimeSwitchDialogTest, ALetterTypedIntoAWeekdayListPicksNothing) {
    Open(BlockKind::TimeSwitch, 0);
    auto* from = Find<QComboBox>("Combo1(0)");
    from->setFocus();
    QTest::keyClicks(from, "Fri");
    // A combo box normally jumps to the entry matching typed letters. Here the index must stay at
    // -1, no day chosen, and the dialog must not count as changed.
    EXPECT_EQ(from->currentIndex(), -1);
    EXPECT_FALSE(dialog_->IsModified());
}

}  // namespace
