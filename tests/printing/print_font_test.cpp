// The installed print font: a legible glyph for every value a cell can hold, and the file's format.
#include "printing/print_font.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <set>

#include "core/element_kinds.h"
#include "platform/failure.h"
#include "platform/folders.h"

namespace {

// Flattens a glyph into one number per dot, row * kGlyphColumns + column, so that two glyphs can
// be compared or kept in a set as plain vectors. The dots stay in the order GlyphDots gives them,
// and an empty vector means a blank glyph.
std::vector<int> Pattern(const PrintFont& font, int code) {
    std::vector<int> dots;
    for (const Dot& dot : GlyphDots(font, code)) dots.push_back(dot.row * kGlyphColumns + dot.column);
    return dots;
}

// Every third value from index 0 is 1 and the others are 0, so the text starts 1,0,0,1,0 and the
// parser test can check positions by font[3] and font[4]. The separator also follows the last
// value.
QByteArray Values(int count, const char* separator = ",") {
    QByteArray text;
    for (int i = 0; i < count; ++i) text += (i % 3 == 0 ? "1" : "0") + QByteArray(separator);
    return text;
}

}  // namespace

TEST(PrintFont, EveryValueACellCanHoldHasAGlyphOfItsOwn) {
    const PrintFont font = ReadPrintFont(InstalledFile(kPrintFontName));
    ASSERT_EQ(std::ssize(font), kFontValueCount);
    // Each family must be told apart on paper: the contacts of both kinds, the wires, the coil functions, the numbers.
    std::vector<std::vector<int>> families(4);
    for (const ElementKindInfo& info : kElementKinds) {
        families[0].push_back(info.normallyOpen);
        if (info.contact) families[0].push_back(info.normallyClosed);
    }
    // Starts at 1 because kEmptyCell without any wire is blank, which is checked on its own below.
    for (int bits = 1; bits <= Wire::All; ++bits) families[1].push_back(kEmptyCell + bits);
    for (const CoilFunction function :
         {CoilFunction::Direct, CoilFunction::Pulse, CoilFunction::Set, CoilFunction::Reset, CoilFunction::Trigger,
          CoilFunction::Count, CoilFunction::Direction}) {
        families[2].push_back(Code(function));
    }
    for (int number = 1; number <= 64; ++number) families[3].push_back(OperandCode(number));
    for (int digit = '0'; digit <= '9'; ++digit) families[3].push_back(digit);
    for (const auto& family : families) {
        // A new set for each family: glyphs must differ within their family, while two families
        // may share a pattern.
        std::set<std::vector<int>> seen;
        for (const int code : family) {
            const auto dots = Pattern(font, code);
            EXPECT_FALSE(dots.empty()) << code;
            EXPECT_TRUE(seen.insert(dots).second) << "glyph " << code << " looks like another of its family";
        }
    }
    EXPECT_TRUE(Pattern(font, kEmptyCell).empty());
    EXPECT_EQ(Pattern(font, kJoiningLink), Pattern(font, kEmptyCell + Wire::Left + Wire::Right));
}

TEST(PrintFont, ReadsExactlyItsValuesAndRefusesAShortOrBrokenFile) {
    struct Case {
        QByteArray text;
        bool readable;
    };
    // The two cases with a bad value in the middle put a full kFontValueCount of good values
    // behind it, so a shortage of values cannot be what gets them refused.
    const std::vector<Case> cases{
        {Values(kFontValueCount), true},
        {Values(kFontValueCount, " \r\n") + "junk after the last value", true},
        {Values(kFontValueCount - 1), false},
        {Values(100) + "12x," + Values(kFontValueCount), false},
        {Values(100) + "40000," + Values(kFontValueCount), false},
        {{}, false},
    };
    for (const Case& test : cases) {
        if (test.readable) {
            const PrintFont font = ParsePrintFont(test.text, "font");
            EXPECT_EQ(std::ssize(font), kFontValueCount);
            EXPECT_EQ(font[3], 1);
            EXPECT_EQ(font[4], 0);
        } else {
            EXPECT_THROW(ParsePrintFont(test.text, "font"), Failure) << test.text.left(30).toStdString();
        }
    }
}

TEST(PrintFont, MissingFileAndCodeWithoutGlyphAreFailures) {
    QTemporaryDir folder;
    EXPECT_THROW(ReadPrintFont(folder.filePath(kPrintFontName)), Failure);
    const PrintFont font = ParsePrintFont(Values(kFontValueCount), "font");
    // kGlyphCount - 1 is the last code with a glyph; the codes just outside the range, at either
    // end, must throw.
    EXPECT_NO_THROW(GlyphDots(font, kGlyphCount - 1));
    EXPECT_THROW(GlyphDots(font, kGlyphCount), Failure);
    EXPECT_THROW(GlyphDots(font, -1), Failure);
}
