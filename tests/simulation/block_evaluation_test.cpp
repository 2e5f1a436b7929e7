// Counters, compare counters, analog functions and time switches, each as a table of cases.
#include "scan_fixture.h"
#include "simulation/analog_functions.h"
#include "simulation/time_switches.h"

namespace {

// I1 counts C1, I2 resets it, I3 turns the direction down. Each character of a step is one scan.
struct CounterCase {
    const char* name;
    int preset;
    int startValue;
    const char* count;
    const char* reset;  // may be shorter: off from there on
    const char* down;
    // The count and the state of C1 after the last scan.
    int value;
    bool output;
};

// Edges are counted, not scans: "0101010" rises three times and gives 3, while "01111" gives 1. In
// CountsAgainAfterReset the count starts at 4, the second scan counts and resets at once and
// leaves 0, and the fourth scan rises with the reset off, giving 1, which reaches the preset of 1
// and turns the output on. The count stops at 0 and at 99999 rather than wrapping.
const CounterCase kCounterCases[] = {
    {"CountsRisingEdges", 5, 0, "0101010", "", "", 3, false},
    {"HeldInputCountsOnce", 5, 0, "01111", "", "", 1, false},
    {"OutputAtPreset", 3, 0, "010101", "", "", 3, true},
    {"OutputWithZeroPreset", 0, 0, "0", "", "", 0, true},
    {"StaysAtTheTop", 5, 99999, "01", "", "", 99999, true},
    {"CountsDown", 5, 7, "0101", "", "1111", 5, true},
    {"StaysAtZeroCountingDown", 5, 0, "0101", "", "1111", 0, false},
    {"ResetWinsOverCount", 1, 4, "01", "01", "", 0, false},
    {"CountsAgainAfterReset", 1, 4, "0101", "01", "", 1, true},
};

// GoogleTest finds this overload through the namespace of the type, so it must stay beside the
// struct. A failure then shows the name of the case instead of its bytes.
void PrintTo(const CounterCase& c, std::ostream* out) {
    *out << c.name;
}

class Counters : public ScanTest, public testing::WithParamInterface<CounterCase> {};

TEST_P(Counters, CountAsTheirCoilsSay) {
    const CounterCase& c = GetParam();
    Load({Rung("I1").Coil("C1", CoilFunction::Count), Rung("I2").Coil("C1", CoilFunction::Reset),
          Rung("I3").Coil("C1", CoilFunction::Direction)});
    SetCounter(1, c.preset);
    Start();
    // Set after Start, so that the first scan begins from the count of the case. C1 has index 0
    // here, although SetCounter above takes its number, 1.
    gsngCounterValue[0] = c.startValue;
    const std::string count = c.count, reset = c.reset, down = c.down;
    // The inputs are set before each scan, so character k is what scan k sees. The length checks
    // read a shorter reset or direction string as off and keep the index inside it.
    for (size_t k = 0; k < count.size(); ++k) {
        Switch("I1", count[k] == '1');
        Switch("I2", k < reset.size() && reset[k] == '1');
        Switch("I3", k < down.size() && down[k] == '1');
        RunScan();
    }
    EXPECT_EQ(gsngCounterValue[0], c.value);
    EXPECT_EQ(IsOn("C1"), c.output);
}

// The names become part of the test names, so they must be unique and consist of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Scan, Counters, testing::ValuesIn(kCounterCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct CompareCase {
    Comparison op;
    std::int32_t first;
    std::int32_t second;  // the second counter, or the constant when constant is set
    bool constant;
    bool on;
};

// Several values lie above 32767 on purpose: 40000 squeezed into a signed 16-bit number would be
// -25536, and "greater than 32767" would turn false. The constant 12345 has five different digits,
// so a digit stored in the wrong place is noticed.
const CompareCase kCompareCases[] = {
    {Comparison::Greater, 5, 4, false, true},
    {Comparison::Greater, 4, 4, false, false},
    {Comparison::Less, 3, 4, true, true},
    {Comparison::GreaterOrEqual, 4, 4, true, true},
    {Comparison::LessOrEqual, 5, 4, false, false},
    {Comparison::Equal, 12345, 12345, true, true},
    {Comparison::NotEqual, 12345, 12345, false, false},
    {Comparison::Greater, 40000, 32767, false, true},
    {Comparison::Less, 32767, 99999, true, true},
    {Comparison::Equal, 70000, 70000, false, true},
};

class CompareCounters : public ScanTest, public testing::WithParamInterface<CompareCase> {};

