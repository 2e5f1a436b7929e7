// Time switches, analog functions and compare counters: blocks whose output is a comparison.
#include "emulator/blocks.h"
#include "emulator/device_state.h"
#include "emulator/hardware.h"

namespace devemu {

namespace {

constexpr uint8_t kSunday = 7;
constexpr uint16_t kTopAnalog = 1023;
constexpr uint8_t kLatch = 0x40;  // the comparison latch in the analog function's coil-use byte

bool DayInRange(uint8_t day, uint8_t first, uint8_t last) {
    return first <= last ? day >= first && day <= last : day >= first || day <= last;
}

bool TimeSwitchOn(const TimeSwitchRecord& ts, uint8_t weekday, uint16_t now) {
    const uint16_t on = ts.onTime.Get();
    const uint16_t off = ts.offTime.Get();
    if (on < off) return DayInRange(weekday, ts.firstDay, ts.lastDay) && now >= on && now < off;
    // The window runs past midnight into the day after the last day.
    const uint8_t next = ts.lastDay >= kSunday ? 1 : static_cast<uint8_t>(ts.lastDay + 1);
    if (weekday == ts.firstDay) return now >= on || (ts.firstDay == next && now < off);
    if (weekday == next) return now < off;
    return DayInRange(weekday, ts.firstDay, ts.lastDay) && (now >= on || now < off);
}

int Difference(uint16_t x, uint16_t y) {
    return static_cast<int>(x) - static_cast<int>(y);
}

// The latch with a hysteresis of one count: 1 on, 0 off, -1 kept.
int AnalogDecision(uint8_t comparison, uint16_t x, uint16_t y) {
    const int diff = Difference(x, y);
    const bool bothEnds = x == y && (x == kTopAnalog || x == 0);
    switch (comparison) {
        case kGreater: return x > y ? 1 : (x < y || bothEnds) ? 0 : -1;
        case kLess: return x < y ? 1 : (x > y || bothEnds) ? 0 : -1;
        case kGreaterOrEqual: return x >= y ? 1 : -diff >= 2 ? 0 : -1;
        case kLessOrEqual: return x <= y ? 1 : diff >= 2 ? 0 : -1;
        case kEqual: return x == y ? 1 : (diff >= 2 || -diff >= 2) ? 0 : -1;
        case kNotEqual: return (diff >= 2 || -diff >= 2) ? 1 : x == y ? 0 : -1;
        default: return -1;
    }
}

bool ValidChannel(uint8_t channel) {
    return channel >= 1 && channel <= kAnalogChannels;
}

bool CompareCounts(uint8_t comparison, uint32_t a, uint32_t b, bool& result) {
    switch (comparison) {
        case kGreater: result = a > b; return true;
        case kLess: result = a < b; return true;
        case kGreaterOrEqual: result = a >= b; return true;
        case kLessOrEqual: result = a <= b; return true;
        case kEqual: result = a == b; return true;
        case kNotEqual: result = a != b; return true;
        default: return false;
    }
}

bool ValidCounter(uint8_t counter) {
    return counter >= 1 && counter <= kCounters;
}

}  // namespace

void EvaluateTimeSwitches() {
    DeviceState& d = gDevice;
    CopyClock();
    d.gintClockNow = static_cast<uint16_t>(d.clock.hour << 8 | d.clock.minute);
    for (int i = 0; i < kTimeSwitches; ++i) {
        const TimeSwitchRecord& ts = d.gbytDeviceProgram.timeSwitches[i];
        if (!(ts.flags & BlockFlag::kUsed)) continue;
        SwitchTo(d.stateTable[KindState(kRowTimeSwitch, i + 1)], TimeSwitchOn(ts, d.clock.weekday, d.gintClockNow));
    }
}

void EvaluateAnalogFunctions() {
    DeviceState& d = gDevice;
    for (int i = 0; i < kAnalogFunctions; ++i) {
        const AnalogRecord& record = d.gbytDeviceProgram.analogs[i];
        const bool firstValid = ValidChannel(record.firstChannel);
        const bool secondValid = ValidChannel(record.secondChannel);
        const uint16_t x = firstValid ? d.gintAnalogValues[record.firstChannel - 1] : 0;
        uint16_t y = secondValid ? d.gintAnalogValues[record.secondChannel - 1] : 0;
        d.gintAnalogLive[i] = {x, y};
        if (!(record.flags & BlockFlag::kUsed)) continue;
        const int index = KindState(kRowA, i + 1);
        uint8_t& latch = d.coilUse[index];
        const bool constant = record.flags & BlockFlag::kConstant;
        if (constant) y = record.constant.Get();
        // An operand channel out of range compares nothing: the function is off.
        const int decision = firstValid && (constant || secondValid) ? AnalogDecision(record.comparison, x, y) : 0;
        if (decision == 1) latch |= kLatch;
        if (decision == 0) latch &= static_cast<uint8_t>(~kLatch);
        SwitchTo(d.stateTable[index], latch & kLatch);
    }
}

void EvaluateCompareCounters() {
    DeviceState& d = gDevice;
    for (int i = 0; i < kCompareCounters; ++i) {
        const CompareRecord& record = d.gbytDeviceProgram.compares[i];
        if (!(record.flags & BlockFlag::kUsed)) continue;
        const bool constant = record.flags & BlockFlag::kConstant;
        const uint8_t comparison = (record.flags >> BlockFlag::kOperatorShift) & 7;
        bool on = false;
        if (ValidCounter(record.firstCounter) && (constant || ValidCounter(record.secondCounter))) {
            const uint32_t a = d.glngCounterValues[record.firstCounter - 1];
            const uint32_t b = constant ? record.constant.Get() : d.glngCounterValues[record.secondCounter - 1];
            CompareCounts(comparison, a, b, on);
        }
        SwitchTo(d.stateTable[KindState(kRowP, i + 1)], on);
    }
}

}  // namespace devemu
