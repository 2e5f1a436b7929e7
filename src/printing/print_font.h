// The dot font of the short printout, read from the installed file "pascii2.txt": 274 glyphs of 12 rows of 7 dots,
// numbered by the cell codes they show.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

inline constexpr int kGlyphColumns = 7;
inline constexpr int kGlyphRows = 12;
inline constexpr int kGlyphSize = kGlyphColumns * kGlyphRows;
inline constexpr int kGlyphCount = 274;
// One value after the last glyph is read too, and belongs to none.
inline constexpr int kFontValueCount = kGlyphCount * kGlyphSize + 1;

inline const QString kPrintFontName = QStringLiteral("pascii2.txt");

using PrintFont = std::vector<std::int16_t>;

// The first kFontValueCount integers of the text, separated by commas, blanks or line ends. Throws a Failure for
// fewer values or one that is no 16-bit integer.
PrintFont ParsePrintFont(const QByteArray& text, const QString& path);
PrintFont ReadPrintFont(const QString& path);

struct Dot {
    int row;     // 0-11, from the top
    int column;  // 0-6, from the left
};

// The dots of the glyph that shows the code; a Failure for a code that has no glyph.
std::vector<Dot> GlyphDots(const PrintFont& font, int code);
