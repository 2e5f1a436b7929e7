// The device screen after a scan: which message it shows and in what order, how each embedded item renders, the
// default screen, and what it does with messages it cannot show.
#include "messages/device_screen.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <functional>
#include <random>

#include "core/compiled_network.h"
#include "core/run_state.h"
#include "messages/message_scroll.h"
#include "shell/decimal_separator.h"
#include "shell/run_flags.h"
#include "shell/texts.h"
#include "support/qt_print.h"
#include "support/recording_user.h"
#include "support/test_clock.h"

namespace {

using namespace std::literals;

// The screen under test reads global state that outlives a test: the program, the coil maps, the
// coil and element states, the run flags and the message bytes. SetUp therefore returns all of it
// to a known start. A test then writes message bytes, gives the message its coils with GiveCoils,
// switches them with Show and Reset, calls Refresh, and reads the result from Picture through Row
// and IsRed.
class Screen : public testing::Test {
protected:
    void SetUp() override {
        // Labels and message texts are compared in English below.
        SetLanguage(Language::English);
        ResetLadderProgram();
        ResetCoilMaps();
        gintCoilState.fill(0);
        gintElementState.fill(0);
        gintExtModules = {0, 0, 0};
        gblnSimRunning = true;
        gblnMsgScrollTimeout = false;
        // Timer values in tenths are compared with a point, as in "012.3", whatever separator was
        // set before.
        gstrDecimalSep = u'.';
        MessageScrollTimer().Stop();
        // Blanks rather than zeros, so that cells a test does not write compare as spaces in Row.
        for (auto& message : gbytSoftMessageText) message.fill(kBlank);
    }
    // The scroll timer and the running flag are global and would otherwise carry over into the
    // next test.
    void TearDown() override {
        MessageScrollTimer().Stop();
        gblnSimRunning = false;
    }

    // The message's own coil drives group m, its reset coil group 16 + m; both start off.
    static void GiveCoils(int number, bool withReset = false) {
        (*CoilMapOf(ElementKind::X, CoilFunction::Direct))[number - 1] = static_cast<Entry>(number - 1);
        // X5, for example, gets entry 4 for its own coil and entry 20 for its reset, the same
        // indexes that Show and Reset write.
        if (withReset)
            (*CoilMapOf(ElementKind::X, CoilFunction::Reset))[number - 1] = static_cast<Entry>(16 + number - 1);
    }
    // Has an effect on the screen only after GiveCoils has linked the message to this entry.
    static void Show(int number, bool on = true) { gintCoilState[number - 1] = on ? 1 : 0; }
    static void Reset(int number, bool on = true) { gintCoilState[16 + number - 1] = on ? 1 : 0; }

    // Positions count from 0 through all three rows, so row 1 begins at 12 and row 2 at 24. Items
    // are written as numbers because their fields may hold 0, which would end a plain string
    // literal.
    static void Write(int number, int position, std::initializer_list<Byte> bytes) {
        std::ranges::copy(bytes, gbytSoftMessageText[number - 1].begin() + position);
    }
    static void WriteText(int number, int position, std::string_view text) {
        std::ranges::copy(text, gbytSoftMessageText[number - 1].begin() + position);
    }

    // Bytes are taken over unchanged and the row is never trimmed, so expected strings need all 12
    // characters, trailing blanks included.
    std::string Row(int row) const {
        std::string text;
        for (int c = 0; c < kMessageRowLength; ++c) {
            text += static_cast<char>(screen.Picture().cells[row * kMessageRowLength + c].code);
        }
        return text;
    }
    // The position runs over the whole picture, not within a row.
    bool IsRed(int position) const { return screen.Picture().cells[position].background == CellBackground::Red; }

