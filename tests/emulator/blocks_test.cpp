// Time switches, analog functions and compare counters.
#include "emulator/blocks.h"

#include "device_fixture.h"
#include "emulator/scan.h"

namespace devemu::testing {
namespace {

enum Weekday : uint8_t { kMonday = 1, kWednesday = 3, kSaturday = 6, kSunday = 7 };

class Blocks : public DeviceTest {
protected:
    void PowerUpWith() {
        WriteImageAndPowerUp();
        ComputeBlockUse();
    }
};

TEST_F(Blocks, TimeSwitchesFollowTheirDaysAndTimes) {
    SetLine(0, ContactToCoil(kRowTimeSwitch, 1, kDirectCoil, kRowQ, 1));
    SetLine(1, ContactToCoil(kRowTimeSwitch, 2, kDirectCoil, kRowQ, 2));
    TimeSwitchRecord& weekdays = Program().timeSwitches[0];
    weekdays = {.flags = 0, .firstDay = kMonday, .lastDay = 5, .onTime = {}, .offTime = {}};
    weekdays.onTime.Set(8 << 8);
    weekdays.offTime.Set(17 << 8);
    TimeSwitchRecord& nights = Program().timeSwitches[1];
    nights = {.flags = 0, .firstDay = kSaturday, .lastDay = kSunday, .onTime = {}, .offTime = {}};
    nights.onTime.Set(22 << 8);
    nights.offTime.Set(6 << 8);
    PowerUpWith();
    const struct {
        uint8_t weekday, hour;
        bool weekdaysOn, nightsOn;
    } cases[] = {
        {kWednesday, 12, true, false}, {kSaturday, 12, false, false}, {kSaturday, 23, false, true},
        {kSunday, 3, false, true},     {kMonday, 5, false, true},     {kMonday, 7, false, false},
        {kMonday, 8, true, false},     {kMonday, 17, false, false},
    };
    for (const auto& c : cases) {
        Device().clock.weekday = c.weekday;
        Device().clock.hour = c.hour;
        Device().clock.minute = 0;
        EvaluateTimeSwitches();
        EXPECT_EQ(ElementOn(kRowTimeSwitch, 1), c.weekdaysOn) << int(c.weekday) << " " << int(c.hour);
        EXPECT_EQ(ElementOn(kRowTimeSwitch, 2), c.nightsOn) << int(c.weekday) << " " << int(c.hour);
    }
}

TEST_F(Blocks, AnalogComparisonsKeepTheirStateWithinOneCount) {
    SetLine(0, ContactToCoil(kRowA, 1, kDirectCoil, kRowQ, 1));
    AnalogRecord& record = Program().analogs[0];
    record = {
        .flags = BlockFlag::kConstant, .firstChannel = 1, .secondChannel = 1, .comparison = kGreater, .constant = {}};
    record.constant.Set(500);
    const struct {
        uint8_t comparison;
        std::vector<std::pair<uint16_t, bool>> steps;
    } cases[] = {
        {kGreater, {{501, true}, {500, true}, {499, false}, {500, false}}},
        {kGreaterOrEqual, {{500, true}, {499, true}, {498, false}, {499, false}}},
        {kEqual, {{500, true}, {501, true}, {502, false}, {499, false}}},
        {kNotEqual, {{502, true}, {501, true}, {500, false}, {501, false}}},
    };
    for (const auto& c : cases) {
        Program().analogs[0].comparison = c.comparison;
        PowerUpWith();
        for (const auto& [value, on] : c.steps) {
            Device().gintAnalogValues[0] = value;
            EvaluateAnalogFunctions();
            EXPECT_EQ(ElementOn(kRowA, 1), on) << "comparison " << int(c.comparison) << " at " << value;
        }
    }
}

TEST_F(Blocks, AnAnalogChannelOutOfRangeComparesNothing) {
    SetLine(0, ContactToCoil(kRowA, 1, kDirectCoil, kRowQ, 1));
    Program().analogs[0] = {.flags = 0, .firstChannel = 9, .secondChannel = 200, .comparison = kLess, .constant = {}};
    PowerUpWith();
    EvaluateAnalogFunctions();
    EXPECT_FALSE(ElementOn(kRowA, 1));
}

TEST_F(Blocks, CompareCountersCompareCountsOrAConstant) {
    SetLine(0, ContactToCoil(kRowP, 1, kDirectCoil, kRowQ, 1));
    SetLine(1, ContactToCoil(kRowP, 2, kDirectCoil, kRowQ, 2));
    Program().compares[0] = {.flags = kGreaterOrEqual << 4, .firstCounter = 1, .secondCounter = 2, .constant = {}};
    Program().compares[1] = {
        .flags = BlockFlag::kConstant | kEqual << 4, .firstCounter = 1, .secondCounter = 0, .constant = {}};
    Program().compares[1].constant.Set(70000);
    PowerUpWith();
    Device().glngCounterValues[0] = 70000;
    Device().glngCounterValues[1] = 70001;
    EvaluateCompareCounters();
    EXPECT_FALSE(ElementOn(kRowP, 1));
    EXPECT_TRUE(ElementOn(kRowP, 2));
    Device().glngCounterValues[1] = 70000;
    EvaluateCompareCounters();
    EXPECT_TRUE(ElementOn(kRowP, 1));
}

}  // namespace
}  // namespace devemu::testing
