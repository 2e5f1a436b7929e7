// The field tables and the choice pool.
#include "emulator/field_tables.h"

#include "emulator/screens.h"

namespace devemu {

namespace {

// These shorthands fill two different descriptor bytes: RUN and LK are ORed onto the cell count in
// digitsAndSelect, while LIVE and If() belong in flags. LK and LIVE are both 0x80, so one put in
// the other's place would compile and mean something else. `1 | RUN | LK` is 0xC1: one cell, not
// selectable in RUN or when locked.
constexpr uint8_t RUN = FieldBit::kNotInRun;
constexpr uint8_t LK = FieldBit::kNotWhenLocked;
constexpr uint8_t LIVE = FieldBit::kLiveOnly;
// The argument is the controlling field's position in the same table, counted from 0, and must fit
// bits 0-5. If(3) gives 0x43, from which Controller() gets 3 back. Adding or moving a row shifts
// the positions, so the If() values of that table and its target list in field_targets.cpp have to
// follow.
constexpr uint8_t If(int field) {
    return static_cast<uint8_t>(FieldBit::kConditional | field);
}
// Column with the controlling field's value that shows the field.
constexpr uint8_t At(int column, int condition = 0) {
    // Each part gets one nibble, so neither may exceed 15. At(10, 3) is 10 | 48, or 0x3A, which
    // Column() and Condition() split again. Together with If(2) in the timer table it ties the
    // field to mode value 3, the letter 'D'.
    return static_cast<uint8_t>(column | condition << 4);
}

// clang-format off
constexpr FieldDescriptor kTimerFields[] = {
    // row column    kind              cells         min  max   flags         choice
    {0, At(10),    kBlockKind,       1,            10, 18},
    {0, At(11),    kSmallNumber,     1,            1,  16},
    {0, At(0),     kChoice,          1 | RUN | LK, 0,  12,   0,            0, 1},     // mode
    {3, At(0),     kChoice,          1 | RUN | LK, 0,  2,    0,            4, 3},     // time base edited
    {2, At(0),     kChoice,          1 | LK,       0,  2,    LIVE,         4, 3},     // time base timing
    {3, At(4, 0),  kWordWithPoint,   5 | LK,       1,  9999, If(3),        3, 4},     // preset, tenths
    {3, At(4, 1),  kHourNumber,      2 | LK,       0,  99,   If(3)},                  // minutes
    {3, At(7, 1),  kMinuteNumber,    2 | LK,       1,  59,   If(3)},                  // seconds
    {3, At(4, 2),  kHourNumber,      2 | LK,       0,  99,   If(3)},                  // hours
    {3, At(7, 2),  kMinuteNumber,    2 | LK,       1,  59,   If(3)},                  // minutes
    {3, At(10, 3), kChoice,          1 | LK,       0,  1,    If(2),        91, 2},    // preset shown
    {2, At(4, 0),  kWordWithPoint,   5 | LK,       0,  999,  LIVE | If(4), 3, 4},     // elapsed
    {2, At(4, 1),  kHourNumber,      2 | LK,       0,  99,   LIVE | If(4)},
    {2, At(7, 1),  kMinuteNumber,    2 | LK,       0,  59,   LIVE | If(4)},
    {2, At(4, 2),  kHourNumber,      2 | LK,       0,  99,   LIVE | If(4)},
    {2, At(7, 2),  kMinuteNumber,    2 | LK,       0,  59,   LIVE | If(4)},
    {0, At(2),     kMaskedBit,       1 | LK,       0,  1,    LIVE,         17, 1},    // trigger rung
    {1, At(2),     kMaskedBit,       1 | LK,       0,  2,    LIVE,         17, 1},    // reset rung
    {2, At(10, 3), kChoice,          1 | LK,       0,  1,    LIVE | If(2), 91, 2},    // phase
    {1, At(11),    kMaskedBit,       1 | LK,       0,  2,    0,            13, 1},    // locked
    {1, At(10),    kMaskedBit,       1 | LK,       0,  128,  LIVE,         95, 1},    // output
};

// The rows pair by position with the pointers in BindCounter. Four of them share the counter's
// state byte and are told apart by their masks alone: 2, 1, 4 and 128. For kMaskedBit the maximum
// is that mask, not the end of a range.
constexpr FieldDescriptor kCounterFields[] = {
    {2, At(7),  kBlockKind,  1,            10, 18},
    {2, At(8),  kSmallNumber, 1,           1,  16},
    {0, At(1),  kLongNumber, 5,            1,  9999},                  // preset
    {2, At(11), kMaskedBit,  1 | RUN | LK, 0,  4,   0,    15, 1},      // retentive
    {0, At(7),  kLongNumber, 5,            0,  0,   LIVE},             // value
    {1, At(0),  kMaskedBit,  1,            0,  2,   LIVE, 17, 1},      // direction rung
    {2, At(0),  kMaskedBit,  1,            0,  1,   LIVE, 17, 1},      // count rung
    {3, At(0),  kMaskedBit,  1,            0,  4,   LIVE, 17, 1},      // reset rung
    {3, At(11), kMaskedBit,  1,            0,  2,   0,    13, 1},      // locked
    {3, At(7),  kMaskedBit,  1,            0,  128, LIVE, 95, 1},      // output
};

// The weekday texts begin at pool index 19 with two codes each, so day 1 is found at 21 ("MO") and
// day 7 at 33 ("SU"). A time is two one-byte fields, hour and minute, each with its own target.
constexpr FieldDescriptor kTimeSwitchFields[] = {
    {1, At(10), kBlockKind,    1, 10, 18},
    {1, At(11), kSmallNumber,  1, 1,  16},
    {0, At(4),  kChoice,       2, 1,  7,   0,    19, 2},   // first weekday
    {0, At(7),  kChoice,       2, 1,  7,   0,    19, 2},   // last weekday
    {2, At(4),  kHourNumber,   2, 0,  23},                 // on
    {2, At(7),  kMinuteNumber, 2, 0,  59},
    {3, At(4),  kHourNumber,   2, 0,  23},                 // off
    {3, At(7),  kMinuteNumber, 2, 0,  59},
    {1, At(4),  kHourNumber,   2, 0,  23,  LIVE},          // clock
    {1, At(7),  kMinuteNumber, 2, 0,  59,  LIVE},
    {3, At(11), kMaskedBit,    1, 0,  2,   0,    13, 1},   // locked
    {2, At(10), kMaskedBit,    1, 0,  128, LIVE, 95, 1},   // output
};

// Field 4, mask 8 of the flags byte, decides what the second operand shows: condition 0 goes with
// the second channel and its live value, condition 1 with the constant. The row with condition 2
// must still keep its place, because BindAnalog supplies a target for position 6 and the later
// rows count on it.
constexpr FieldDescriptor kAnalogFields[] = {
    {2, At(10),   kBlockKind,   1,      10, 18},
    {2, At(11),   kSmallNumber, 1,      1,  12},
    {1, At(1),    kSmallNumber, 1,      1,  8},                         // first channel
    {2, At(4),    kChoice,      1,      0,  5,    0,            35, 1}, // operator
    {3, At(0),    kMaskedBit,   3,      0,  8,    0,            69, 3}, // channel or constant
    {3, At(1, 0), kSmallNumber, 1 | LK, 1,  8,    If(4)},               // second channel
    {3, At(5, 2), kWordNumber,  4,      0,  1023, If(4)},               // never shown
    {1, At(5),    kWordNumber,  4,      0,  1023, LIVE},                // first value
    {3, At(5, 0), kWordNumber,  4,      0,  1023, LIVE | If(4)},        // second value
    {3, At(5, 1), kWordNumber,  4 | LK, 0,  1023, If(4)},               // constant
    {3, At(11),   kMaskedBit,   1,      0,  2,    0,            13, 1}, // locked
    {3, At(10),   kMaskedBit,   1,      0,  128,  LIVE,         95, 1}, // output
};

// kCompareShortType takes the first 11 of these 12 rows, so the output row has to stay last. The
// operator, the choice of counter or constant and the lock all sit in the record's one flags byte,
// as bits 4-6, mask 8 and mask 2.
constexpr FieldDescriptor kCompareFields[] = {
    {2, At(10),   kBlockKind,    1,      10, 18},
    {2, At(11),   kSmallNumber,  1,      1,  16},
    {1, At(1),    kSmallNumber,  1,      1,  16},                        // first counter
    {2, At(6),    kOperatorBits, 1,      0,  5,     0,            35, 1},
    {3, At(0),    kMaskedBit,    3,      0,  8,     0,            63, 3}, // counter or constant
    {3, At(1, 0), kSmallNumber,  1 | LK, 1,  16,    If(4)},               // second counter
    {3, At(4, 2), kLongNumber,   5,      0,  9999,  If(4)},               // never shown
    {1, At(4),    kLongNumber,   5,      0,  0,     LIVE},                // first counter's value
    {3, At(4, 0), kLongNumber,   5,      0,  0,     LIVE | If(4)},        // second counter's value
    {3, At(4, 1), kLongNumber,   5 | LK, 0,  39321, If(4)},               // constant
    {3, At(11),   kMaskedBit,    1,      0,  2,     0,            13, 1}, // locked
    {3, At(10),   kMaskedBit,    1,      0,  128,   LIVE,         95, 1}, // output
};

// The day's range is 1 to 31 whatever the month; BindClock lowers the day to the month's length.
// The rows work on the clock's set copies, not on the running clock.
constexpr FieldDescriptor kClockFields[] = {
    {1, At(0), kDayNumber,    2, 1, 31},
    {1, At(3), kByteNumber,   2, 1, 12},
    {1, At(6), kByteNumber,   2, 0, 99},
    {3, At(0), kHourNumber,   2, 0, 23},
    {3, At(3), kMinuteNumber, 2, 0, 59},
};

// The three rows point at the same settings byte and differ by mask, so a value of 5 marks the
// first and the third module.
constexpr FieldDescriptor kExtensionFields[] = {
    {3, At(1), kMaskedBit, 1, 0, 1, 0, 45, 1},
    {3, At(4), kMaskedBit, 1, 0, 2, 0, 47, 1},
    {3, At(7), kMaskedBit, 1, 0, 4, 0, 49, 1},
};

// With four codes to a text, value 0 starts at 51 (AUTO), 1 at 55 (ON) and 2 at 59 (OFF).
constexpr FieldDescriptor kBacklightFields[] = {
    {3, At(4), kChoice, 4, 0, 2, 0, 51, 4},
};

// Both password screen types share this row, whose target is the entry gintPasswordEntry.
constexpr FieldDescriptor kPasswordFields[] = {
    {2, At(4), kWordNumber, 4, 0, 39321},
};

// Baud rate and parity are held as indexes into their texts: baud index 3 reads 119 + 3 * 4 = 131,
// "1200". The leading zero of "0600" and "0300" keeps all the rates four codes long.
constexpr FieldDescriptor kModbusFields[] = {
    {0, At(8), kWordNumber, 3, 1, 247},
    {1, At(8), kChoice,     4, 0, 5, 0, 119, 4},
    {2, At(8), kChoice,     4, 0, 2, 0, 105, 4},
    {3, At(8), kMaskedBit,  1, 0, 1, 0, 117, 1},
};

// The first row covers no cells and has mask 0; its target is the pendingRedraw byte. The message
// row gets a null target. After them, eight rows read one input byte and four read one output
// byte, a mask for each bit, with the same digit glyphs.
constexpr FieldDescriptor kStatusFields[] = {
    {3, At(0),  kMaskedBit,    0, 0, 0},
    {0, At(0),  kMessageField, 0, 0, 0,   LIVE},
    {0, At(1),  kMaskedBit,    1, 0, 1,   LIVE, 75, 1},
    {0, At(2),  kMaskedBit,    1, 0, 2,   LIVE, 77, 1},
    {0, At(3),  kMaskedBit,    1, 0, 4,   LIVE, 79, 1},
    {0, At(4),  kMaskedBit,    1, 0, 8,   LIVE, 81, 1},
    {0, At(5),  kMaskedBit,    1, 0, 16,  LIVE, 83, 1},
    {0, At(6),  kMaskedBit,    1, 0, 32,  LIVE, 85, 1},
    {0, At(7),  kMaskedBit,    1, 0, 64,  LIVE, 87, 1},
    {0, At(8),  kMaskedBit,    1, 0, 128, LIVE, 89, 1},
    {2, At(1),  kMaskedBit,    1, 0, 1,   LIVE, 75, 1},
    {2, At(2),  kMaskedBit,    1, 0, 2,   LIVE, 77, 1},
    {2, At(3),  kMaskedBit,    1, 0, 4,   LIVE, 79, 1},
    {2, At(4),  kMaskedBit,    1, 0, 8,   LIVE, 81, 1},
    {2, At(7),  kHourNumber,   2, 0, 23,  LIVE},
    {2, At(10), kMinuteNumber, 2, 0, 59,  LIVE},
    {1, At(10), kChoice,       2, 0, 7,   LIVE, 19, 2},
};

// BindTargets gives row f the state of Z key f % 4 + 1, so the rows must stay in groups of four in
// key order. Row 5, for example, belongs to the second key.
constexpr FieldDescriptor kZKeyFields[] = {
    {0, At(1),  kMaskedBit, 1, 0, 128, LIVE, 75, 1},
    {1, At(1),  kMaskedBit, 1, 0, 128, LIVE, 77, 1},
    {2, At(1),  kMaskedBit, 1, 0, 128, LIVE, 79, 1},
    {3, At(1),  kMaskedBit, 1, 0, 128, LIVE, 81, 1},
    {0, At(3),  kMaskedBit, 1, 0, 128, LIVE, 97, 1},
    {1, At(3),  kMaskedBit, 1, 0, 128, LIVE, 99, 1},
    {2, At(3),  kMaskedBit, 1, 0, 128, LIVE, 101, 1},
    {3, At(3),  kMaskedBit, 1, 0, 128, LIVE, 103, 1},
    {0, At(11), kMaskedBit, 1, 0, 128, LIVE, 97, 1},
    {1, At(11), kMaskedBit, 1, 0, 128, LIVE, 99, 1},
    {2, At(11), kMaskedBit, 1, 0, 128, LIVE, 101, 1},
    {3, At(11), kMaskedBit, 1, 0, 128, LIVE, 103, 1},
};

// Pads short texts to the common length of their list, because ChoiceText reaches a text by
// multiplying the value by that length.
constexpr uint8_t B = 128;  // blank
// The choice pool, by start index.
constexpr uint8_t kChoicePool[] = {
    'A', 'B', 'C', 'D',                                                       // 0 timer modes A-D
    'S', B, B, 'M', 29, 'S', 'H', 29, 'M',                                    // 4 time bases
    27, 26,                                                                   // 13 open, closed lock
    'N', 'Y',                                                                 // 15
    148, 147,                                                                 // 17 off, on
    133, 133, 'M', 'O', 'T', 'U', 'W', 'E', 'T', 'H', 'F', 'R', 'S', 'A', 'S', 'U',  // 19 weekdays
    32, '<', 30, 31, '=', 154,                                                // 35 comparisons
    B, B, B, B,                                                               // 41
    'A', 151, 'B', 152, 'C', 153,                                             // 45 extension modules
    'A', 'U', 'T', 'O', 'O', 'N', B, B, 'O', 'F', 'F', B,                     // 51 backlight
    'C', B, B, 'A', 'B', 'S',                                                 // 63 counter or constant
    'V', B, B, 'A', 'B', 'S',                                                 // 69 channel or constant
    210, 170, 211, 171, 212, 172, 213, 173, 214, 174, 215, 175, 216, 176, 217, 177,  // 75 digits 1-8
    'O', 'F', 'O', 'N',                                                       // 91 preset shown
    245, 244,                                                                 // 95 output off, on
    4, 6, 2, 8, 5, 7, 3, 150,                                                 // 97 Z-key arrows
    'N', 'O', 'N', 'E', 'E', 'V', 'E', 'N', 'O', 'D', 'D', B,                 // 105 parity
    '1', '2',                                                                 // 117 stop bits
    '9', '6', '0', '0', '4', '8', '0', '0', '2', '4', '0', '0',               // 119 baud rates
    '1', '2', '0', '0', '0', '6', '0', '0', '0', '3', '0', '0',
    B, B, B, B,                                                               // 143
    'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M',                              // 147 timer modes E-M
};
// clang-format on
static_assert(sizeof kChoicePool == 156);

// Start index 0 tells ChoiceText that it deals with the timer modes, the one list kept in two
// pieces: A-D at 0-3 and E-M at 147-155.
constexpr uint8_t kModeLetters = 0;
constexpr int kLettersBeforeE = 4;
// Subtracted modulo 256: value 4 gives 4 - 113 = -109, which becomes 147, the index of 'E', and
// value 12 gives 155, the pool's last byte. Adding or removing codes before 'E' changes this
// number too; the static_assert notices a new pool size but not a new order.
constexpr int kModeLetterOffset = 113;  // places E-M after the pool's other texts

}  // namespace

// The span is a view of a constant table, so it stays valid for the whole run. A field's position
// in it is also its index in the targets that BindTargets fills.
std::span<const FieldDescriptor> FieldsOf(uint8_t screenType) {
    switch (screenType) {
        case kTimerType: return kTimerFields;
        case kCounterType: return kCounterFields;
        case kTimeSwitchType: return kTimeSwitchFields;
        case kAnalogType: return kAnalogFields;
        case kCompareType: return kCompareFields;
        // Leaves off the output row at position 11. Positions 0-10 are unchanged, so the If()
        // numbers still hold.
        case kCompareShortType: return std::span<const FieldDescriptor>(kCompareFields).first(11);
        case kClockType: return kClockFields;
        case kExtensionType: return kExtensionFields;
        case kBacklightType: return kBacklightFields;
        case kPasswordSetType:
        case kPasswordNoneType: return kPasswordFields;
        case kModbusType: return kModbusFields;
        case kStatusType: return kStatusFields;
        case kZKeyType: return kZKeyFields;
        // An unknown type gets an empty span, so a loop over its fields does nothing.
        default: return {};
    }
}

// The text is found by arithmetic alone, as start + value * length. The codes have no terminator,
// so the caller must read exactly `length` of them.
const uint8_t* ChoiceText(uint8_t start, uint8_t length, uint32_t value) {
    // Also keeps the product at 255 * 255 or less, far from where 32 bits would wrap.
    if (value > 255) return nullptr;
    uint32_t index = start + value * length;
    // For mode value 4 the unsigned subtraction wraps to 2^32 - 109. As 256 divides 2^32, the
    // remainder is still 147.
    if (start == kModeLetters && value >= kLettersBeforeE) index = (value * length - kModeLetterOffset) % 256;
    // The check is against the end of the pool, not of the list, so a value has to be within its
    // field's range to get a text of its own list. Timer mode 13 would give index 156 and returns
    // null here.
    if (index + length > sizeof kChoicePool) return nullptr;
    return &kChoicePool[index];
}

}  // namespace devemu
