// What the device knows about each kind of ladder element: its letter, how many there are, where it may stand,
// its parameter screen, its coil functions and its place in the state table. The check, the scan and both
// editors read this one table.
#pragma once

#include <array>
#include <cstdint>

namespace devemu {

// Rows of the element table; a normally-closed row follows its normally-open row.
enum ElementRow : uint8_t {
    kRowI = 0,
    kRowJ = 2,
    kRowK = 4,
    kRowL = 6,
    kRowZ = 8,
    kRowT = 10,
    kRowC = 12,
    kRowTimeSwitch = 14,
    kRowA = 16,
    kRowP = 18,
    kRowM = 20,
    kRowQ = 22,
    kRowU = 24,
    kRowV = 26,
    kRowW = 28,
    kRowX = 30,
};
inline constexpr int kElementRows = 31;
inline constexpr uint8_t kEmptyCell = 128;
inline constexpr uint8_t kJoiningLink = 133;
inline constexpr uint8_t kNoCoil = 128;

// Where an element may stand.
namespace Allowed {
inline constexpr uint8_t kContact = 1;
inline constexpr uint8_t kCoil = 2;
inline constexpr uint8_t kBoth = 4;
}  // namespace Allowed

struct ElementKind {
    uint8_t letter;  // upper case normally open, lower case normally closed
    uint8_t count;
    uint8_t allowed;
    uint8_t screenType;  // 0 none, else the block's parameter screen
    uint8_t coilFunctions;
    uint8_t functionListFrom;
    uint8_t firstState;
};

inline constexpr uint8_t kTimeSwitchLetter = 146;
inline constexpr uint8_t kTimeSwitchClosedLetter = 156;

extern const std::array<ElementKind, kElementRows> kElementTable;

// The glyphs of the coil functions, by kind: direct, pulse, set, reset; trigger, reset; count, direction, reset.
extern const std::array<uint8_t, 9> kCoilFunctionGlyphs;

inline constexpr int kStateEntries = 232;
inline constexpr int kNoState = -1;

inline bool IsRealElement(uint8_t cell) {
    return cell < kElementRows;
}

// The element's entry in the state table, or kNoState for an index or number out of range.
int StateIndex(uint8_t element, uint8_t number);

// The state-table entry of element `number` (1-based) of a kind given by its row; kNoState when out of range.
inline int KindState(ElementRow row, int number) {
    return StateIndex(row, static_cast<uint8_t>(number));
}

// The glyph of a coil function of an element, or 0 when the element has no such function.
uint8_t CoilFunctionGlyph(uint8_t element, uint8_t function);

}  // namespace devemu
