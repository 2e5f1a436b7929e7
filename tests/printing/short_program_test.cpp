// The page of the short printout: where each line and cell stands, the separator and the footer.
#include "printing/short_program.h"

#include <gtest/gtest.h>

#include "core/ladder_program.h"
#include "support/qt_print.h"

TEST(ShortProgram, FiveBlocksOfFiftyNumberedLinesThenTheSeparator) {
    ClearLadderData();
    gintLadderCells[CellIndex(50, 0)] = 73;  // I on line 51
    gintLadderCells[CellIndex(50, 1)] = OperandCode(4);
    const auto glyphs = ShortProgramGlyphs();
    ASSERT_EQ(glyphs.size(), 250u * 16 + 80);
    // Line 1: "001", the gap and twelve empty cells at the top of the first block.
    const std::vector<GlyphPlace> first(glyphs.begin(), glyphs.begin() + 16);
    std::vector<GlyphPlace> expected{{0, 0, '0'}, {1, 0, '0'}, {2, 0, '1'}, {3, 0, 128}};
    for (int cell = 0; cell < 12; ++cell) expected.push_back({4 + cell, 0, 128});
    EXPECT_EQ(first, expected);
    // Line 51 opens the second block at column 18.
    const auto line51 = glyphs.begin() + 50 * 16;
    EXPECT_EQ(*line51, (GlyphPlace{18, 0, '0'}));
    EXPECT_EQ(*(line51 + 2), (GlyphPlace{20, 0, '1'}));
    EXPECT_EQ(*(line51 + 4), (GlyphPlace{22, 0, 73}));
    EXPECT_EQ(*(line51 + 5), (GlyphPlace{23, 0, 213}));
    // Line 250 is the last row of the fifth block.
    EXPECT_EQ(glyphs[249 * 16], (GlyphPlace{72, 49, '2'}));
    for (int column = 0; column < 80; ++column) {
        EXPECT_EQ(glyphs[250 * 16 + column], (GlyphPlace{column, 66, 133}));
    }
    ClearLadderData();
}

TEST(ShortProgram, FooterKeepsAPathOfTwentyFourCharactersWhole) {
    ListingFooter footer{.project = "P", .author = "A", .version = "V", .approvedBy = "B", .date = "D"};
    const QString indent(16, u' ');
    footer.fileName = QString(24, u'p');
    const QStringList whole = ShortProgramFooter(footer);
    EXPECT_EQ(whole,
              (QStringList{"", indent + "Page       : 1", "", indent + "Project    : P", indent + "Author     : A",
                           indent + "Approved by: B", indent + "Version    : V" + indent + "Date       : D",
                           indent + "File Name    : " + QString(24, u'p')}));
    footer.fileName = QString(25, u'q');
    const QStringList broken = ShortProgramFooter(footer);
    EXPECT_EQ(broken.mid(7), (QStringList{indent + "File Name    : " + QString(24, u'q') + " - ", "\t\t\tq"}));
}
