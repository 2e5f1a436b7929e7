// The fields of every parameter-screen type, and the pool of choice texts that choice fields show.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace devemu {

// How a field's value is read from its target, shown and changed.
enum FieldKind : uint8_t {
    kMaskedBit = 0,   // the byte; shown by whether the masked bit (maximum) is set
    kHighNibble = 1,  // choice text
    kLowNibble = 2,   // choice text
    kHighNibbleDigit = 3,
    kLowNibbleDigit = 4,
    kChoice = 5,       // the byte, choice text
    kSmallNumber = 6,  // "0"-"9", number glyphs from 10
    kByteNumber = 7,   // digit-wise from here
    kWordNumber = 8,
    kHourNumber = 9,  // with a colon after its two digits
    kMinuteNumber = 10,
    kDayNumber = 11,
    kWordWithPoint = 12,
    kByteWithPoint = 13,
    kBlockKind = 14,  // an element row, stepped by 2
    kMessageField = 15,
    kLongNumber = 16,    // 32 bits, five digits
    kOperatorBits = 17,  // bits 4-6 of the byte, choice text
};

// Bits of the digits byte and the flags byte.
namespace FieldBit {
inline constexpr uint8_t kNotInRun = 0x40;
inline constexpr uint8_t kNotWhenLocked = 0x80;
inline constexpr uint8_t kLiveOnly = 0x80;
inline constexpr uint8_t kConditional = 0x40;
}  // namespace FieldBit

struct FieldDescriptor {
    uint8_t row;
    uint8_t columnAndCondition;  // low nibble column, high nibble the controlling field's value that shows it
    uint8_t kind;
    uint8_t digitsAndSelect;  // low nibble cells, bit 6 not selectable in RUN, bit 7 not selectable when locked
    uint16_t minimum;
    uint16_t maximum;     // kind 0: the bit mask
    uint8_t flags;        // bit 7 live only, bit 6 conditional with the controlling field in bits 0-5
    uint8_t choiceStart;  // kinds 12 and 13: the decimal point's cell
    uint8_t choiceLength;

    int Column() const { return columnAndCondition & 0x0F; }
    int Condition() const { return columnAndCondition >> 4; }
    int Cells() const { return digitsAndSelect & 0x0F; }
    bool NotInRun() const { return digitsAndSelect & FieldBit::kNotInRun; }
    bool NotWhenLocked() const { return digitsAndSelect & FieldBit::kNotWhenLocked; }
    bool LiveOnly() const { return flags & FieldBit::kLiveOnly; }
    bool Conditional() const { return flags & FieldBit::kConditional; }
    int Controller() const { return flags & 0x3F; }
    bool HasPoint() const { return kind == kWordWithPoint || kind == kByteWithPoint; }
    bool IsDigitKind() const {
        return kind == kByteNumber || kind == kWordNumber || kind == kHourNumber || kind == kMinuteNumber ||
               kind == kDayNumber || kind == kWordWithPoint || kind == kByteWithPoint || kind == kLongNumber;
    }
};

// The fields of a screen type (empty for a type out of range).
std::span<const FieldDescriptor> FieldsOf(uint8_t screenType);

// The choice text of a value: `length` codes, or null when the value has none.
const uint8_t* ChoiceText(uint8_t start, uint8_t length, uint32_t value);

}  // namespace devemu
