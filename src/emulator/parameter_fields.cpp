// Binding the fields of a screen type to what they show, and reading, storing and drawing their values. A field
// whose target does not exist (a block, channel or counter number out of range) shows blanks.
#include "emulator/parameter_fields.h"

#include "emulator/blocks.h"
#include "emulator/device_state.h"
#include "emulator/device_text.h"
#include "emulator/display.h"
#include "emulator/hardware.h"
#include "emulator/parameter_editor.h"
#include "emulator/screens.h"

namespace devemu {

namespace {

DeviceState& D() {
    return gDevice;
}

uint8_t* Bytes(auto& value) {
    return reinterpret_cast<uint8_t*>(&value);
}

void BindTimer(std::array<uint8_t*, kMaxFields>& t, int b) {
    DeviceState& d = D();
    TimerRecord& record = d.gbytDeviceProgram.timers[b];
    TimerRun& run = d.timerRuns[b];
    uint8_t* state = &d.stateTable[KindState(kRowT, b + 1)];
    const bool cyclic = record.mode >= 3 && record.mode <= 6;
    const bool editsSecond = cyclic && run.presetShown;
    Le16& preset = editsSecond ? record.preset2 : record.preset1;
    d.parameters.timeBaseEdited = editsSecond ? record.timeBases >> 4 : record.timeBases & 0x0F;
    if (!IsRunning())
        d.parameters.timeBaseShown = TimesSecondPreset(b) ? record.timeBases >> 4 : record.timeBases & 0x0F;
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

uint8_t* CounterValue(uint8_t counter) {
    return counter >= 1 && counter <= kCounters ? Bytes(D().glngCounterValues[counter - 1]) : nullptr;
}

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
    if (month < 1 || month > 12) return 31;
    return month == 2 && year % 4 == 0 ? 29 : kDays[month - 1];
}

void BindClock(std::array<uint8_t*, kMaxFields>& t) {
    DeviceState& d = D();
    DeviceClock& clock = d.clock;
    if (d.parameters.screenFlags & ScreenFlag::kStored) {
        const uint8_t days = MonthLength(clock.setMonth, clock.setYear);
        if (clock.setDay > days) clock.setDay = days;
    } else {
        CopyClock();
        clock.setDay = clock.day;
        clock.setMonth = clock.month;
        clock.setYear = clock.year;
        clock.setWeekday = clock.weekday;
        clock.setHour = clock.hour;
        clock.setMinute = clock.minute;
        clock.setSecond = clock.second;
    }
    t = {&clock.setDay, &clock.setMonth, &clock.setYear, &clock.setHour, &clock.setMinute};
}

int BlockCount(uint8_t type) {
    switch (type) {
        case kTimerType: return kTimers;
        case kCounterType: return kCounters;
        case kTimeSwitchType: return kTimeSwitches;
        case kAnalogType: return kAnalogFunctions;
        default: return kCompareCounters;
    }
}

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

void DrawChoice(const FieldDescriptor& field, uint32_t value) {
    const uint8_t* text = ChoiceText(field.choiceStart, field.choiceLength, value);
    for (int k = 0; k < field.choiceLength; ++k) {
        SetCell(field.row, field.Column() + k, text ? text[k] : kBlankGlyph);
    }
}

}  // namespace

bool IsBlockScreen(uint8_t type) {
    return type >= kTimerType && type <= kCompareShortType;
}

std::span<const FieldDescriptor> CurrentFields() {
    return FieldsOf(D().gbytScreenType);
}

void BindTargets() {
    DeviceState& d = D();
    auto& t = d.parameters.targets;
    t = {};
    const uint8_t type = d.gbytScreenType;
    d.parameters.boundType = type;
    if (IsBlockScreen(type)) {
        const int b = d.parameters.shownBlock - 1;
        if (b < 0 || b >= BlockCount(type)) {
            t[0] = &d.parameters.blockKindRow;
            t[1] = &d.parameters.shownBlock;
            return;
        }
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
            for (int f = 0; f < 12; ++f) t[f] = &d.stateTable[KindState(kRowZ, f % 4 + 1)];
            break;
        default: break;
    }
}

// Targets bound for another screen type have other widths: they are not used.
bool HasTarget(int field) {
    const ParameterState& p = D().parameters;
    return field >= 0 && field < kMaxFields && p.boundType == D().gbytScreenType && p.targets[field] != nullptr;
}

uint32_t ReadField(int field) {
    const auto fields = CurrentFields();
    if (!HasTarget(field) || field >= static_cast<int>(fields.size())) return 0;
    const uint8_t* target = D().parameters.targets[field];
    switch (fields[field].kind) {
        case kHighNibble:
        case kHighNibbleDigit: return target[0] >> 4;
        case kLowNibble:
        case kLowNibbleDigit: return target[0] & 0x0F;
        case kWordNumber:
        case kWordWithPoint: return static_cast<uint32_t>(target[0] | target[1] << 8);
        case kLongNumber:
            return static_cast<uint32_t>(target[0]) | static_cast<uint32_t>(target[1]) << 8 |
                   static_cast<uint32_t>(target[2]) << 16 | static_cast<uint32_t>(target[3]) << 24;
        case kOperatorBits: return (target[0] >> 4) & 7;
        default: return target[0];
    }
}

void StoreField(int field, uint32_t value) {
    const auto fields = CurrentFields();
    if (!HasTarget(field) || field >= static_cast<int>(fields.size())) return;
    uint8_t* target = D().parameters.targets[field];
    switch (fields[field].kind) {
        case kHighNibble:
        case kHighNibbleDigit: target[0] = static_cast<uint8_t>((target[0] & 0x0F) | (value & 0x0F) << 4); break;
        case kLowNibble:
        case kLowNibbleDigit: target[0] = static_cast<uint8_t>((target[0] & 0xF0) | (value & 0x0F)); break;
        case kWordNumber:
        case kWordWithPoint:
            target[0] = static_cast<uint8_t>(value);
            target[1] = static_cast<uint8_t>(value >> 8);
            break;
        case kLongNumber:
            for (int b = 0; b < 4; ++b) target[b] = static_cast<uint8_t>(value >> (8 * b));
            break;
        case kOperatorBits: target[0] = static_cast<uint8_t>((target[0] & 0x8F) | (value & 7) << 4); break;
        default: target[0] = static_cast<uint8_t>(value); break;
    }
}

bool FieldVisible(int field) {
    const auto fields = CurrentFields();
    if (field < 0 || field >= static_cast<int>(fields.size())) return false;
    const FieldDescriptor& f = fields[field];
    if (D().gbytScreenType == kTimerType && (field == 10 || field == 18)) {
        const uint8_t mode = static_cast<uint8_t>(ReadField(2));
        if (mode >= 4 && mode <= 6) return true;
    }
    if (!f.Conditional()) return true;
    const int controller = f.Controller();
    if (controller >= static_cast<int>(fields.size())) return false;
    uint32_t value = ReadField(controller);
    if (fields[controller].kind == kMaskedBit) value = (value & fields[controller].maximum) ? 1 : 0;
    return value == static_cast<uint32_t>(f.Condition());
}

void DrawFieldValue(int field, uint32_t value) {
    const auto fields = CurrentFields();
    if (field < 0 || field >= static_cast<int>(fields.size())) return;
    const FieldDescriptor& f = fields[field];
    const int row = f.row, column = f.Column();
    if (f.kind == kMessageField) return;
    if (!HasTarget(field)) {
        WriteBlanks(row, column, f.IsDigitKind() ? f.Cells() : f.choiceLength ? f.choiceLength : 1);
        return;
    }
    switch (f.kind) {
        case kMaskedBit: DrawChoice(f, (value & f.maximum) ? 1 : 0); break;
        case kHighNibble:
        case kLowNibble:
        case kChoice:
        case kOperatorBits:
            if (value < f.minimum || value > f.maximum) {
                WriteBlanks(row, column, f.choiceLength);
            } else {
                DrawChoice(f, value);
            }
            break;
        case kHighNibbleDigit:
        case kLowNibbleDigit: SetCell(row, column, static_cast<uint16_t>('0' + value % 10)); break;
        case kSmallNumber:
            if (value > 64) {
                SetCell(row, column, kBlankGlyph);
            } else {
                SetCell(row, column, static_cast<uint16_t>(value < 10 ? '0' + value : 209 + value));
            }
            break;
        case kBlockKind: SetCell(row, column, value < kElementRows ? kElementTable[value].letter : kBlankGlyph); break;
        case kWordWithPoint:
        case kByteWithPoint: WriteNumberWithPoint(row, column, value, f.Cells(), f.choiceStart); break;
        case kHourNumber:
            WriteNumber(row, column, value, 2);
            SetCell(row, column + 2, Glyphs::kColon);
            break;
        case kLongNumber: WriteNumber(row, column, value, 5); break;
        default: WriteNumber(row, column, value, f.Cells()); break;
    }
}

void DrawField(int field) {
    DrawFieldValue(field, ReadField(field));
}

void DrawLiveFields() {
    DeviceState& d = D();
    const auto fields = CurrentFields();
    for (int f = 0; f < static_cast<int>(fields.size()); ++f) {
        if (!fields[f].LiveOnly()) continue;
        if (fields[f].kind == kMessageField) {
            if (d.messages.activeCount && d.messages.position && d.messages.toShow != kNoMessage) {
                ShowMessage();
                d.parameters.pendingRedraw = 1;
                return;
            }
            if (d.parameters.pendingRedraw) {
                d.parameters.pendingRedraw = 0;
                WriteScreenText(ScreenTypeText(d.gbytScreenType));
            }
            continue;
        }
        if (FieldVisible(f)) DrawField(f);
    }
}

void BindAndDrawFields() {
    DeviceState& d = D();
    const uint8_t type = d.gbytScreenType;
    d.parameters.fieldCount = static_cast<uint8_t>(CurrentFields().size());
    if (type == kStatusType) {
        StartRun();
        if (d.currentScreen != kParameterHost && d.currentScreen != kZKeyScreen) return;
    }
    BindTargets();
    d.parameters.screenFlags &= static_cast<uint8_t>(~ScreenFlag::kStored);
    WriteScreenText(ScreenTypeText(type));
    const auto fields = CurrentFields();
    for (int f = 0; f < static_cast<int>(fields.size()); ++f) {
        if (fields[f].kind == kMessageField) continue;
        if (FieldVisible(f) && (!fields[f].LiveOnly() || IsRunning())) DrawField(f);
    }
}

}  // namespace devemu
