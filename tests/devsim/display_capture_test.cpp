/*
 * Paints single dots and one digit segment through the display's own surface callbacks and checks
 * what the capture keeps. LibrarySets turns a dot's column and row into the pixel that the library
 * would paint, and DotOn must then find the same dot again. TakeChanged reports a change once and
 * clears it, so each test calls it first to drop whatever a new capture starts with.
 */
#include "devsim/display_capture.h"

#include <gtest/gtest.h>

namespace {

// Where the library sets dot (column, row): x = -5 + column * 16 / 10, y = 125 + 128 * (page + 1) / 10 + 16 * bit / 10.
void LibrarySets(const DisplayCapture& display, int column, int row, std::uint32_t colour) {
    const int x = -5 + column * 16 / 10;
    // Each division drops its remainder separately. Row 31 is bit 7 of page 3, so y = 125 + 512 /
    // 10 + 112 / 10 = 125 + 51 + 11 = 187.
    const int y = 125 + 128 * (row / 8 + 1) / 10 + 16 * (row % 8) / 10;
    display.Surface().setPixel(display.Surface().context, x, y, colour);
}

constexpr std::uint32_t kDark = 0x000000;
constexpr std::uint32_t kBacklight = 0x0080FF00;

}  // namespace

TEST(DisplayCapture, EveryVisibleDotOfTheTwelveCharactersIsKept) {
    DisplayCapture display;
    display.TakeChanged();
    const int last = kFirstDisplayColumn + kVisibleDisplayColumns - 1;
    for (const auto& [column, row] : {std::pair{kFirstDisplayColumn, 0}, {last, 0}, {last, 31}, {50, 17}}) {
        LibrarySets(display, column, row, kDark);
        EXPECT_TRUE(display.DotOn(column, row)) << column << "," << row;
        // The neighbour must stay dark, which shows that a pixel lands in one column and does not
        // spill to the right.
        EXPECT_FALSE(display.DotOn(column + 1, row));
    }
    EXPECT_TRUE(display.TakeChanged());
    LibrarySets(display, last, 31, kBacklight);
    EXPECT_FALSE(display.DotOn(last, 31));
    EXPECT_TRUE(display.TakeChanged());
    LibrarySets(display, last, 31, kBacklight);
    EXPECT_FALSE(display.TakeChanged()) << "painting what is there already changes nothing";
}

TEST(DisplayCapture, PixelsOffTheGridAndSegmentsOutsideTheDigitsAreIgnored) {
    DisplayCapture display;
    display.TakeChanged();
    display.Surface().setPixel(display.Surface().context, 400, 400, kDark);
    display.Surface().drawLine(display.Surface().context, 0, 0, 5, 5, 3, 0xFFFFFF);
    EXPECT_FALSE(display.TakeChanged());
    // The middle segment of the first line-number digit: from (-5 + 130 + 2, 120 + 6) to (+4, +6).
    display.Surface().drawLine(display.Surface().context, 127, 126, 129, 126, 3, 0xFFFFFF);
    EXPECT_TRUE(display.SegmentLit(1));
    EXPECT_TRUE(display.TakeChanged());
    EXPECT_FALSE(display.DotOn(-1, 0));
    EXPECT_FALSE(display.DotOn(0, kDisplayRows));
}
