#include "devsim/device_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

    std::vector<std::string> calls;
    std::array<std::uint8_t, kUnitCount> outputs{};
};

constexpr std::array<std::int16_t, 3> kNoModules{};

}  // namespace

TEST(DevicePanel, OnTheAcModelInputs7And8AreOnlySwitches) {
    RecordingLink link;
    DevicePanel panel(link, 0, kNoModules);
    EXPECT_FALSE(panel.ShowsAnalogControls());
    panel.SetInput(Unit::Base, 6, true);
    panel.SetInput(Unit::Base, 7, true);
    EXPECT_EQ(link.calls, (std::vector<std::string>{"inputs 0 64", "inputs 0 192"}));
    EXPECT_EQ(panel.State(Unit::Base).volts, (std::array<int, 2>{0, 0}));
}

TEST(DevicePanel, SwitchingAnAnalogInputOnTakesTheTopOfTheRangeFirst) {
    RecordingLink link;
    DevicePanel panel(link, 1, {1, 0, 0});
    panel.SetVolts(Unit::ExtA, 0, 500);
    link.calls.clear();
    panel.SetInput(Unit::ExtA, 6, true);
    EXPECT_EQ(link.calls, (std::vector<std::string>{"volts 1 1023 0", "inputs 1 64"}));
    EXPECT_EQ(panel.State(Unit::ExtA).volts[0], 1023);

    link.calls.clear();
    panel.SetInput(Unit::ExtA, 6, false);
    EXPECT_EQ(link.calls, (std::vector<std::string>{"volts 1 0 0", "inputs 1 0"}));
}

TEST(DevicePanel, RaisingTheValueSwitchesTheInputOnlyAbove818) {
    RecordingLink link;
    DevicePanel panel(link, 1, kNoModules);
    for (int value = 1; value <= 410; ++value) panel.SetVolts(Unit::Base, 0, value);
    EXPECT_FALSE(panel.State(Unit::Base).InputOn(6));
    for (int value = 411; value <= 818; ++value) panel.SetVolts(Unit::Base, 0, value);
    EXPECT_FALSE(panel.State(Unit::Base).InputOn(6));
    link.calls.clear();
    panel.SetVolts(Unit::Base, 0, 819);
    EXPECT_TRUE(panel.State(Unit::Base).InputOn(6));
    EXPECT_EQ(panel.State(Unit::Base).volts[0], 819) << "a value already above the switch's threshold stays";
    EXPECT_EQ(link.calls, (std::vector<std::string>{"volts 0 819 0", "inputs 0 64"}));
}

TEST(DevicePanel, LoweringTheValueSwitchesTheInputOffOnlyBelow409) {
    RecordingLink link;
    DevicePanel panel(link, 1, kNoModules);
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
    link.outputs[2] = 0xF2;  // V2 on; the high nibble carries nothing
    EXPECT_TRUE(panel.ShowOutputStates());
    EXPECT_TRUE(panel.State(Unit::ExtB).LampOn(1));
    EXPECT_EQ(panel.State(Unit::ExtB).lamps, 0x02);
    EXPECT_FALSE(panel.ShowOutputStates()) << "nothing changed, nothing to repaint";
    link.outputs[2] = 0;
    EXPECT_TRUE(panel.ShowOutputStates());
    EXPECT_FALSE(panel.State(Unit::ExtB).LampOn(1));
}
