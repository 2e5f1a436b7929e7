// The 16 counters. A retentive counter's value is written to "RET.LAD" in the scan in which it changes.
#include "emulator/blocks.h"
#include "emulator/device_state.h"
#include "emulator/retentive_file.h"

namespace devemu {

namespace {

constexpr uint8_t kCountRung = 1, kDirectionRung = 2, kResetRung = 4;
constexpr uint8_t kCountCoil = 1, kResetCoil = 4;
constexpr uint32_t kHighestCount = 99999;

}  // namespace

void EvaluateDeviceCounters() {
    DeviceState& d = gDevice;
    bool changed = false;
    bool anyRetentive = false;
    for (int i = 0; i < kCounters; ++i) {
        const CounterRecord& record = d.gbytDeviceProgram.counters[i];
        if (!(record.flags & BlockFlag::kUsed)) continue;
        const int index = KindState(kRowC, i + 1);
        uint8_t& s = d.stateTable[index];
        uint8_t& c = d.coilUse[index];
        uint32_t& value = d.glngCounterValues[i];
        if ((c & kResetCoil) && (s & kResetRung)) {
            value = 0;
            SwitchOff(s);
            c &= static_cast<uint8_t>(~CoilUse::kArmed);
            changed = true;
        } else {
            if (c & kCountCoil) {
                if ((s & kCountRung) && (c & CoilUse::kArmed)) {
                    c &= static_cast<uint8_t>(~CoilUse::kArmed);
                    const uint32_t before = value;
                    if (s & kDirectionRung) {
                        if (value > 0) --value;
                    } else if (value < kHighestCount) {
                        ++value;
                    }
                    changed = changed || value != before;
                } else if (!(s & kCountRung)) {
                    c |= CoilUse::kArmed;
                }
            }
            SwitchTo(s, value >= record.preset.Get());
        }
        anyRetentive = anyRetentive || (record.flags & BlockFlag::kRetentive);
    }
    if (anyRetentive && changed) SaveRetentiveCounters();
}

void ClearCounterValues() {
    DeviceState& d = gDevice;
    for (int i = 0; i < kCounters; ++i) {
        if (!(d.gbytDeviceProgram.counters[i].flags & BlockFlag::kRetentive)) d.glngCounterValues[i] = 0;
    }
}

}  // namespace devemu