TEST_P(CompareCounters, CompareTheCounts) {
    const CompareCase& c = GetParam();
    // C2 and C3 are used as contacts without a coil, so no rung counts or resets them and the
    // comparison sees the counts set below.
    Load({Rung("P1").Coil("Q1"), Rung("C2").And("C3").Coil("Q2")});
    auto& row = gbytCompareParams[0];
    // The comparison goes into the upper four bits, and the flag for a constant is joined to it.
    row[CompareField::Flags] =
        static_cast<Byte>(static_cast<int>(c.op) << 4 | (c.constant ? BlockFlag::WithConstant : 0));
    // Counters are numbered from 0 here: the low four bits hold 1 for C2, the high four hold 2 for
    // C3.
    row[CompareField::Counters] = 0x21;  // C2 against C3
    std::int32_t constant = c.second;
    // Stores five decimal digits, the highest first, by taking them off from the right: 12345 puts
    // 5 at offset 4, then 4 at offset 3, down to 1 at offset 0. A constant of 4 becomes 0, 0, 0,
    // 0, 4.
    for (int i = 4; i >= 0; --i, constant /= 10) row[CompareField::Constant + i] = static_cast<Byte>(constant % 10);
    Start();
    gsngCounterValue[1] = c.first;
    // With a constant, C3 is left at 0 so that a mix-up can show: 3 < 4 is true against the
    // constant, but 3 < 0 would be false.
    gsngCounterValue[2] = c.constant ? 0 : c.second;
    RunScan();
    EXPECT_EQ(IsOn("P1"), c.on);
}

INSTANTIATE_TEST_SUITE_P(Scan, CompareCounters, testing::ValuesIn(kCompareCases));

struct AnalogCase {
    Comparison op;
    int f1;
    int f2;
    AnalogOutcome outcome;
};

// Between on and off lies one value at which the state is kept. "Greater" against 500 turns on at
// 501, keeps at 500 and turns off at 499; "greater or equal" turns on at 500, keeps at 499 and
// turns off at 498. The ends of the range are special: with both values at 0, "greater" turns off
// instead of keeping, because no value below 0 could ever release it.
const AnalogCase kAnalogCases[] = {
    {Comparison::Greater, 501, 500, AnalogOutcome::TurnOn},
    {Comparison::Greater, 499, 500, AnalogOutcome::TurnOff},
    {Comparison::Greater, 500, 500, AnalogOutcome::Keep},
    {Comparison::Greater, 0, 0, AnalogOutcome::TurnOff},
    {Comparison::Greater, 1023, 1023, AnalogOutcome::TurnOff},
    {Comparison::Less, 1, 1, AnalogOutcome::Keep},
    {Comparison::Less, 0, 0, AnalogOutcome::TurnOff},
    {Comparison::Less, 2, 3, AnalogOutcome::TurnOn},
    {Comparison::GreaterOrEqual, 500, 500, AnalogOutcome::TurnOn},
    {Comparison::GreaterOrEqual, 499, 500, AnalogOutcome::Keep},
    {Comparison::GreaterOrEqual, 498, 500, AnalogOutcome::TurnOff},
    {Comparison::LessOrEqual, 501, 500, AnalogOutcome::Keep},
    {Comparison::LessOrEqual, 502, 500, AnalogOutcome::TurnOff},
    {Comparison::Equal, 500, 500, AnalogOutcome::TurnOn},
    {Comparison::Equal, 501, 500, AnalogOutcome::Keep},
    {Comparison::Equal, 498, 500, AnalogOutcome::TurnOff},
    {Comparison::NotEqual, 500, 500, AnalogOutcome::TurnOff},
    {Comparison::NotEqual, 499, 500, AnalogOutcome::Keep},
    {Comparison::NotEqual, 502, 500, AnalogOutcome::TurnOn},
};

// CompareAnalog is called directly, without a program or a scan, so the fixture needs nothing but
// the parameter.
class AnalogHysteresis : public testing::TestWithParam<AnalogCase> {};

TEST_P(AnalogHysteresis, SwitchesOutsideItsBand) {
    const AnalogCase& c = GetParam();
    EXPECT_EQ(CompareAnalog(static_cast<int>(c.op), c.f1, c.f2), c.outcome);
}

INSTANTIATE_TEST_SUITE_P(Scan, AnalogHysteresis, testing::ValuesIn(kAnalogCases));

class AnalogFunctions : public ScanTest {
protected:
    // A1: V2 > reference 600; A2: V1 >= V2.
    void LoadComparisons() {
        Load({Rung("A1").Coil("Q1"), Rung("A2").Coil("Q2")});
        // The reference is split into a high and a low byte: 600 is 2 * 256 + 88. In the fourth
        // byte the first operand starts at bit 1, where 1 means V2, and the second starts at bit
        // 4. The fifth byte selects the comparison, 0 here for "greater".
        gbytAnalogParams[0] = {0, 600 / 256, 600 % 256, static_cast<Byte>(1 << 1 | kReferenceOperand << 4), 0, 0};
        // Operand 0 is V1 and operand 1 is V2; the 2 in the fifth byte selects "greater or equal".
        // The reference stays 0 because neither operand uses it.
        gbytAnalogParams[1] = {0, 0, 0, static_cast<Byte>(0 << 1 | 1 << 4), 2, 0};
        Start();
    }
};

