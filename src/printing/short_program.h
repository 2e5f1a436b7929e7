// The page of the short printout: all 250 ladder lines in five blocks of 50, each line its three-digit number, a gap
// and the glyphs of its twelve cell codes, a separator row under them and the text footer. Positions are character
// cells of the dot font; the printer places them in twips.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "printing/listing_page.h"

struct GlyphPlace {
    int column;
    int row;
    int code;
    bool operator==(const GlyphPlace&) const = default;
};

inline constexpr int kShortBlocks = 5;
inline constexpr int kShortBlockLines = 50;
inline constexpr int kShortBlockColumns = 18;
inline constexpr int kSeparatorRow = 66;
inline constexpr int kSeparatorColumns = 80;

// Twips from the top-left of the printable area.
inline constexpr int kShortLeft = 1200;
inline constexpr int kShortTop = 700;
inline constexpr int kDotPitch = 16;

// The glyphs in the order they are drawn: the five blocks, then the separator.
std::vector<GlyphPlace> ShortProgramGlyphs();

// The footer's lines, printed under the separator.
QStringList ShortProgramFooter(const ListingFooter& footer);
