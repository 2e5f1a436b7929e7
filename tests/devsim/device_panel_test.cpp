/*
 * Drives DevicePanel through a DeviceLink in two ways. A recording link keeps each call as text,
 * so the tests can compare the values sent and their order, and it plays back output bytes for the
 * lamps. A firmware link passes the calls on to the emulated relay, whose inputs and values live
 * in one global state. That state must be cleared before each case, and it shows whether the
 * values sent again restore what the relay held.
 */
#include "devsim/device_panel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "emulator/device_state.h"
#include "emulator/hardware.h"
#include "emulator/screens.h"

namespace {

// Records what the panel passes to the library, in order, and plays the library's output bytes.
class RecordingLink final : public DeviceLink {
public:
    void SendInputs(Unit unit, std::uint8_t bits) override {
        calls.push_back("inputs " + std::to_string(int(unit)) + " " + std::to_string(bits));
    }
    void SendVoltages(Unit unit, int value7, int value8) override {
        calls.push_back("volts " + std::to_string(int(unit)) + " " + std::to_string(value7) + " " +
                        std::to_string(value8));
    }
    std::uint8_t ReadOutputs(Unit unit) override { return outputs[int(unit)]; }

    // Input and voltage calls share one list, because the order between them is part of what the
    // tests check.
    std::vector<std::string> calls;
    // Indexed by unit number, 0 for the base and 1 to 3 for the modules. All bytes start at 0, so
    // a panel's first look at the lamps finds no change.
    std::array<std::uint8_t, kUnitCount> outputs{};
};

// The relay's own firmware behind the panel, as the library's exports reach it.
class FirmwareLink final : public DeviceLink {
public:
    void SendInputs(Unit unit, std::uint8_t bits) override { devemu::SetInputByte(int(unit), bits); }
    void SendVoltages(Unit unit, int value7, int value8) override {
        devemu::SetAnalogPair(int(unit), std::uint16_t(value7), std::uint16_t(value8));
    }
    std::uint8_t ReadOutputs(Unit unit) override { return devemu::OutputByte(int(unit)); }
};

constexpr std::array<std::int16_t, 3> kNoModules{};

}  // namespace

TEST(DevicePanel, OnTheAcModelInputs7And8AreOnlySwitches) {
    RecordingLink link;
    DevicePanel panel(link, 0, kNoModules);
    EXPECT_FALSE(panel.ShowsAnalogControls());
    panel.SetInput(Unit::Base, 6, true);
    panel.SetInput(Unit::Base, 7, true);
    // Inputs are counted from 0, so index 6 is input 7 with bit 64. Each call sends the unit's
    // whole byte: with input 8 added it is 64 + 128 = 192.
    EXPECT_EQ(link.calls, (std::vector<std::string>{"inputs 0 64", "inputs 0 192"}));
    EXPECT_EQ(panel.State(Unit::Base).volts, (std::array<int, 2>{0, 0}));
}

TEST(DevicePanel, SwitchingAnAnalogInputOnTakesTheTopOfTheRangeFirst) {
    RecordingLink link;
    DevicePanel panel(link, 1, {1, 0, 0});
    panel.SetVolts(Unit::ExtA, 0, 500);
    link.calls.clear();
    panel.SetInput(Unit::ExtA, 6, true);
    // The value goes out before the input byte, and the 500 set earlier gives way to 1023.
    // Switching off follows the same order with 0. A voltage call carries both values of the unit,
    // so the untouched one is sent along.
    EXPECT_EQ(link.calls, (std::vector<std::string>{"volts 1 1023 0", "inputs 1 64"}));
    EXPECT_EQ(panel.State(Unit::ExtA).volts[0], 1023);

    link.calls.clear();
    panel.SetInput(Unit::ExtA, 6, false);
    EXPECT_EQ(link.calls, (std::vector<std::string>{"volts 1 0 0", "inputs 1 0"}));
}

TEST(DevicePanel, RaisingTheValueSwitchesTheInputOnlyAbove818) {
    RecordingLink link;
    DevicePanel panel(link, 1, kNoModules);
    // The value climbs in single steps as a slider would, and the switch must stay off through
    // 818. Together with the falling test this makes a band: from 409 to 818 the switch keeps its
    // state, so 600 is off on the way up and on on the way down.
    for (int value = 1; value <= 410; ++value) panel.SetVolts(Unit::Base, 0, value);
    EXPECT_FALSE(panel.State(Unit::Base).InputOn(6));
    for (int value = 411; value <= 818; ++value) panel.SetVolts(Unit::Base, 0, value);
    EXPECT_FALSE(panel.State(Unit::Base).InputOn(6));
    // Emptied after the climb, so that the list holds only what the step to 819 sends.
    link.calls.clear();
    panel.SetVolts(Unit::Base, 0, 819);
    EXPECT_TRUE(panel.State(Unit::Base).InputOn(6));
    EXPECT_EQ(panel.State(Unit::Base).volts[0], 819) << "a value already above the switch's threshold stays";
    EXPECT_EQ(link.calls, (std::vector<std::string>{"volts 0 819 0", "inputs 0 64"}));
}

TEST(DevicePanel, LoweringTheValueSwitchesTheInputOffOnlyBelow409) {
    RecordingLink link;
    DevicePanel panel(link, 1, kNoModules);
    // One jump from 0 to 1023 is enough to switch input 8 on; the steps in between are not needed.
    panel.SetVolts(Unit::Base, 1, 1023);
    ASSERT_TRUE(panel.State(Unit::Base).InputOn(7));
    for (int value = 1022; value >= 409; --value) panel.SetVolts(Unit::Base, 1, value);
    EXPECT_TRUE(panel.State(Unit::Base).InputOn(7));
    link.calls.clear();
    panel.SetVolts(Unit::Base, 1, 408);
    EXPECT_FALSE(panel.State(Unit::Base).InputOn(7));
    EXPECT_EQ(link.calls, (std::vector<std::string>{"volts 0 0 408", "inputs 0 0"}));
}

