// The display's dot font: 322 glyphs of 7 columns by 8 rows. Byte j of a glyph is dot column j, bit i of it dot
// row i (bit 0 at the top), 1 a dark dot. Codes 33-126 are ASCII, 128 the blank, 128-143 the ladder's wires,
// 209-241 and 256-287 the numbers 0-64, 170-201 and 290-321 the numbers 1-64 in inverse video.
#pragma once

#include <array>
#include <cstdint>

namespace devemu {

inline constexpr int kGlyphs = 322;
inline constexpr int kGlyphColumns = 7;
using Glyph = std::array<uint8_t, kGlyphColumns>;

extern const std::array<Glyph, kGlyphs> kDisplayFont;

// The glyph of a cell code; codes outside the font show as the blank.
const Glyph& GlyphOf(uint16_t code);

}  // namespace devemu
