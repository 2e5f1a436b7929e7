// Binding the fields of a screen type to what they show: a block's record and run-time data, the clock's set
// copies, the settings, the Modbus settings, the inputs and outputs, or the Z keys.
#include "emulator/blocks.h"
#include "emulator/device_state.h"
#include "emulator/hardware.h"
#include "emulator/parameter_fields.h"
#include "emulator/screens.h"

namespace devemu {

namespace {

DeviceState& D() {
    return gDevice;
}

// Lets values of different widths share one array of byte pointers; the field's kind tells how
// many bytes belong to it. The pointer leads into the value itself, so the value has to outlive
// the target.
uint8_t* Bytes(auto& value) {
    return reinterpret_cast<uint8_t*>(&value);
}

// Each pointer belongs to the field at the same position in kTimerFields, so the two lists must
// change together. The preset and elapsed bytes repeat because the same word is shown as a number
// with a point, as minutes and seconds or as hours and minutes, depending on the time base.
void BindTimer(std::array<uint8_t*, kMaxFields>& t, int b) {
    DeviceState& d = D();
    TimerRecord& record = d.gbytDeviceProgram.timers[b];
    TimerRun& run = d.timerRuns[b];
    uint8_t* state = &d.stateTable[KindState(kRowT, b + 1)];
    // For a record with one preset, presetShown is ignored and the first preset is bound.
    const bool editsSecond = record.HasTwoPresets() && run.presetShown;
    Le16& preset = editsSecond ? record.preset2 : record.preset1;
    // The field needs a whole byte to point at, so the time base is copied out of the record; a
    // write through this target lands in the copy.
    d.parameters.timeBaseEdited = record.TimeBaseOf(editsSecond);
    // In RUN the shown base is left as it is here; otherwise it is taken from the record again.
    if (!IsRunning()) d.parameters.timeBaseShown = record.TimeBaseOf(TimesSecondPreset(b));
    // The two-part fields take byte 1 as the hours or minutes and byte 0 as the smaller unit,
    // which relies on the low byte being stored first.
    uint8_t* elapsed = Bytes(run.elapsed);
    t = {&d.parameters.blockKindRow,
         &d.parameters.shownBlock,
         &record.mode,
         &d.parameters.timeBaseEdited,
         &d.parameters.timeBaseShown,
         preset.bytes.data(),
         &preset.High(),
         &preset.Low(),
         &preset.High(),
         &preset.Low(),
         &run.presetShown,
         elapsed,
         elapsed + 1,
         elapsed,
         elapsed + 1,
         elapsed,
         state,
         state,
         &run.phase,
         &record.flags,
         state};
}

// The preset and the value are bound at their first byte, since their kind, kLongNumber, reads
// several.
void BindCounter(std::array<uint8_t*, kMaxFields>& t, int b) {
    DeviceState& d = D();
    CounterRecord& record = d.gbytDeviceProgram.counters[b];
    uint8_t* state = &d.stateTable[KindState(kRowC, b + 1)];
    t = {&d.parameters.blockKindRow,
         &d.parameters.shownBlock,
         record.preset.bytes.data(),
         &record.flags,
         Bytes(d.glngCounterValues[b]),
         state,
         state,
         state,
         &record.flags,
         state};
}

void BindTimeSwitch(std::array<uint8_t*, kMaxFields>& t, int b) {
    DeviceState& d = D();
    TimeSwitchRecord& record = d.gbytDeviceProgram.timeSwitches[b];
    // The hour field gets byte 1 of gintClockNow and the minute field byte 0.
    uint8_t* clock = Bytes(d.gintClockNow);
    t = {&d.parameters.blockKindRow,
         &d.parameters.shownBlock,
         &record.firstDay,
         &record.lastDay,
         &record.onTime.High(),
         &record.onTime.Low(),
         &record.offTime.High(),
         &record.offTime.Low(),
         clock + 1,
         clock,
         &record.flags,
         &d.stateTable[KindState(kRowTimeSwitch, b + 1)]};
}

// The constant is bound at positions 6 and 9, two rows that differ in their condition.
void BindAnalog(std::array<uint8_t*, kMaxFields>& t, int b) {
    DeviceState& d = D();
    AnalogRecord& record = d.gbytDeviceProgram.analogs[b];
    t = {&d.parameters.blockKindRow,
         &d.parameters.shownBlock,
         &record.firstChannel,
         &record.comparison,
         &record.flags,
         &record.secondChannel,
         record.constant.bytes.data(),
         Bytes(d.gintAnalogLive[b][0]),
         Bytes(d.gintAnalogLive[b][1]),
         record.constant.bytes.data(),
         &record.flags,
         &d.stateTable[KindState(kRowA, b + 1)]};
}

// Counter numbers start at 1. A 0 or a number above kCounters gives null, so the value field has
// no target instead of one outside the array.
uint8_t* CounterValue(uint8_t counter) {
    return counter >= 1 && counter <= kCounters ? Bytes(D().glngCounterValues[counter - 1]) : nullptr;
}

// The two value pointers are looked up from the counter numbers at binding time. After either
// number changes, the targets have to be bound again before the value follows it.
void BindCompare(std::array<uint8_t*, kMaxFields>& t, int b) {
    DeviceState& d = D();
    CompareRecord& record = d.gbytDeviceProgram.compares[b];
    t = {&d.parameters.blockKindRow,
         &d.parameters.shownBlock,
         &record.firstCounter,
         &record.flags,
         &record.flags,
         &record.secondCounter,
         record.constant.bytes.data(),
         CounterValue(record.firstCounter),
         CounterValue(record.secondCounter),
         record.constant.bytes.data(),
         &record.flags,
         &d.stateTable[KindState(kRowP, b + 1)]};
}

// The days of a month; February has 29 in a year divisible by 4.
uint8_t MonthLength(uint8_t month, uint8_t year) {
    static constexpr uint8_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Keeps the index within kDays; 31 leaves a day in the field's range uncut.
    if (month < 1 || month > 12) return 31;
    return month == 2 && year % 4 == 0 ? 29 : kDays[month - 1];
}

void BindClock(std::array<uint8_t*, kMaxFields>& t) {
    DeviceState& d = D();
    DeviceClock& clock = d.clock;
    // With kStored set, the set copies are kept, since reading the clock again would overwrite
    // them. The day is only cut to its month: day 31 with month 4 becomes 30.
    if (d.parameters.screenFlags & ScreenFlag::kStored) {
        const uint8_t days = MonthLength(clock.setMonth, clock.setYear);
        if (clock.setDay > days) clock.setDay = days;
    } else {
        // Has to come before the copying, so that the set copies start from the refreshed time.
        CopyClock();
        clock.setDay = clock.day;
        clock.setMonth = clock.month;
        clock.setYear = clock.year;
        clock.setWeekday = clock.weekday;
        clock.setHour = clock.hour;
        clock.setMinute = clock.minute;
        clock.setSecond = clock.second;
    }
    // The weekday and the second are copied above but have no field on this screen.
    t = {&clock.setDay, &clock.setMonth, &clock.setYear, &clock.setHour, &clock.setMinute};
}

int BlockCount(uint8_t type) {
    switch (type) {
        case kTimerType: return kTimers;
        case kCounterType: return kCounters;
        case kTimeSwitchType: return kTimeSwitches;
        case kAnalogType: return kAnalogFunctions;
        // Any type not listed counts as a compare block, so the caller first makes sure that it is
        // a block screen.
        default: return kCompareCounters;
    }
}

}  // namespace

// The index counts from 0 and is not checked here; BindTargets compares it with BlockCount before
// calling.
uint8_t BlockFlags(uint8_t type, int b) {
    const DeviceProgramImage& program = D().gbytDeviceProgram;
    switch (type) {
        case kTimerType: return program.timers[b].flags;
        case kCounterType: return program.counters[b].flags;
        case kTimeSwitchType: return program.timeSwitches[b].flags;
        case kAnalogType: return program.analogs[b].flags;
        default: return program.compares[b].flags;
    }
}

// Rebuilds the target list for the current screen type, in the field order of FieldsOf. Most
// pointers lead straight into the program, run-time data or settings, so a write through one
// changes that data at once.
void BindTargets() {
    DeviceState& d = D();
    auto& t = d.parameters.targets;
    // Drops the last screen's pointers; positions that the new type does not set stay null.
    t = {};
    const uint8_t type = d.gbytScreenType;
    d.parameters.boundType = type;
    if (IsBlockScreen(type)) {
        const int b = d.parameters.shownBlock - 1;
        if (b < 0 || b >= BlockCount(type)) {
            // With the number out of range, the kind and number fields stay bound and the rest are
            // null. Returning here also keeps BlockFlags and the binders from indexing outside the
            // records.
            t[0] = &d.parameters.blockKindRow;
            t[1] = &d.parameters.shownBlock;
            return;
        }
        // The mode flag is set or cleared on each binding, so the lock of one block does not carry
        // over to the next one shown.
        if (BlockFlags(type, b) & BlockFlag::kLocked) {
            d.gbytModeFlags |= ModeFlag::kBlockLocked;
        } else {
            d.gbytModeFlags &= static_cast<uint8_t>(~ModeFlag::kBlockLocked);
        }
        switch (type) {
            case kTimerType: BindTimer(t, b); break;
            case kCounterType: BindCounter(t, b); break;
            case kTimeSwitchType: BindTimeSwitch(t, b); break;
            case kAnalogType: BindAnalog(t, b); break;
            default: BindCompare(t, b); break;
        }
        return;
    }
    DeviceSettings& settings = d.gbytDeviceSettings;
    switch (type) {
        case kClockType: BindClock(t); break;
        case kExtensionType:
            t = {&settings.extensionModules, &settings.extensionModules, &settings.extensionModules};
            break;
        case kBacklightType: t[0] = &settings.backlight; break;
        case kPasswordSetType:
        case kPasswordNoneType: t[0] = Bytes(d.gintPasswordEntry); break;
        case kModbusType: {
            DeviceModbusSettings& modbus = d.gbytModbusSettings;
            t = {modbus.slaveId.bytes.data(), &modbus.baudIndex, &modbus.parity, &modbus.stopBits};
            break;
        }
        case kStatusType: {
            // One byte serves all the input fields and one all the output fields; the masks in
            // kStatusFields pick the bits.
            uint8_t* inputs = &d.gbytInputBytes[0];
            uint8_t* outputs = &d.gbytOutputBytes[0];
            t = {&d.parameters.pendingRedraw,
                 nullptr,
                 inputs,
                 inputs,
                 inputs,
                 inputs,
                 inputs,
                 inputs,
                 inputs,
                 inputs,
                 outputs,
                 outputs,
                 outputs,
                 outputs,
                 &d.clock.hour,
                 &d.clock.minute,
                 &d.clock.weekday};
            break;
        }
        case kZKeyType:
            // Fields 0, 4 and 8 share the first Z key's state, fields 1, 5 and 9 the second's, and
            // so on. Numbers 1-4 are within the kind's count, so KindState does not return
            // kNoState.
            for (int f = 0; f < 12; ++f) t[f] = &d.stateTable[KindState(kRowZ, f % 4 + 1)];
            break;
        default: break;
    }
}

}  // namespace devemu
