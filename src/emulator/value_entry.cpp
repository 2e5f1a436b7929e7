// Entering a field's value: choice fields step through their choices, number fields change digit by digit within
// the field's limits. ALT or OK stores the value, ESC drops it.
#include "emulator/value_entry.h"

#include <algorithm>

#include "emulator/device_state.h"
#include "emulator/display.h"
#include "emulator/parameter_editor.h"
#include "emulator/parameter_fields.h"

namespace devemu {

namespace {

// Holds a value being entered apart from the field it belongs to. StartValueEntry copies the
// field's value into gDevice.parameters, as single digits for number fields and as editedValue for
// the others; ChangeEnteredValue and MoveEntryCursor work on that copy and redraw it.
// TakeEnteredValue hands the result out without storing it, and CancelValueEntry redraws the
// field. The field index must stay the same from start to end, since the steps look the field up
// again.
constexpr uint8_t kEntering = 255;
constexpr uint32_t kLongMaximum = 99999;

ParameterState& P() {
    return gDevice.parameters;
}

const FieldDescriptor* EnteredField() {
    const auto fields = CurrentFields();
    return P().fieldIndex < fields.size() ? &fields[P().fieldIndex] : nullptr;
}

uint32_t Maximum(const FieldDescriptor& f) {
    return f.kind == kLongNumber ? kLongMaximum : f.maximum;
}

// The point takes a cell but no digit, so five cells with a point give four digits. The digit
// arrays hold five at most.
int DigitCount(const FieldDescriptor& f) {
    const int cells = f.kind == kLongNumber ? 5 : f.Cells();
    return std::clamp(f.HasPoint() ? cells - 1 : cells, 1, 5);
}

// The most significant digit comes first, with leading zeros: 425 in four digits is 0 4 2 5.
void ToDigits(uint32_t value, std::array<uint8_t, 5>& digits, int count) {
    for (int k = count - 1; k >= 0; --k) {
        digits[k] = static_cast<uint8_t>(value % 10);
        value /= 10;
    }
}

uint32_t FromDigits(const std::array<uint8_t, 5>& digits, int count) {
    uint32_t value = 0;
    for (int k = 0; k < count; ++k) value = value * 10 + digits[k];
    return value;
}

// The digit under the cursor, counted from the field's first cell, less one right of the decimal point.
int DigitPlace(const FieldDescriptor& f) {
    // With the point in cell 2, cell 3 holds digit 2.
    const int cell = P().entryCell;
    return f.HasPoint() && cell > f.choiceStart ? cell - 1 : cell;
}

void ChangeDigit(const FieldDescriptor& f, bool up) {
    ParameterState& p = P();
    const int count = p.entryDigits;
    const int place = std::clamp(DigitPlace(f), 0, count - 1);
    const uint32_t minimum = f.minimum;
    const uint32_t maximum = Maximum(f);
    auto value = [&] { return FromDigits(p.digits, count); };
    uint8_t& digit = p.digits[place];
    if (up) {
        digit = static_cast<uint8_t>((digit + 1) % 10);
        if (value() < minimum) ToDigits(minimum, p.digits, count);
        if (f.kind != kLongNumber && value() > maximum) {
            // With a maximum of 255, raising the first digit of 250 gives 350; 3 is above the
            // maximum's own 2, so it wraps to 050. Raising it in 199 gives 299, where 2 is
            // allowed, so the digits after it are zeroed: 200.
            if (p.maxDigits[place] < digit) {
                digit = 0;
                if (value() < minimum) ToDigits(minimum, p.digits, count);
            } else {
                for (int k = place + 1; k < count; ++k) p.digits[k] = 0;
            }
        }
    } else {
        digit = static_cast<uint8_t>((digit + 9) % 10);
        if (value() < minimum) digit = 9;
        if (f.kind != kLongNumber && value() > maximum) {
            // With a maximum of 255, lowering the middle digit of 205 gives 295, so the first
            // digit lends one and the rest become 9: 199. Places 0 and 2 do not borrow: lowering
            // the last digit of 250 gives 259, then 255.
            if (place != 0 && place != 2 && p.digits[place - 1] > 0) {
                --p.digits[place - 1];
                for (int k = place; k < count; ++k) p.digits[k] = 9;
            } else {
                digit = p.maxDigits[place];
                if (value() > maximum) ToDigits(maximum, p.digits, count);
            }
        }
    }
    // Whatever the digits did, the value stays within the field's limits.
    ToDigits(std::clamp(value(), minimum, maximum), p.digits, count);
}

void StepChoice(const FieldDescriptor& f, bool up) {
    ParameterState& p = P();
    const uint32_t step = f.kind == kBlockKind ? 2 : 1;
    const uint32_t minimum = f.minimum, maximum = f.maximum;
    if (f.kind == kMaskedBit) {
        // The maximum serves as the bit's mask here, so both directions flip it.
        p.editedValue ^= f.maximum;
        return;
    }
    if (up) {
        p.editedValue = p.editedValue + step > maximum || p.editedValue < minimum ? minimum : p.editedValue + step;
    } else {
        // Comparing with minimum + step avoids an unsigned subtraction below 0: from 0 with a
        // minimum of 0, the value goes round to the maximum.
        p.editedValue = p.editedValue < minimum + step || p.editedValue > maximum ? maximum : p.editedValue - step;
    }
}

uint32_t EnteredValue(const FieldDescriptor& f) {
    return f.IsDigitKind() ? FromDigits(P().digits, P().entryDigits) : P().editedValue;
}

void ShowEntry(const FieldDescriptor& f) {
    DrawFieldValue(P().fieldIndex, EnteredValue(f));
    // ApplyCursor draws the cursor at gbytItem and gbytColumn, so setting them moves it to the
    // field or digit.
    gDevice.gbytItem = f.row;
    gDevice.gbytColumn = static_cast<uint8_t>(f.Column() + (f.IsDigitKind() ? P().entryCell : 0));
}

}  // namespace

bool IsEnteringValue() {
    return P().valueEntry == kEntering;
}

void StartValueEntry() {
    ParameterState& p = P();
    const FieldDescriptor* f = EnteredField();
    if (!f || !HasTarget(p.fieldIndex)) return;
    p.valueEntry = kEntering;
    p.steppedDown = 0;
    // Edit state 1 gives the cursor the kCursorEmpty shape.
    gDevice.gbytEditState = 1;
    p.entryCell = 0;
    const uint32_t value = ReadField(p.fieldIndex);
    if (f->IsDigitKind()) {
        p.entryDigits = static_cast<uint8_t>(DigitCount(*f));
        // A stored value above the maximum is clipped, as it could need more digits than the field
        // has.
        ToDigits(std::min(value, Maximum(*f)), p.digits, p.entryDigits);
        ToDigits(Maximum(*f), p.maxDigits, p.entryDigits);
    } else {
        p.editedValue = value;
    }
    ShowEntry(*f);
}

// Leaves the digits and editedValue alone, so TakeEnteredValue still gives the value afterwards.
void EndValueEntry() {
    P().valueEntry = 0;
    gDevice.gbytEditState = 0;
}

void CancelValueEntry() {
    const FieldDescriptor* f = EnteredField();
    EndValueEntry();
    if (!f) return;
    DrawField(P().fieldIndex);
    gDevice.gbytItem = f->row;
    gDevice.gbytColumn = static_cast<uint8_t>(f->Column());
}

void ChangeEnteredValue(bool up) {
    const FieldDescriptor* f = EnteredField();
    if (!f) return;
    P().steppedDown = up ? 0 : 1;
    if (f->IsDigitKind()) {
        ChangeDigit(*f, up);
    } else {
        StepChoice(*f, up);
    }
    ShowEntry(*f);
}

void MoveEntryCursor(bool right) {
    ParameterState& p = P();
    const FieldDescriptor* f = EnteredField();
    if (!f || !f->IsDigitKind()) return;
    const int cells = f->kind == kLongNumber ? 5 : std::max(f->Cells(), 1);
    for (int tries = 0; tries < cells; ++tries) {
        // Adding cells - 1 steps left with wrap-around: from cell 0 of 5, (0 + 4) % 5 = 4. Landing
        // on the point takes one more step.
        p.entryCell = static_cast<uint8_t>((p.entryCell + (right ? 1 : cells - 1)) % cells);
        if (!(f->HasPoint() && p.entryCell == f->choiceStart)) break;
    }
    ShowEntry(*f);
}

// A result of 0 can also mean that there is no current field.
uint32_t TakeEnteredValue() {
    const FieldDescriptor* f = EnteredField();
    return f ? EnteredValue(*f) : 0;
}

}  // namespace devemu
