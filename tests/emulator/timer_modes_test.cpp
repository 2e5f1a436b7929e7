// Timelines of the 13 timer modes. Each character is 100 ms of RUN: the trigger (I1) and reset (I2) inputs, and the
// output (T1, seen on Q1) that the modes' descriptions give; '?' marks the step in which a change falls.
#include <string>

#include "device_fixture.h"
#include "emulator/scan.h"
#include "emulator/screens.h"

namespace devemu::testing {
namespace {

std::string Repeat(char c, int count) {
    return std::string(static_cast<size_t>(count), c);
}

struct Timeline {
    const char* name;
    uint8_t mode;
    uint16_t preset1;  // offset 3 of the record
    uint16_t preset2;  // offset 5, modes 3-6
    uint8_t timeBases;
    std::string trigger;
    std::string reset;  // empty: never
    std::string output;
};

class TimerModes : public DeviceTest {};

TEST_F(TimerModes, OutputsFollowTheirTimelines) {
    const std::string one = "?" + Repeat('1', 9) + "?";  // on for 1 s from a change
    const Timeline timelines[] = {
        {"A: on after the delay while triggered; a short trigger never switches", 0, 10, 0, 0,
         Repeat('1', 16) + Repeat('0', 6) + Repeat('1', 5) + Repeat('0', 10), "",
         Repeat('0', 10) + "?" + Repeat('1', 5) + "?" + Repeat('0', 5) + Repeat('0', 15)},
        {"A: a reset switches off and a held trigger starts again", 0, 10, 0, 0, Repeat('1', 30),
         Repeat('0', 12) + "11" + Repeat('0', 16), Repeat('0', 10) + "?1?" + Repeat('0', 11) + "?" + Repeat('1', 5)},
        {"A: minutes and seconds", 0, 0x0002, 0, kMinutesSeconds, Repeat('1', 25), "",
         Repeat('0', 20) + "?" + Repeat('1', 4)},
        {"B: on while triggered and for the delay after", 1, 10, 0, 0, Repeat('1', 5) + Repeat('0', 20), "",
         "?" + Repeat('1', 13) + "??" + Repeat('0', 9)},
        {"C: a pulse of the preset, however long the trigger", 2, 10, 0, 0,
         Repeat('1', 2) + Repeat('0', 18) + Repeat('1', 15) + Repeat('0', 5), "",
         one + Repeat('0', 9) + one + Repeat('0', 9)},
        {"D: cycles on for preset 2 and off for preset 1 until reset", 3, 20, 10, 0, Repeat('1', 46), "",
         one + Repeat('0', 19) + one + Repeat('0', 5)},
        {"E: cycles and stops at the release", 4, 20, 10, 0, Repeat('1', 5) + Repeat('0', 10), "",
         "?" + Repeat('1', 4) + "?" + Repeat('0', 9)},
        {"F: cycles starting off", 5, 20, 10, 0, Repeat('1', 40), "", Repeat('0', 20) + one + Repeat('0', 9)},
        {"G: one cycle only", 6, 20, 10, 0, Repeat('1', 60), "", Repeat('0', 20) + one + Repeat('0', 29)},
        {"H: a pulse of the preset", 7, 10, 0, 0, Repeat('1', 2) + Repeat('0', 18), "", one + Repeat('0', 9)},
        {"I: a pulse that ends at the release", 8, 10, 0, 0, Repeat('1', 4) + Repeat('0', 16), "",
         "?" + Repeat('1', 3) + "?" + Repeat('0', 15)},
        {"J: a pulse at the release", 9, 10, 0, 0, Repeat('1', 5) + Repeat('0', 20), "",
         Repeat('0', 5) + one + Repeat('0', 9)},
        {"K: a pulse at the release, cut by a new trigger", 10, 10, 0, 0,
         Repeat('1', 5) + Repeat('0', 3) + Repeat('1', 2) + Repeat('0', 15), "",
         Repeat('0', 5) + "?11?0?" + Repeat('1', 9) + "?" + Repeat('0', 4)},
        {"L: toggles after the delay from each edge; a short pulse cancels", 11, 10, 0, 0,
         Repeat('1', 20) + Repeat('0', 20) + Repeat('1', 3) + Repeat('0', 12), "",
         Repeat('0', 10) + "?" + Repeat('1', 19) + "?" + Repeat('0', 9) + Repeat('0', 15)},
        {"M: a pulse after each edge", 12, 10, 0, 0, Repeat('1', 20) + Repeat('0', 20), "",
         one + Repeat('0', 9) + one + Repeat('0', 9)},
    };
    for (const Timeline& t : timelines) {
        SCOPED_TRACE(t.name);
        ASSERT_EQ(t.trigger.size(), t.output.size());
        Program().ladder.fill(kEmptyCell);
        Program().timers[0] = {
            .flags = BlockFlag::kUsed, .timeBases = t.timeBases, .mode = t.mode, .preset1 = {}, .preset2 = {}};
        Program().timers[0].preset1.Set(t.preset1);
        Program().timers[0].preset2.Set(t.preset2);
        SetLine(0, ContactToCoil(kRowI, 1, kTrigger, kRowT, 1));
        SetLine(1, ContactToCoil(kRowI, 2, kTimerReset, kRowT, 1));
        SetLine(2, ContactToCoil(kRowT, 1, kDirectCoil, kRowQ, 1));
        WriteImageAndPowerUp();
        ASSERT_EQ(CheckDeviceProgram(), 0);
        Device().gbytModeFlags |= ModeFlag::kRun;
        for (size_t k = 0; k < t.trigger.size(); ++k) {
            const bool reset = !t.reset.empty() && t.reset[k] == '1';
            SetInputs(static_cast<uint8_t>((t.trigger[k] == '1' ? 1 : 0) | (reset ? 2 : 0)));
            for (int step = 0; step < 2; ++step) {
                Tick();
                RunScan();
            }
            if (t.output[k] == '?') continue;
            EXPECT_EQ(OutputOn(1), t.output[k] == '1') << "at " << (k + 1) * 100 << " ms";
        }
    }
}

}  // namespace
}  // namespace devemu::testing
