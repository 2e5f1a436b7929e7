// The element table and the coil-function glyphs.
#include "emulator/element_table.h"

namespace devemu {

namespace {
// These are three separate codes, not bits to combine: kBoth is 4, while kContact | kCoil would be
// 3. A test of where an element may stand has to look for kBoth as well.
constexpr uint8_t kC = Allowed::kContact;
constexpr uint8_t kB = Allowed::kBoth;
constexpr uint8_t kO = Allowed::kCoil;
}  // namespace

// clang-format off
const std::array<ElementKind, kElementRows> kElementTable{{
    //  letter  count allowed screen functions from state
    {'I',   8, kC, 0, 0, 0, 0},   {'i',   8, kC, 0, 0, 0, 0},
    {'J',   8, kC, 0, 0, 0, 8},   {'j',   8, kC, 0, 0, 0, 8},
    {'K',   8, kC, 0, 0, 0, 16},  {'k',   8, kC, 0, 0, 0, 16},
    {'L',   8, kC, 0, 0, 0, 24},  {'l',   8, kC, 0, 0, 0, 24},
    {'Z',   4, kC, 0, 0, 0, 32},  {'z',   4, kC, 0, 0, 0, 32},
    {'T',  16, kB, 1, 2, 4, 36},  {'t',  16, kC, 1, 0, 0, 36},
    {'C',  16, kB, 2, 3, 6, 52},  {'c',  16, kC, 2, 0, 0, 52},
    {kTimeSwitchLetter, 16, kC, 3, 0, 0, 68}, {kTimeSwitchClosedLetter, 16, kC, 3, 0, 0, 68},
    {'A',  12, kC, 4, 0, 0, 84},  {'a',  12, kC, 4, 0, 0, 84},
    {'P',  16, kC, 5, 0, 0, 96},  {'p',  16, kC, 5, 0, 0, 96},
    {'M',  64, kB, 0, 4, 0, 112}, {'m',  64, kC, 0, 0, 0, 112},
    {'Q',   4, kB, 0, 4, 0, 176}, {'q',   4, kC, 0, 0, 0, 176},
    {'U',   4, kB, 0, 4, 0, 180}, {'u',   4, kC, 0, 0, 0, 180},
    {'V',   4, kB, 0, 4, 0, 184}, {'v',   4, kC, 0, 0, 0, 184},
    {'W',   4, kB, 0, 4, 0, 188}, {'w',   4, kC, 0, 0, 0, 188},
    {'X',  16, kO, 6, 1, 0, 192},
}};
// clang-format on

const std::array<uint8_t, 9> kCoilFunctionGlyphs{148, 149, 'S', 'R', 'T', 'R', 'C', 'D', 'R'};

// A normally-closed row has the same firstState as its normally-open row, so both contacts of a
// block read one entry. Number 3 of 'T' gives 36 + 3 - 1 = 38.
int StateIndex(uint8_t element, uint8_t number) {
    if (!IsRealElement(element)) return kNoState;
    const ElementKind& kind = kElementTable[element];
    // Numbers start at 1; a 0 let through would give the entry before the kind's first.
    if (number < 1 || number > kind.count) return kNoState;
    return kind.firstState + number - 1;
}

uint8_t CoilFunctionGlyph(uint8_t element, uint8_t function) {
    if (!IsRealElement(element)) return 0;
    const ElementKind& kind = kElementTable[element];
    // A kind without coil functions, such as 'A', ends here for every function. For 'C', functions
    // 0-2 read glyphs 6-8.
    if (function >= kind.coilFunctions) return 0;
    return kCoilFunctionGlyphs[kind.functionListFrom + function];
}

}  // namespace devemu