    // Members are constructed in this order, before SetUp runs, and destroyed in reverse, so the
    // clock and the user exist for the screen's whole life.
    TestClock clock;
    RecordingUser user;
    DeviceScreen screen;
};

TEST_F(Screen, WithoutAnActiveMessageShowsInputsOutputsWeekdayAndTime) {
    // Offsets count from 0 within each kind: base + 0 is I1, base + 1 is Q2.
    gintElementState[InfoOf(ElementKind::I).stateBase + 0] = 1;
    gintElementState[InfoOf(ElementKind::Q).stateBase + 1] = 1;
    ASSERT_TRUE(screen.Refresh(true));
    EXPECT_EQ(screen.Picture().label, "No message");
    // Day 1 is Monday in Qt. The name comes from the system locale, so the expectation is built
    // the same way instead of being spelled out.
    const QString weekday = QLocale::system().dayName(1).left(2).toUpper();
    EXPECT_EQ(Row(0), "I12345678   ");
    EXPECT_EQ(Row(1), "          " + weekday.toStdString());
    EXPECT_EQ(Row(2), "Q1234  08:00");
    // Cell 0 holds the letter I, so input n stands at cell n.
    for (int p = 1; p <= 8; ++p) EXPECT_EQ(IsRed(p), p == 1) << p;
    // Row 2 starts at cell 24 with the letter Q, so output n stands at 24 + n and Q2 at 26.
    for (int p = 25; p <= 28; ++p) EXPECT_EQ(IsRed(p), p == 26) << p;
}

TEST_F(Screen, ShowsTheHighestActiveMessageFirstAndStepsDownThePriorities) {
    GiveCoils(3);
    GiveCoils(9);
    GiveCoils(5, true);
    WriteText(3, 0, "MOTOR ON");
    WriteText(9, 0, "ALARM");
    WriteText(5, 0, "RESET WINS");
    Show(3);
    Show(9);
    Show(5);
    // With its reset on, X5 does not count as active although its own coil is on. That leaves X9
    // and X3, hence "of 2" in the label.
    Reset(5);
    ASSERT_TRUE(screen.Refresh(true));
    EXPECT_EQ(Row(0), "ALARM       ");
    EXPECT_EQ(screen.Picture().label, "Priority Message 1 of 2");
    screen.StepToLowerPriority();
    screen.Refresh(true);
    EXPECT_EQ(Row(0), "MOTOR ON    ");
    EXPECT_EQ(screen.Picture().label, "Priority Message 2 of 2");
    screen.StepToLowerPriority();
    EXPECT_EQ(screen.Position(), 2) << "no step beyond the last active message";

    // The position was 2, which no longer exists with one active message, so it falls back to 1.
    Show(9, false);
    screen.Refresh(true);
    EXPECT_EQ(screen.Position(), 1);
    EXPECT_EQ(Row(0), "MOTOR ON    ");
    EXPECT_EQ(screen.Picture().label, "Priority Message 1 of 1");

    // Nobody has stepped since, so position 1 now means X5, the highest active number.
    Reset(5, false);
    screen.Refresh(true);
    EXPECT_EQ(Row(0), "RESET WINS  ") << "without its reset, X5 outranks X3";
}

TEST_F(Screen, AStepChosenByHandLastsTenSecondsAfterTheLastStep) {
    // A higher number has priority, so positions 1, 2 and 3 are X6, X4 and X2.
    for (const int m : {2, 4, 6}) {
        GiveCoils(m);
        Show(m);
        WriteText(m, 0, "X" + std::to_string(m));
    }
    screen.Refresh(true);
    screen.StepToLowerPriority();
    clock.Advance(8s);
    // The second step counts without a refresh in between: both together lead to position 3. It
    // also restarts the ten seconds.
    screen.StepToLowerPriority();
    // Now 17 s have passed since the first step but 9 s since the second. Counted from the first,
    // the choice would have expired already.
    clock.Advance(9s);
    screen.Refresh(true);
    EXPECT_EQ(Row(0).substr(0, 2), "X2") << "9 s after the last step";
    // Exactly 10 s after the last step the choice ends and the display returns to position 1.
    clock.Advance(1s);
    screen.Refresh(true);
    EXPECT_EQ(screen.Position(), 1);
    EXPECT_EQ(Row(0).substr(0, 2), "X6");
    screen.Refresh(true);
    EXPECT_EQ(Row(0).substr(0, 2), "X6") << "stays on the first until the next step";
    screen.StepToLowerPriority();
    screen.Refresh(true);
    EXPECT_EQ(Row(0).substr(0, 2), "X4");
}

TEST_F(Screen, UncheckedViewDrawsNothing) {
    GiveCoils(1);
    Show(1);
    WriteText(1, 0, "HELLO");
    // Nothing is drawn although X1 is active, yet the result is true. False is what Refresh
    // returns when a message ends the simulation, as with a missing module below.
    EXPECT_TRUE(screen.Refresh(false));
    EXPECT_EQ(Row(0), std::string(12, ' '));
    EXPECT_EQ(screen.Picture().label, "");
}

TEST_F(Screen, RepaintsOnlyWhenACellChanged) {
    GiveCoils(1);
    Show(1);
    // An item is the marker 96, the kind, the number, the field and a blank. Here that is kind 2
    // for a counter, C1, and field 1 for its count.
    Write(1, 0, {96, 2, 1, 1, 32});
    // Without this flag the item would blank the rest of the row and the count would never show.
    gbytCounterParams[0][CounterField::Flags] = BlockFlag::Used;
    screen.Refresh(true);
    EXPECT_TRUE(screen.TakeChanged());
    screen.Refresh(true);
    // Asking also clears the mark, so a refresh that draws the same cells leaves it false.
    EXPECT_FALSE(screen.TakeChanged());
    // The message bytes stay the same here. The change must be noticed from the drawn digits.
    gsngCounterValue[0] = 7;
    screen.Refresh(true);
    EXPECT_TRUE(screen.TakeChanged());
    EXPECT_EQ(Row(0).substr(0, 6), "00007 ");
}

// A row of message X1 as the screen renders it.
struct RowCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    // Runs after the row has been copied into X1 and before the refresh. It sets the blocks and
    // inputs the items refer to.
    std::function<void()> arrange;
    std::vector<Byte> row;  // row 0 of X1; the rest are blanks
    // A std::string because some expected rows contain a zero byte.
    std::string shown;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failures instead of
// the bytes of the struct.
void PrintTo(const RowCase& c, std::ostream* out) {
    *out << c.name;
}

class RenderedRow : public Screen, public testing::WithParamInterface<RowCase> {};

// Timers count from 0 here, so t = 0 is T1. The low half of bases belongs to preset 1 and the high
// half to preset 2: 0 is tenths, 1 minutes and seconds, 2 hours and minutes. 0x10 therefore means
// tenths for preset 1 and minutes and seconds for preset 2.
void UseTimer(int t, int mode, int bases) {
    gbytTimerParams[t][TimerField::Flags] = BlockFlag::Used;
    gbytTimerParams[t][TimerField::Mode] = static_cast<Byte>(mode);
    gbytTimerParams[t][TimerField::TimeBases] = static_cast<Byte>(bases);
}

// Takes a view so that a literal with the sv suffix keeps its zero bytes. A plain literal would
// end at the first one.
std::vector<Byte> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST_P(RenderedRow, ShowsTheLiveValues) {
    const RowCase& c = GetParam();
    GiveCoils(1);
    Show(1);
    std::ranges::copy(c.row, gbytSoftMessageText[0].begin());
    c.arrange();
    ASSERT_TRUE(screen.Refresh(true));
    EXPECT_EQ(Row(0), c.shown);
}

// Field 1 of T1, its running value.
const std::vector<Byte> kTimerValueItem{96, 1, 1, 1, 32};

// Item numbers count from 1 and the arrays from 0, so counter item 3 reads row 2. An item that
// does not fit is shown as its bytes: a date takes 8 cells and fits from column 4 (4 + 8 = 12) but
// not from 5, and a counter takes 5 and no longer fits from 8. An unused block blanks the rest of
// the row, whereas an unknown kind or time base blanks only the marker.
INSTANTIATE_TEST_SUITE_P(
    Items, RenderedRow,
    testing::Values(
        RowCase{"CounterPresetAndItsFreeCell",
                [] { gbytCounterParams[2] = {BlockFlag::Used, 0, 0, 0, 4, 2}; },
                {'>', 96, 2, 3, 0, 32, '!', 'k', 'g'},
                ">00042!kg   "},
        RowCase{"CounterCount",
                [] { gbytCounterParams[0][0] = BlockFlag::Used, gsngCounterValue[0] = 99999; },
                {96, 2, 1, 1, 32, 32},
                "99999       "},
        RowCase{"TimerInTenths",
                [] {
                    // Tenths take five cells, three digits, the separator and one decimal, so
                    // 12.34 gives 012.3.
                    UseTimer(0, 0, 0);
                    gsngTimerElapsed[0] = 12.34;
                },
                kTimerValueItem, "012.3       "},
        RowCase{"MinutesAndSeconds",
                [] {
                    UseTimer(0, 0, 1);
                    gsngTimerElapsed[0] = 90;
                },
                kTimerValueItem, "01:30       "},
        RowCase{"SecondsRoundedOnceUpToTheMinute",
                [] {
                    // 59.6 must be rounded to 60 before it is split into minutes and seconds.
                    // Splitting first would give 00:60.
                    UseTimer(0, 0, 1);
                    gsngTimerElapsed[0] = 59.6;
                },
                kTimerValueItem, "01:00       "},
        RowCase{"JustPastTheMinute",
                [] {
                    // 60.2 rounds down to 60. Rounding up would show 01:01.
                    UseTimer(0, 0, 1);
                    gsngTimerElapsed[0] = 60.2;
                },
                kTimerValueItem, "01:00       "},
        RowCase{"HoursAndMinutes",
                [] {
                    UseTimer(0, 0, 2);
                    gsngTimerElapsed[0] = 5400;
                },
                kTimerValueItem, "01:30       "},
        RowCase{"MinutesRoundedOnceUpToTheHour",
                [] {
                    // 3599.6 s is 59.99 minutes. Cutting off would show 00:59, and rounding the
                    // minutes after the split 00:60.
                    UseTimer(0, 0, 2);
                    gsngTimerElapsed[0] = 3599.6;
                },
                kTimerValueItem, "01:00       "},
        RowCase{"TwoPresetsOffOnAndPhase",
                [] {
                    // With two presets, field 0 shows preset 2 in its own base, 75 s as 01:15, and
                    // field 2 shows preset 1, 2.5 s as 002.5. The elapsed 30 s do not appear
                    // because neither item has field 1.
                    UseTimer(0, 4, 0x10);  // preset 1 in tenths, preset 2 in minutes and seconds
                    gsngTimerPreset1[0] = 2.5;
                    gsngTimerPreset2[0] = 75;
                    gsngTimerElapsed[0] = 30;
                    gbytTimerPhase[0] = 2;
                },
                {96, 1, 1, 0, 32, 96, 1, 1, 2, 32, 32, 32},
                "01:15002.5  "},
        RowCase{"ElapsedInTheFirstPhase",
                [] {
                    // In phase 1 the elapsed time uses the base of preset 1. The base of preset 2
                    // would give 00:30.
                    UseTimer(0, 4, 0x10);
                    gsngTimerElapsed[0] = 30;
                    gbytTimerPhase[0] = 1;
                },
                kTimerValueItem, "030.0       "},
        RowCase{"SinglePresetField0",
                [] {
                    // With a single preset, field 0 means preset 1, unlike in the two-preset case
                    // above.
                    UseTimer(0, 0, 0);
                    gsngTimerPreset1[0] = 7;
                },
                {96, 1, 1, 0, 32},
                "007.0       "},
        RowCase{
            "AnalogOfTheBaseAndItsFreeCell", [] { gintAnalogInputs[1] = 512; }, {96, 4, 2, 32, 'V'}, "0512V       "},
        RowCase{"DateFromColumnFour", [] {}, Bytes("ON: `\x07 \0    "sv), "ON: 05/01/26"},
        RowCase{"DateTooLateShowsItsBytes", [] {}, Bytes("DATE:`\x07 \0   "sv), "DATE:`\x07 \0   "s},
        RowCase{"TimeAtTheRowsEnd", [] {}, Bytes("AT     `\x07 \x01 "), "AT     08:00"},
        RowCase{"CounterTooLateShowsTheMarker", [] {}, Bytes("COUNT > `\x02\x01\x01"), "COUNT > `\x02\x01\x01"},
        RowCase{"UnusedCounterBlanksTheRestOfTheRow", [] {}, Bytes("ABC`\x02\x05\x01 XYZ"), "ABC         "},
        RowCase{"UnknownKindShowsABlank", [] {}, Bytes("A`\x09\x01\x01  B"), "A \x09\x01\x01  B    "},
        RowCase{"TimerWithoutTimeBase", [] { UseTimer(0, 0, 5); }, kTimerValueItem, " \x01\x01\x01        "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Screen, AnUnusedBlocksItemLeavesNoCharactersOfAnEarlierMessage) {
    GiveCoils(1);
    GiveCoils(2);
    WriteText(2, 0, "EARLIER TEXT");
    WriteText(1, 0, "NOW");
    // T4 is not used in this program, so the row is blanked from cell 3 on.
    Write(1, 3, {96, 1, 4, 1, 32});
    Show(2);
    // Puts the longer text into the picture first. If drawing X1 merely stopped at the item, "LIER
    // TEXT" would remain behind NOW.
    screen.Refresh(true);
    Show(2, false);
    Show(1);
    screen.Refresh(true);
    EXPECT_EQ(Row(0), "NOW         ");
}

TEST_F(Screen, AnalogInputOfAMissingModuleEndsTheSimulation) {
    GiveCoils(1);
    Show(1);
    // The base has inputs 1 and 2 and each module two more, so input 5 is the first of module B,
    // the one left out below.
    Write(1, 0, {96, 4, 5, 32});
    gintExtModules = {1, 0, 1};
    EXPECT_FALSE(screen.Refresh(true));
    EXPECT_EQ(user.Texts(), QStringList{"Extension module B is not selected."});
}

TEST_F(Screen, AnyBytesShowWithoutEndingTheSimulation) {
    // Modules, timers and counters are all made available, so only the message bytes can cause
    // trouble.
    gintExtModules = {1, 1, 1};
    for (auto& row : gbytTimerParams) row[TimerField::Flags] = BlockFlag::Used;
    for (auto& row : gbytCounterParams) row[CounterField::Flags] = BlockFlag::Used;
    GiveCoils(1);
    Show(1);
    // The standard fixes this generator's output, so the seed gives the same bytes on every run
    // and a reported round can be repeated.
    std::mt19937 random(42);
    // Evenly random bytes would seldom form an item. Two of three bytes come from this list of the
    // marker, kinds, fields and numbers at the edge of the valid range.
    const Byte likely[] = {96, 1, 2, 4, 7, 0, 1, 16, 17, 255};
    for (int round = 0; round < 2000; ++round) {
        for (Byte& byte : gbytSoftMessageText[0]) {
            byte = random() % 3 ? likely[random() % std::size(likely)] : static_cast<Byte>(random());
        }
        ASSERT_TRUE(screen.Refresh(true)) << "round " << round;
    }
    EXPECT_TRUE(user.Messages().empty());
}

}  // namespace
