// The 13 timer modes as timelines on the test clock: one scan a second, I1 the trigger, I2 the reset, and the
// timer's output after each scan. Presets are whole seconds (minutes:seconds), so every difference is exact. The
// expected outputs were worked out by hand from each mode's state machine.
#include "simulation/timer_modes.h"

#include "scan_fixture.h"

namespace {

struct Timeline {
    const char* name;
    TimerMode mode;
    int p1;  // seconds
    int p2;
    const char* trigger;  // one character a scan: '1' on
    const char* reset;    // shorter than the trigger: off from there on
    const char* output;
};

const Timeline kTimelines[] = {
    // A: on P1 after the start, until the trigger goes off (and one scan more).
    {"OnDelay", TimerMode::OnDelay, 3, 0, "0111111000", "", "0000111100"},
    {"OnDelayTooShort", TimerMode::OnDelay, 3, 0, "0111000", "", "0000000"},
    {"OnDelayWaitsForReset", TimerMode::OnDelay, 3, 0, "011111111", "001110000", "000000001"},
    {"OnDelayZeroPreset", TimerMode::OnDelay, 0, 0, "01100", "", "00110"},
    // B: on with the trigger and for P1 after it; a new press restarts the off-delay.
    {"OffDelay", TimerMode::OffDelay, 3, 0, "0110000000", "", "0011111000"},
    {"OffDelayPressedAgain", TimerMode::OffDelay, 3, 0, "01100100000", "", "00111111110"},
    // C: a pulse of P1 that releasing does not end; a new pulse only after the trigger was off.
    {"FixedPulse", TimerMode::FixedPulse, 3, 0, "0110000011110", "", "0011100001110"},
    {"FixedPulseHeld", TimerMode::FixedPulse, 3, 0, "0111111110", "", "0011100000"},
    // D: flashes P1 on, P2 off until a reset, whatever the trigger does.
    {"FlasherUntilReset", TimerMode::FlasherUntilReset, 3, 2, "01000000000000", "00000000000010", "00111001110010"},
    // E and F: flash while triggered; a reset holds the output off until a new press.
    {"FlasherOnFirst", TimerMode::FlasherOnFirst, 3, 2, "011111111000", "", "001110011100"},
    {"FlasherOnFirstReset", TimerMode::FlasherOnFirst, 3, 2, "0111111000111", "0001", "0011000000011"},
    {"FlasherOffFirst", TimerMode::FlasherOffFirst, 3, 2, "0111111111000", "", "0000111001100"},
    // G: off for P2, then on for P1; releasing and pressing during the delay starts the delay again.
    {"DelayedPulse", TimerMode::DelayedPulse, 3, 2, "01111111110", "", "00011100000"},
    {"DelayedPulsePressedAgain", TimerMode::DelayedPulse, 2, 3, "01011111111", "", "00000001100"},
    // H and I: a pulse of P1; only I ends it when the trigger goes off.
    {"Pulse", TimerMode::Pulse, 3, 0, "0110000000", "", "0011100000"},
    {"PulseCutShort", TimerMode::PulseCutShort, 3, 0, "0110000000", "", "0011000000"},
    {"PulseCutShortHeld", TimerMode::PulseCutShort, 3, 0, "0111111000", "", "0011100000"},
    // J and K: a pulse from the release; a press during it is ignored by J and restarts K.
    {"PulseAfterRelease", TimerMode::PulseAfterRelease, 3, 0, "0111000000", "", "0000111000"},
    {"PulseAfterReleasePressedAgain", TimerMode::PulseAfterRelease, 3, 0, "0110100000", "", "0001110000"},
    {"PulseAfterReleaseRestarts", TimerMode::PulseAfterReleaseAgain, 3, 0, "0110100000", "", "0001011100"},
    // L: on P1 after the trigger comes on, off P1 after it goes off; a reset waits for the trigger to go off.
    {"OnAndOffDelay", TimerMode::OnAndOffDelay, 3, 0, "0111111000000", "", "0000111111000"},
    {"OnAndOffDelayResetWhileHeld", TimerMode::OnAndOffDelay, 3, 0, "0111111110", "0000001000", "0000111110"},
    // M: a pulse after each edge of the trigger; a reset released while the trigger is off gives one more.
    {"PulseAtBothEdges", TimerMode::PulseAtBothEdges, 2, 0, "0111110000000", "", "0010001100000"},
    {"PulseAtBothEdgesAfterReset", TimerMode::PulseAtBothEdges, 2, 0, "01100000000", "00010000000", "00110100000"},
};

void PrintTo(const Timeline& line, std::ostream* out) {
    *out << line.name;
}

class TimerModes : public ScanTest, public testing::WithParamInterface<Timeline> {
protected:
    void SetUpProgram(TimerMode mode, int p1, int p2) {
        Load({Rung("I1").Coil("T1", CoilFunction::Trigger), Rung("I2").Coil("T1", CoilFunction::Reset),
              Rung("T1").Coil("Q1")});
        SetTimer(1, static_cast<int>(mode), p1, TimeBase::MinutesSeconds);
        auto& row = gbytTimerParams[0];
        row[TimerField::TimeBases] = static_cast<Byte>(row[TimerField::TimeBases] | 0x10);
        for (int i = 3; i >= 0; --i, p2 /= 10) row[TimerField::Preset2 + i] = static_cast<Byte>(p2 % 10);
        Start();
    }

