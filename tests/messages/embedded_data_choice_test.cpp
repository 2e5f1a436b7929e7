// The embedded-data dialog's rules: what it offers, what each data option means, and what OK gives or refuses.
#include "messages/embedded_data_choice.h"

#include <gtest/gtest.h>

#include "core/ladder_program.h"
#include "support/ladder_builder.h"
#include "support/qt_print.h"

namespace {

// A token is text of five characters or fewer: this marker, the kind digit, the number
// right-aligned in two places and the field digit. C7 with field 1 is therefore the marker
// followed by "2 71".
const std::string kMarker(1, '`');

// EmbeddedDataChoice holds the dialog's selections without a window. A test sets up the program
// and modules, builds a choice, picks a kind, a number and a data option, and then asks Check for
// the refusal or Token for the text to insert.
class DataChoice : public testing::Test {
protected:
    void SetUp() override {
        ResetLadderProgram();
        // Analog inputs are offered on this model and not on the AC one.
        gintPlcModel = kDcModel;
        gintExtModules = {0, 0, 0};
        // Counters 3, 7 and 12 and timers 5 and 10 are used; timer 5 in mode 4 and timer 10 in mode 5 have two
        // presets, timer 2 in mode 0 one.
        Load({Rung("C3").And("C7").And("C12").Coil("Q1"), Rung("T5").And("T10").And("T2").Coil("Q2")});
        // Rows count from 0, so row 4 is T5, row 9 is T10 and row 1 is T2.
        gbytTimerParams[4][TimerField::Mode] = 4;
        gbytTimerParams[9][TimerField::Mode] = 5;
        gbytTimerParams[1][TimerField::Mode] = 0;
    }