TEST(DevicePanel, TheBusReachesTheLastFittedModule) {
    RecordingLink link;
    const struct {
        std::array<std::int16_t, 3> modules;
        // The reach is the number of the last fitted module, not how many there are: {1, 0, 1}
        // gives 3 although the middle place is empty.
        int reach;
    } cases[] = {{{0, 0, 0}, 0}, {{1, 0, 0}, 1}, {{0, 1, 0}, 2}, {{1, 0, 1}, 3}, {{1, 1, 1}, 3}};
    for (const auto& c : cases) {
        DevicePanel panel(link, 1, c.modules);
        EXPECT_EQ(panel.BusReach(), c.reach);
        EXPECT_TRUE(panel.State(Unit::Base).fitted);
        EXPECT_EQ(panel.State(Unit::ExtB).fitted, c.modules[1] != 0);
    }
}

TEST(DevicePanel, LampsFollowTheOutputBytesAndReportOnlyChanges) {
    RecordingLink link;
    DevicePanel panel(link, 1, {0, 1, 0});
    EXPECT_FALSE(panel.ShowOutputStates());
    // Only the low nibble is kept, so 0xF2 becomes 0x02, which is lamp index 1. The high bits must
    // not count as a change either.
    link.outputs[2] = 0xF2;  // V2 on; the high nibble carries nothing
    EXPECT_TRUE(panel.ShowOutputStates());
    EXPECT_TRUE(panel.State(Unit::ExtB).LampOn(1));
    EXPECT_EQ(panel.State(Unit::ExtB).lamps, 0x02);
    EXPECT_FALSE(panel.ShowOutputStates()) << "nothing changed, nothing to repaint";
    link.outputs[2] = 0;
    EXPECT_TRUE(panel.ShowOutputStates());
    EXPECT_FALSE(panel.State(Unit::ExtB).LampOn(1));
}

// Whatever the user did, the relay holds after a STOP or RESET and the values sent again just what it held before
// them: its input bytes, which the thresholds of its own may have set apart from the switches, and its values.
TEST(DevicePanel, ValuesSentAgainLeaveTheRelayAsItWasBeforeItsRunWasCleared) {
    // Single steps matter here: the relay has thresholds of its own, so the way to a value, and
    // not just the value, decides what its inputs hold.
    const auto raise = [](DevicePanel& panel, Unit unit, int channel, int from, int to) {
        for (int value = from; value <= to; ++value) panel.SetVolts(unit, channel, value);
    };
    const auto lower = [](DevicePanel& panel, Unit unit, int channel, int from, int to) {
        for (int value = from; value >= to; --value) panel.SetVolts(unit, channel, value);
    };
    const struct {
        const char* what;
        std::function<void(DevicePanel&)> act;
    } cases[] = {
        {"input 7 switched on", [](DevicePanel& p) { p.SetInput(Unit::Base, 6, true); }},
        {"raised to 300: the relay's input on, the switch off",
         [&](DevicePanel& p) { raise(p, Unit::Base, 0, 1, 300); }},
        {"lowered to 408: both off", [&](DevicePanel& p) { lower(p, Unit::Base, 1, 1023, 408); }},
        {"switched off at 409",
         [&](DevicePanel& p) {
             lower(p, Unit::Base, 0, 1023, 409);
             p.SetInput(Unit::Base, 6, false);
         }},
        {"another input sent after 300 from below",
         [&](DevicePanel& p) {
             // The byte sent for input 1 also carries the switch of input 7, which is off at 300,
             // so it takes back the input that the relay had switched on by itself.
             raise(p, Unit::Base, 0, 1, 300);
             p.SetInput(Unit::Base, 0, true);
         }},
        {"a module's two values",
         [&](DevicePanel& p) {
             p.SetVolts(Unit::ExtA, 0, 200);
             p.SetVolts(Unit::ExtA, 1, 900);
         }},
    };
    for (const auto& c : cases) {
        // The emulated relay is one global state, so inputs and values of the case before would
        // otherwise carry over.
        devemu::ClearDeviceState();
        FirmwareLink link;
        DevicePanel panel(link, 1, {1, 0, 0});
        c.act(panel);
        const devemu::DeviceState& device = devemu::gDevice;
        // These are copies, while device refers to the live state; as references they would change
        // along with it and the comparisons below would prove nothing.
        const auto inputs = device.gbytInputBytes;
        const auto values = device.gintAnalogValues;
        panel.SendShownValuesAgain();
        EXPECT_EQ(device.gbytInputBytes, inputs) << c.what << ": sent again with nothing cleared";
        devemu::ClearRunState();
        // Makes sure the values are really gone, all zero, so that the last comparison can only
        // succeed through the second sending.
        ASSERT_EQ(device.gintAnalogValues, decltype(values){}) << c.what;
        panel.SendShownValuesAgain();
        EXPECT_EQ(device.gbytInputBytes, inputs) << c.what;
        EXPECT_EQ(device.gintAnalogValues, values) << c.what;
    }
}

TEST(DevicePanel, NothingIsSentAgainForUnitsWithoutValues) {
    RecordingLink link;
    DevicePanel panel(link, 0, kNoModules);
    panel.SetInput(Unit::Base, 6, true);
    // Drops the call from switching input 7 on, so an empty list means that the repeat sent
    // nothing.
    link.calls.clear();
    panel.SendShownValuesAgain();
    EXPECT_TRUE(link.calls.empty()) << "the AC model has no values, and its inputs are never cleared";
}
