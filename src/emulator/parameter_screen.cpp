// The parameter screen's frame: setting a screen up, its keys and moving between fields.
#include "emulator/blocks.h"
#include "emulator/device_state.h"
#include "emulator/display.h"
#include "emulator/hardware.h"
#include "emulator/parameter_editor.h"
#include "emulator/parameter_fields.h"
#include "emulator/parameter_screens.h"
#include "emulator/scan.h"
#include "emulator/screens.h"
#include "emulator/value_entry.h"

namespace devemu {

namespace {

constexpr uint8_t kBrowseSeconds = 10;
constexpr int kTimerPresetField = 5;
constexpr int kTimerMinutesField = 6;
constexpr int kTimerHoursField = 8;
constexpr int kTimerBaseField = 3;
constexpr int kCounterPresetField = 2;
constexpr int kBlockNumberField = 1;

DeviceState& D() {
    return gDevice;
}

void PutCursorOnField() {
    const auto fields = CurrentFields();
    const uint8_t index = D().parameters.fieldIndex;
    if (index >= fields.size()) return;
    D().gbytItem = fields[index].row;
    D().gbytColumn = static_cast<uint8_t>(fields[index].Column());
}

bool IsSelectable(int index) {
    DeviceState& d = D();
    const auto fields = CurrentFields();
    if (index < 0 || index >= static_cast<int>(fields.size())) return false;
    const FieldDescriptor& f = fields[index];
    if (!FieldVisible(index) || f.LiveOnly()) return false;
    if (!IsRunning()) return true;
    if (f.NotInRun()) return false;
    const bool fromMessage = d.parameters.browseFlags & kBrowsingFromMessage;
    const bool locked = d.gbytModeFlags & ModeFlag::kBlockLocked;
    if (!fromMessage) return !f.NotWhenLocked() || !locked;
    return f.Conditional() && f.kind != kChoice;
}

// ALT enters the value of the field under the cursor; in RUN only the fields that RUN lets the user change.
bool CanEnter(int index) {
    const auto fields = CurrentFields();
    if (index >= static_cast<int>(fields.size())) return false;
    const FieldDescriptor& f = fields[index];
    if (!FieldVisible(index) || f.LiveOnly()) return false;
    if (!IsRunning()) return true;
    const bool locked = D().gbytModeFlags & ModeFlag::kBlockLocked;
    return !f.NotInRun() && !(locked && f.NotWhenLocked());
}

void MoveField(bool right) {
    ParameterState& p = D().parameters;
    const int count = static_cast<int>(CurrentFields().size());
    if (count == 0) return;
    int index = p.fieldIndex;
    for (int tries = 0; tries < count; ++tries) {
        index = (index + (right ? 1 : count - 1)) % count;
        if (IsSelectable(index)) {
            p.fieldIndex = static_cast<uint8_t>(index);
            break;
        }
    }
    PutCursorOnField();
}

// After a field is stored: a new block kind or number moves to a used block, a new time base clears its preset.
void AfterStore(int index, uint32_t value) {
    DeviceState& d = D();
    ParameterState& p = d.parameters;
    const auto fields = CurrentFields();
    if (fields.empty()) return;
    if (index == 0 && fields[0].kind == kBlockKind) {
        p.shownBlock = 1;
        NextUsedBlock(BlockSearch::FromKind, p.steppedDown);
        p.fieldIndex = 0;
    } else if (index == kBlockNumberField && fields[0].kind == kBlockKind) {
        NextUsedBlock(BlockSearch::WithinKind, p.steppedDown);
    } else if (d.gbytScreenType == kTimerType && index == kTimerBaseField && HasTarget(2)) {
        const int b = p.shownBlock - 1;
        if (b >= 0 && b < kTimers) {
            TimerRecord& record = d.gbytDeviceProgram.timers[b];
            const bool second = record.HasTwoPresets() && d.timerRuns[b].presetShown;
            const uint8_t base = static_cast<uint8_t>(value & 0x0F);
            record.timeBases = second ? static_cast<uint8_t>((record.timeBases & 0x0F) | base << 4)
                                      : static_cast<uint8_t>((record.timeBases & 0xF0) | base);
            (second ? record.preset2 : record.preset1).Set(0);
        }
    }
}

void StoreEnteredValue() {
    DeviceState& d = D();
    ParameterState& p = d.parameters;
    const int index = p.fieldIndex;
    const uint32_t value = TakeEnteredValue();
    const auto fields = CurrentFields();
    EndValueEntry();
    if (index >= static_cast<int>(fields.size())) return;
    const bool blockKind = fields[index].kind == kBlockKind;
    StoreField(index, value);
    AfterStore(index, value);
    if (!blockKind) p.screenFlags |= ScreenFlag::kStored;
    BindAndDrawFields();
    PutCursorOnField();
}

}  // namespace

void ShowParameterScreen() {
    DeviceState& d = D();
    ParameterState& p = d.parameters;
    const bool setUp = (p.screenFlags & ScreenFlag::kSetUp) == 0 && !IsEnteringValue();
    if (setUp) {
        p.screenFlags |= 1;
        p.pendingRedraw = 0;
        p.fieldIndex = 0;
        const auto fields = CurrentFields();
        if (!fields.empty() && fields[0].kind == kBlockKind && !NextUsedBlock(BlockSearch::FromShown)) {
            LeaveParameterScreen();
            return;
        }
        if (p.browseFlags & kBrowsingFromMessage) {
            if (!StartBrowsedBlock()) return;
        }
        PutCursorOnField();
        if (!p.lockNotice) BindAndDrawFields();
    }
    if (IsRunning() && !p.lockNotice) DrawLiveFields();
    if (setUp || d.gbytKeyTaken) p.screenFlags |= ScreenFlag::kDrawn;
}

bool StartBrowsedBlock() {
    DeviceState& d = D();
    ParameterState& p = d.parameters;
    const int b = p.shownBlock - 1;
    if (d.gbytScreenType == kTimerType && b >= 0 && b < kTimers) {
        const TimerRecord& record = d.gbytDeviceProgram.timers[b];
        if (record.flags & BlockFlag::kLocked) {
            StartLockNotice();
            return false;
        }
        BindTargets();
        const uint8_t base = p.timeBaseEdited;
        p.fieldIndex = static_cast<uint8_t>(base == kMinutesSeconds ? kTimerMinutesField
                                            : base == kHoursMinutes ? kTimerHoursField
                                                                    : kTimerPresetField);
    } else if (d.gbytScreenType == kCounterType && b >= 0 && b < kCounters) {
        if (d.gbytDeviceProgram.counters[b].flags & BlockFlag::kLocked) {
            StartLockNotice();
            return false;
        }
        p.fieldIndex = kCounterPresetField;
    }
    return true;
}

void HandleParameterKey(uint8_t action) {
    DeviceState& d = D();
    if (d.gbytKeyTaken || action < kParameterKeys || action >= kParameterKeys + kKeys) return;
    const uint8_t key = static_cast<uint8_t>(action - kParameterKeys);
    ParameterState& p = d.parameters;
    d.gbytKeyTaken = 255;
    if (p.screenFlags & ScreenFlag::kBrowsing) p.browseCountdown = kBrowseSeconds;
    const uint8_t type = d.gbytScreenType;
    if (type == kZKeyType) {
        if (key == kKeyAlt) LeaveZKeyMode();
        return;
    }
    if (key == kKeyEsc) {
        LeaveParameterScreen();
        return;
    }
    if (IsEnteringValue()) {
        switch (key) {
            case kKeyUp: ChangeEnteredValue(true); break;
            case kKeyDown: ChangeEnteredValue(false); break;
            case kKeyRight: MoveEntryCursor(true); break;
            case kKeyLeft: MoveEntryCursor(false); break;
            case kKeyAlt:
            case kKeyOk: StoreEnteredValue(); break;
            default: break;
        }
        return;
    }
    if (type == kStatusType) {
        HandleStatusKey(key);
        return;
    }
    switch (key) {
        case kKeyRight: MoveField(true); break;
        case kKeyLeft: MoveField(false); break;
        case kKeyAlt:
            if (CanEnter(p.fieldIndex)) StartValueEntry();
            break;
        case kKeyOk: OkOnParameterScreen(); break;
        default: break;
    }
}

}  // namespace devemu
