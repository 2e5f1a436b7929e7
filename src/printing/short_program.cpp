/*
 * Builds the page as plain data, glyphs at character-cell positions read from the ladder cells at
 * the time of the call and the footer as strings, and leaves the drawing to the caller.
 */
#include "printing/short_program.h"

#include "core/ladder_program.h"

namespace {

constexpr int kGapCode = kEmptyCell;
constexpr int kSeparatorCode = kJoiningLink;

}  // namespace

std::vector<GlyphPlace> ShortProgramGlyphs() {
    std::vector<GlyphPlace> glyphs;
    glyphs.reserve(kLineCount * (4 + kCellsPerLine) + kSeparatorColumns);
    for (int block = 0; block < kShortBlocks; ++block) {
        const int left = kShortBlockColumns * block;
        for (int row = 0; row < kShortBlockLines; ++row) {
            // Block 2, row 7 is line index 107, printed as 108: digits in columns 36 to 38, the
            // gap in 39 and the cells from 40 on.
            const int line = kShortBlockLines * block + row;
            const QString number = QString("%1").arg(line + 1, 3, 10, QChar(u'0'));
            for (int i = 0; i < 3; ++i) glyphs.push_back({left + i, row, number[i].unicode()});
            glyphs.push_back({left + 3, row, kGapCode});
            for (int cell = 0; cell < kCellsPerLine; ++cell) {
                glyphs.push_back({left + 4 + cell, row, gintLadderCells[CellIndex(line, cell)]});
            }
        }
    }
    // The separator must stay last: the short printout starts its footer at the last dot drawn.
    for (int column = 0; column < kSeparatorColumns; ++column)
        glyphs.push_back({column, kSeparatorRow, kSeparatorCode});
    return glyphs;
}

QStringList ShortProgramFooter(const ListingFooter& footer) {
    const QString indent(16, u' ');
    QStringList lines{QString(),
                      indent + "Page       : 1",
                      QString(),
                      indent + "Project    : " + footer.project,
                      indent + "Author     : " + footer.author,
                      indent + "Approved by: " + footer.approvedBy,
                      indent + "Version    : " + footer.version + indent + "Date       : " + footer.date};
    // The file name alone may take several lines; the other values stay one entry each, whatever
    // their length.
    for (const QString& piece : WrapLine(indent + "File Name    : " + footer.fileName, "\t\t\t")) lines << piece;
    return lines;
}
