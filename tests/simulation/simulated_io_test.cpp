// The coupling of inputs 7 and 8 with their analog values, as the user ticks switches and moves bars.
#include "simulation/simulated_io.h"

#include <gtest/gtest.h>

#include <QTest>

#include "shell/run_flags.h"
#include "simulation/ui/simulated_io_window.h"

namespace {

enum class Action { MoveBar, Tick, Clear };

// Holds one action on a coupled pair, with the switch and the analog value before and after it, so
// a row checks both halves even when only one should move.
struct CouplingCase {
    const char* name;
    bool switchBefore;
    int valueBefore;
    Action action;
    int movedTo;  // for MoveBar
    bool switchAfter;
    int valueAfter;
};

// A bar move clears the input at 408 or below and ticks it at 819 or above; between these the
// input keeps its state. A switch change moves the bar only when its value disagrees: ticking at
// 817 jumps to 1023 and clearing at 410 drops to 0, while 818 and 409 stay.
const CouplingCase kCouplingCases[] = {
    {"BarTo408ClearsTheInput", true, 600, Action::MoveBar, 408, false, 408},
    {"BarTo409KeepsItOn", true, 600, Action::MoveBar, 409, true, 409},
    {"BarTo818KeepsItOff", false, 600, Action::MoveBar, 818, false, 818},
    {"BarTo819TicksTheInput", false, 600, Action::MoveBar, 819, true, 819},
    {"TickAt817RaisesTheBar", false, 817, Action::Tick, 0, true, 1023},
    {"TickAt818LeavesTheBar", false, 818, Action::Tick, 0, true, 818},
    {"ClearAt410DropsTheBar", true, 410, Action::Clear, 0, false, 0},
    {"ClearAt409LeavesTheBar", true, 409, Action::Clear, 0, false, 409},
    {"BarIsClamped", false, 0, Action::MoveBar, 5000, true, 1023},
};

// GoogleTest finds this by argument type and prints the case's name on failure instead of its raw
// bytes.
void PrintTo(const CouplingCase& c, std::ostream* out) {
    *out << c.name;
}

class AnalogCoupling : public testing::TestWithParam<CouplingCase> {};

// Row 1 (extension A): input J8 is switch 15, paired with V4.
TEST_P(AnalogCoupling, SettlesAfterOneExchange) {
    const CouplingCase& c = GetParam();
    constexpr int kAnalog = 3, kInput = 15;
    ASSERT_EQ(InputOfAnalog(kAnalog), kInput);
    ASSERT_EQ(AnalogOfInput(kInput), kAnalog);
    // The start state goes straight into the arrays, because the setters would couple the pair and
    // could change the values under test.
    gblnSimulatedInputs[kInput] = c.switchBefore;
    gintAnalogInputs[kAnalog] = static_cast<std::int16_t>(c.valueBefore);
    switch (c.action) {
        case Action::MoveBar: SetAnalogValue(kAnalog, c.movedTo); break;
        case Action::Tick: SetSimulatedInput(kInput, true); break;
        case Action::Clear: SetSimulatedInput(kInput, false); break;
    }
    EXPECT_EQ(gblnSimulatedInputs[kInput], c.switchAfter);
    EXPECT_EQ(gintAnalogInputs[kAnalog], c.valueAfter);
}

INSTANTIATE_TEST_SUITE_P(SimulatedIo, AnalogCoupling, testing::ValuesIn(kCouplingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SimulatedIo, PairsEachBarWithInputsSevenAndEight) {
    // Bar n belongs to row n / 2, and its input is row * 8 + 6 + n % 2: bar 5 gives 2 * 8 + 6 + 1
    // = 23, which is K8.
    const int expected[] = {6, 7, 14, 15, 22, 23, 30, 31};  // I7 I8 J7 J8 K7 K8 L7 L8
    for (int analog = 0; analog < kAnalogInputCount; ++analog) EXPECT_EQ(InputOfAnalog(analog), expected[analog]);
    // Index 5 is I6, which has no bar; the negative result is what the clearing test below relies
    // on.
    EXPECT_EQ(AnalogOfInput(5), -1);
}

TEST(SimulatedIo, PlainInputsOnlySwitch) {
    gintAnalogInputs.fill(0);
    SetSimulatedInput(2, true);
    EXPECT_TRUE(gblnSimulatedInputs[2]);
    EXPECT_EQ(gintAnalogInputs, (std::array<std::int16_t, kAnalogInputCount>{}));
}

TEST(SimulatedIo, ClearingTheValuesClearsInputsSevenAndEight) {
    gblnSimulatedInputs.fill(true);
    gintAnalogInputs.fill(900);
    ClearAnalogValues();
    EXPECT_EQ(gintAnalogInputs, (std::array<std::int16_t, kAnalogInputCount>{}));
    for (int input = 0; input < kSimulatedInputCount; ++input) {
        EXPECT_EQ(gblnSimulatedInputs[input], AnalogOfInput(input) < 0) << input;
    }
}

TEST(SimulatedIo, ValueText) {
    gintAnalogInputs[2] = 512;
    EXPECT_EQ(AnalogValueText(2), "V3 = 0512");
    gintAnalogInputs[7] = 1023;
    EXPECT_EQ(AnalogValueText(7), "V8 = 1023");
}

}  // namespace

namespace {

// Shift+F5 stops a run from the window, whatever other modifier is held; F5 alone is left to the controls.
TEST(SimulatedIoWindowKeys, ShiftF5Stops) {
    const struct {
        Qt::KeyboardModifiers modifiers;
        bool stops;
    } cases[] = {{Qt::ShiftModifier, true},
                 {Qt::ShiftModifier | Qt::ControlModifier, true},
                 {Qt::ShiftModifier | Qt::AltModifier, true},
                 {Qt::NoModifier, false},
                 {Qt::ControlModifier, false}};
    SimulatedIoWindow window;
    for (const auto& c : cases) {
        // Both flags are set again for each case, since a stop in the previous one has changed
        // them.
        gblnSimRunning = true;
        gblnCommAbort = false;
        QTest::keyClick(&window, Qt::Key_F5, c.modifiers);
        EXPECT_EQ(!gblnSimRunning, c.stops) << c.modifiers;
        EXPECT_EQ(gblnCommAbort, c.stops) << c.modifiers;
    }
    // The last case does not stop the run, so the flag would stay set for later tests.
    gblnSimRunning = false;
}

}  // namespace
