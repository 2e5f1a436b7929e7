// Reading, storing and drawing the values of a parameter screen's fields, and which fields are shown. A field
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