    // ChooseCounter and ChooseTimer take a position in the offered list, not a block number: C7 in
    // {3, 7, 12} is 1.
    static int IndexOf(const std::vector<int>& list, int number) {
        return static_cast<int>(std::ranges::find(list, number) - list.begin());
    }
};

TEST_F(DataChoice, OffersTheUsedBlocksInOrder) {
    const EmbeddedDataChoice choice;
    EXPECT_EQ(choice.Counters(), (std::vector<int>{3, 7, 12}));
    EXPECT_EQ(choice.Timers(), (std::vector<int>{2, 5, 10}));
    // A counter is the kind set at the start, but the frame with the data options stays hidden
    // until something is chosen.
    EXPECT_EQ(choice.Kind(), DataKind::Counter);
    EXPECT_FALSE(choice.FrameShown());
}

TEST_F(DataChoice, OffersTheAnalogInputsOfTheFittedUnits) {
    // Input numbers belong to the slot, so module C keeps V7 and V8 even when B is absent.
    gintExtModules = {1, 0, 1};
    EXPECT_EQ(EmbeddedDataChoice().AnalogInputs(),
              (QStringList{"V1 BASE", "V2 BASE", "V3 EXT A", "V4 EXT A", "V7 EXT C", "V8 EXT C"}));
    gintExtModules = {2, 2, 2};
    EXPECT_EQ(EmbeddedDataChoice().AnalogInputs(), (QStringList{"V1 BASE", "V2 BASE"})) << "only 1 means fitted";
    gintPlcModel = kAcModel;
    gintExtModules = {1, 1, 1};
    EmbeddedDataChoice ac;
    EXPECT_FALSE(ac.AnalogAvailable());
    // Choosing an unavailable kind is ignored and the earlier kind stays.
    ac.ChooseKind(DataKind::Analog);
    EXPECT_EQ(ac.Kind(), DataKind::Counter);
}

TEST_F(DataChoice, RefusesAMissingNumberOrField) {
    Load({Rung("I1").Coil("Q1")});
    EmbeddedDataChoice choice;
    ASSERT_TRUE(choice.Counters().empty());
    // The number is checked before the field; both are missing here, and the refusal names the
    // number.
    EXPECT_EQ(choice.Check()->text, Text::SelectCounterNumber);
    EXPECT_TRUE(choice.Check()->withIcon);

    Load({Rung("C3").And("T2").Coil("Q1")});
    EmbeddedDataChoice numbered;
    numbered.ChooseCounter(0);
    EXPECT_EQ(numbered.Check()->text, Text::SelectParameter);
    EXPECT_FALSE(numbered.Check()->withIcon);
    // The counter chosen before does not count as a timer number.
    numbered.ChooseKind(DataKind::Timer);
    EXPECT_EQ(numbered.Check()->text, Text::SelectTimerNumber);
    gintExtModules = {0, 0, 0};
    numbered.ChooseKind(DataKind::Analog);
    EXPECT_EQ(numbered.Check()->text, Text::SelectAnalogInputNumber);
}

TEST_F(DataChoice, TheLastDataOptionClickedDecidesTheField) {
    EmbeddedDataChoice choice;
    choice.ChooseCounter(IndexOf(choice.Counters(), 7));
    choice.ChooseDataOption(0);
    choice.ChooseDataOption(1);
    EXPECT_EQ(choice.Token(), kMarker + "2 71");
    choice.ChooseDataOption(0);
    EXPECT_EQ(choice.Token(), kMarker + "2 70");
    choice.ChooseCounter(IndexOf(choice.Counters(), 12));
    // A two-digit number fills both places, and field 0 is kept from the option clicked for C7.
    EXPECT_EQ(choice.Token(), kMarker + "2120");
}

TEST_F(DataChoice, TwoPresetTimersOfferSpOnPvAndSpOff) {
    EmbeddedDataChoice choice;
    choice.ChooseKind(DataKind::Timer);
    choice.ChooseTimer(IndexOf(choice.Timers(), 10));
    EXPECT_EQ(choice.DataOptions()[0].caption, Text::TimerSpOn);
    EXPECT_TRUE(choice.DataOptions()[2].shown);
    // For two presets the options run against the field numbers: SP ON is field 2, PV field 1 and
    // SP OFF field 0.
    const std::array<std::string, 3> tokens{kMarker + "1102", kMarker + "1101", kMarker + "1100"};
    for (int option = 0; option < 3; ++option) {
        choice.ChooseDataOption(option);
        EXPECT_EQ(choice.Token(), tokens[option]) << "option " << option + 1;
    }
}

TEST_F(DataChoice, TheFieldIsNotRecomputedForAnotherBlock) {
    EmbeddedDataChoice choice;
    choice.ChooseKind(DataKind::Timer);
    choice.ChooseTimer(IndexOf(choice.Timers(), 2));
    EXPECT_FALSE(choice.DataOptions()[2].shown);
    // For T2 with its single preset, the first option means field 0. For T5 the same option would
    // mean field 2.
    choice.ChooseDataOption(0);
    // Changing the block keeps the stored field and does not translate the option again.
    choice.ChooseTimer(IndexOf(choice.Timers(), 5));
    EXPECT_EQ(choice.Token(), kMarker + "1 50") << "field 0, now the SP OFF of timer 5";

    choice.ChooseDataOption(0);  // SP ON of timer 5
    choice.ChooseKind(DataKind::Counter);
    choice.ChooseCounter(0);
    EXPECT_EQ(choice.Check()->text, Text::SelectParameter) << "field 2 is no counter field";
}

TEST_F(DataChoice, DateAndTimeHideTheFrameAndIgnoreTheField) {
    EmbeddedDataChoice choice;
    choice.ChooseCounter(0);
    choice.ChooseDataOption(1);
    choice.ChooseKind(DataKind::Date);
    EXPECT_FALSE(choice.FrameShown());
    // Date and time have no number, so its place stays blank, and the last digit tells them apart.
    // The counter's field 1 does not leak into the date.
    EXPECT_EQ(choice.Token(), kMarker + "7 0");
    choice.ChooseKind(DataKind::Time);
    EXPECT_EQ(choice.Token(), kMarker + "7 1");
}

TEST_F(DataChoice, AnalogTokenCarriesTheChannelDigit) {
    gintExtModules = {1, 0, 0};
    EmbeddedDataChoice choice;
    choice.ChooseKind(DataKind::Analog);
    // Index 3 is V4. Its token has a single channel digit and an x after it.
    choice.ChooseAnalog(3);
    EXPECT_EQ(choice.Token(), kMarker + "44x");
    // The analog choice does not stand in for a counter number, which was never picked.
    choice.ChooseKind(DataKind::Counter);
    EXPECT_EQ(choice.Check()->text, Text::SelectCounterNumber) << "OK follows the chosen kind";
}

}  // namespace