    void Step(bool trigger, bool reset) {
        Switch("I1", trigger);
        Switch("I2", reset);
        RunScan();
        clock.Advance(1s);
    }
};

TEST_P(TimerModes, FollowTheirTimeline) {
    const Timeline& line = GetParam();
    SetUpProgram(line.mode, line.p1, line.p2);
    const std::string trigger = line.trigger, reset = line.reset;
    std::string output;
    for (size_t k = 0; k < trigger.size(); ++k) {
        Step(trigger[k] == '1', k < reset.size() && reset[k] == '1');
        output += IsOn("T1") ? '1' : '0';
    }
    EXPECT_EQ(output, line.output);
}

INSTANTIATE_TEST_SUITE_P(Scan, TimerModes, testing::ValuesIn(kTimelines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimerModes, NewTimeBaseStopsOnDelayUntilANewPress) {
    SetUpProgram(TimerMode::OnDelay, 3, 0);
    Step(true, false);
    Step(true, false);
    gblnTimerBaseChanged[0] = true;
    for (int k = 0; k < 5; ++k) Step(true, false);
    EXPECT_FALSE(IsOn("T1"));
    EXPECT_EQ(gintTimerState[0], 0);
    EXPECT_EQ(gsngTimerElapsed[0], 0);
    Step(false, false);
    for (int k = 0; k < 4; ++k) Step(true, false);  // the press starts it, three seconds later it is on
    EXPECT_TRUE(IsOn("T1"));
}

TEST_F(TimerModes, LoweredPresetSwitchesOnAtOnce) {
    SetUpProgram(TimerMode::OnDelay, 9, 0);
    for (int k = 0; k < 4; ++k) Step(true, false);  // started in scan 1, 2 s elapsed after scan 3
    EXPECT_FALSE(IsOn("T1"));
    SetTimer(1, static_cast<int>(TimerMode::OnDelay), 1, TimeBase::MinutesSeconds);
    ComputeTimerPresets();
    gblnTimerPresetChanged[0] = true;
    Step(true, false);
    EXPECT_TRUE(IsOn("T1"));
    EXPECT_EQ(gsngTimerElapsed[0], 1);
    EXPECT_FALSE(gblnTimerPresetChanged[0]);
}

TEST_F(TimerModes, FlasherShowsWhichPresetRuns) {
    SetUpProgram(TimerMode::FlasherUntilReset, 2, 3);
    std::string phases;
    for (int k = 0; k < 7; ++k) {
        Step(k == 1, false);
        phases += static_cast<char>('0' + gbytTimerPhase[0]);
    }
    // The phase is the state as the evaluation found it: idle, then P1 from scan 2, P2 from scan 4 on.
    EXPECT_EQ(phases, "0011222");
}

TEST_F(TimerModes, ElapsedTimeNeverPassesThePreset) {
    SetUpProgram(TimerMode::OnDelay, 3, 0);
    Step(true, false);
    clock.Advance(10s);
    Step(true, false);
    EXPECT_EQ(gsngTimerElapsed[0], 3);
}

// Days of running must not wear the timers' resolution away: a tenth of a second still counts after a month.
TEST_F(TimerModes, KeepTheirResolutionAfterAMonth) {
    clock.Advance(std::chrono::hours(24 * 31));
    Load({Rung("I1").Coil("T1", CoilFunction::Trigger), Rung("I2").Coil("T1", CoilFunction::Reset)});
    SetTimer(1, static_cast<int>(TimerMode::OnDelay), 5);  // 0.5 s
    Start();
    Switch("I1", true);
    RunScan();
    clock.Advance(400ms);
    RunScan();
    EXPECT_FALSE(IsOn("T1"));
    EXPECT_NEAR(gsngTimerElapsed[0], 0.4, 1e-6);
    clock.Advance(100ms);
    RunScan();
    EXPECT_TRUE(IsOn("T1"));
}

// The timers run on the monotonic clock: setting the PC's calendar back an hour changes nothing.
TEST_F(TimerModes, IgnoreAChangeOfThePcsClock) {
    SetUpProgram(TimerMode::OnDelay, 3, 0);
    Step(true, false);
    Step(true, false);
    clock.SetLocalTime({.year = 2026, .month = 1, .day = 5, .weekday = 1, .hour = 7});
    Step(true, false);
    Step(true, false);
    EXPECT_TRUE(IsOn("T1"));
}

}  // namespace