TEST_F(AnalogFunctions, CompareTheValuesOfTheBars) {
    LoadComparisons();
    // First 601 > 600 turns A1 on, while 300 >= 601 leaves A2 off. Lowering V2 to 300 turns A1 off
    // and makes the two inputs equal, which turns A2 on. That on state is what the last step
    // needs, since keeping can only be told from turning off if A2 was on before.
    gintAnalogInputs[0] = 300;
    gintAnalogInputs[1] = 601;
    RunScan();
    EXPECT_TRUE(IsOn("A1"));
    EXPECT_FALSE(IsOn("A2"));
    gintAnalogInputs[1] = 300;
    RunScan();
    EXPECT_FALSE(IsOn("A1"));
    EXPECT_TRUE(IsOn("A2"));
    gintAnalogInputs[0] = 299;  // one below: A2 keeps its state
    RunScan();
    EXPECT_TRUE(IsOn("A2"));
}

TEST_F(AnalogFunctions, NeverChangeOnTheAcModel) {
    // The model is chosen before the program is loaded and started. V2 at 1000 is far above the
    // reference of 600, so on the DC model A1 would turn on.
    gintPlcModel = kAcModel;
    LoadComparisons();
    gintAnalogInputs[1] = 1000;
    RunScan();
    EXPECT_FALSE(IsOn("A1"));
    // The model is a global. The check above is an EXPECT, which does not leave the test when it
    // fails, so this line is still reached.
    gintPlcModel = kDcModel;
}

struct SwitchCase {
    const char* name;
    int first, last;
    int on, off;  // hhmm
    int weekday;  // 1 Monday
    int now;      // hhmm
    bool expected;
};

// A span belongs to the day on which it begins: 22:00 to 6:00 on Monday is still on at 5:59 on
// Tuesday, but not at 5:59 on Monday. Equal times mean a full day from the on time, so 10:00 on
// day 3 lasts until just before 10:00 on day 4. Days wrap over the week's end: 6 to 2 takes in 7
// and 2 but not 3. A first day of 0 leaves just the last day, and two zeros leave none.
const SwitchCase kSwitchCases[] = {
    {"InsideDaytime", 1, 5, 800, 1700, 3, 1200, true},
    {"OffTimeIsExclusive", 1, 5, 800, 1700, 3, 1700, false},
    {"OnTimeIsInclusive", 1, 5, 800, 1700, 3, 800, true},
    {"NotOnTheWeekend", 1, 5, 800, 1700, 6, 1200, false},
    {"OvernightBeforeMidnight", 1, 1, 2200, 600, 1, 2300, true},
    {"OvernightAfterMidnight", 1, 1, 2200, 600, 2, 559, true},
    {"OvernightEndsAtSix", 1, 1, 2200, 600, 2, 600, false},
    {"OvernightNotTheDayBefore", 1, 1, 2200, 600, 1, 559, false},
    {"EqualTimesAllDay", 3, 3, 1000, 1000, 3, 1000, true},
    {"EqualTimesIntoTheNextDay", 3, 3, 1000, 1000, 4, 959, true},
    {"EqualTimesEndNextDay", 3, 3, 1000, 1000, 4, 1000, false},
    {"EqualTimesNotBefore", 3, 3, 1000, 1000, 3, 959, false},
    {"NoDays", 0, 0, 0, 2359, 1, 1200, false},
    {"OnlyTheLastDay", 0, 4, 800, 1700, 4, 1200, true},
    {"WrapsSaturdayToTuesday", 6, 2, 800, 1700, 7, 1200, true},
    {"WrapIncludesTuesday", 6, 2, 800, 1700, 2, 1200, true},
    {"WrapLeavesWednesday", 6, 2, 800, 1700, 3, 1200, false},
    {"SundayNightIntoMonday", 7, 7, 2300, 100, 1, 30, true},
};

void PrintTo(const SwitchCase& c, std::ostream* out) {
    *out << c.name;
}

class TimeSwitches : public ScanTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(TimeSwitches, FollowTheirWeek) {
    const SwitchCase& c = GetParam();
    Load({Rung("RTC1").Coil("Q1")});
    // After the leading 0 come the two days, then each time as an hour and a minute: 1700 becomes
    // 17 and 0, 559 becomes 5 and 59.
    gbytTimeSwitchParams[0] = {0,
                               static_cast<Byte>(c.first),
                               static_cast<Byte>(c.last),
                               static_cast<Byte>(c.on / 100),
                               static_cast<Byte>(c.on % 100),
                               static_cast<Byte>(c.off / 100),
                               static_cast<Byte>(c.off % 100)};
    Start();
    // 4 January 2026 is a Sunday, so adding the weekday gives a date that agrees with it: 1 is
    // Monday the 5th, 7 is Sunday the 11th. A time of 30 splits into hour 0 and minute 30.
    clock.SetLocalTime({.year = 2026,
                        .month = 1,
                        .day = 4 + c.weekday,
                        .weekday = c.weekday,
                        .hour = c.now / 100,
                        .minute = c.now % 100});
    RunScan();
    EXPECT_EQ(IsOn("RTC1"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Scan, TimeSwitches, testing::ValuesIn(kSwitchCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
