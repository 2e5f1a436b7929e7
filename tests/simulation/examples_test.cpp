// The example programs: each opens without errors and does its job when it runs.
#include <functional>

#include "core/checker.h"
#include "core/error_list.h"
#include "core/ladder_file.h"
#include "scan_fixture.h"
#include "simulation/live_view.h"

namespace {

class Examples : public ScanTest {
protected:
    void Open(const char* name) {
        ASSERT_TRUE(ReadLadderFile(QString(ZORSOFT_EXAMPLES "/") + name));
        CheckProgram();
        for (const ErrorRow& row : gErrorRows) ADD_FAILURE() << row.report.text.toStdString();
        Start();
    }

    // Scans every 100 ms for the time, checking the rule after each scan.
    void RunFor(
        Duration time, const std::function<void()>& rule = [] {}) {
        for (Duration run = 0ms; run < time; run += 100ms) {
            RunScan();
            rule();
            clock.Advance(100ms);
        }
    }

    void Press(const std::string& input) {
        Switch(input, true);
        RunFor(300ms);
        Switch(input, false);
        RunFor(200ms);
    }
};

TEST_F(Examples, MotorStartsInStarThenRunsInDelta) {
    Open("motor-star-delta.k47");
    const auto neverBoth = [] { ASSERT_FALSE(IsOn("Q2") && IsOn("Q3")) << "star and delta together"; };
    Press("I1");
    RunFor(800ms, neverBoth);
    EXPECT_TRUE(IsOn("Q1"));
    EXPECT_TRUE(IsOn("Q2"));
    EXPECT_FALSE(IsOn("Q3"));
    RunFor(6500ms, neverBoth);  // 7.8 s after the start
    EXPECT_TRUE(IsOn("Q2"));
    RunFor(1s, neverBoth);
    EXPECT_TRUE(IsOn("Q1"));
    EXPECT_FALSE(IsOn("Q2"));
    EXPECT_TRUE(IsOn("Q3"));
    Press("I2");
    EXPECT_FALSE(IsOn("Q1") || IsOn("Q2") || IsOn("Q3"));

    Press("I1");
    Switch("I3", true);  // the overload relay trips
    RunFor(300ms);
    EXPECT_FALSE(IsOn("Q1") || IsOn("Q2") || IsOn("Q3"));
}

TEST_F(Examples, StaircaseLightBurnsTwoMinutesAfterTheLastPress) {
    Open("staircase-light.k47");
    Press("I2");
    EXPECT_TRUE(IsOn("Q1"));
    RunFor(std::chrono::seconds(60));
    Press("I3");  // pressed again upstairs: the two minutes start again
    RunFor(std::chrono::seconds(119) - 200ms);
    EXPECT_TRUE(IsOn("Q1"));
    RunFor(std::chrono::seconds(1) + 400ms);  // the timer, then one scan later its lamp
    EXPECT_FALSE(IsOn("Q1"));
    Switch("I4", true);
    RunFor(300ms);
    EXPECT_TRUE(IsOn("Q1"));
}

TEST_F(Examples, TankPumpFillsOnLevelAtNightOnly) {
    Open("tank-pump.k47");
    clock.SetLocalTime({.year = 2026, .month = 1, .day = 6, .weekday = 2, .hour = 12});
    gintAnalogInputs[0] = 200;  // the tank is low
    RunFor(300ms);
    EXPECT_TRUE(IsOn("M1"));
    EXPECT_FALSE(IsOn("Q1"));  // at noon the pump waits for the night tariff
    clock.SetLocalTime({.year = 2026, .month = 1, .day = 6, .weekday = 2, .hour = 22, .minute = 30});
    RunFor(300ms);
    EXPECT_TRUE(IsOn("Q1"));
    gintAnalogInputs[0] = 700;
    RunFor(300ms);
    EXPECT_TRUE(IsOn("Q1"));  // filling goes on until the tank is full
    gintAnalogInputs[0] = 850;
    RunFor(300ms);
    EXPECT_FALSE(IsOn("Q1"));
    gintAnalogInputs[0] = 500;
    RunFor(300ms);
    EXPECT_FALSE(IsOn("Q1"));  // and starts again only at a low level
    EXPECT_FALSE(IsOn("Q2"));
    gintAnalogInputs[0] = 960;
    RunFor(300ms);
    EXPECT_TRUE(IsOn("Q2"));
}

TEST_F(Examples, BatchCounterStopsTheConveyorAtTwelve) {
    Open("batch-counter.k47");
    Switch("I3", true);
    RunFor(200ms);
    EXPECT_TRUE(IsOn("Q1"));
    for (int product = 0; product < 11; ++product) Press("I1");
    EXPECT_TRUE(IsOn("Q1"));
    Press("I1");
    EXPECT_EQ(gsngCounterValue[0], 12);
    EXPECT_FALSE(IsOn("Q1"));
    EXPECT_TRUE(IsOn("Q2"));
    EXPECT_TRUE(IsCoilLit(4));  // line 5 drives the message X1
    Press("I2");
    EXPECT_EQ(gsngCounterValue[0], 0);
    EXPECT_TRUE(IsOn("Q1"));
    EXPECT_FALSE(IsCoilLit(4));
}

}  // namespace
