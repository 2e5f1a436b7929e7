// The display text, the blinking cursor, the repaint cycle, the controller model and the font.
#include "emulator/display.h"

#include "device_fixture.h"
#include "emulator/device_text.h"
#include "emulator/display_font.h"
#include "recording_surface.h"

namespace devemu::testing {
namespace {

class Display : public DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        WriteImageAndPowerUp();
    }
    std::string Cells(int row) const {
        std::string text;
        for (int c = 0; c < kScreenColumns; ++c) {
            const uint16_t code = gDevice.gintScreenText[row * kScreenColumns + c];
            text += code == kBlankGlyph ? '_' : static_cast<char>(code);
        }
        return text;
    }
};

TEST_F(Display, TextsAreLaidIntoFourRowsOfTwelve) {
    const struct {
        const char* text;
        const char* rows[4];
    } cases[] = {
        {"EDIT\rDELETE", {"EDIT________", "DELETE______", "____________", "____________"}},
        {"ABCDEFGHIJKL\rX", {"ABCDEFGHIJKL", "____________", "X___________", "____________"}},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", {"ABCDEFGHIJKL", "MNOPQRSTUVWX", "YZ0123______", "____________"}},
        {"", {"____________", "____________", "____________", "____________"}},
        {"A\rB\rC\rD\rE", {"A___________", "B___________", "C___________", "D___________"}},
    };
    for (const auto& c : cases) {
        WriteScreenText(reinterpret_cast<const uint8_t*>(c.text));
        for (int row = 0; row < 4; ++row) EXPECT_EQ(Cells(row), c.rows[row]) << c.text << " row " << row;
    }
}

TEST_F(Display, TheCursorBlinksEverySixHundredMilliseconds) {
    WriteScreenText(reinterpret_cast<const uint8_t*>("AB"));
    Device().gbytItem = 0;
    Device().gbytColumn = 1;
    Device().gbytEditState = 2;
    Device().gbytBlinkCount = 0;
    for (int tenth = 0; tenth < 6; ++tenth) {
        Tick(2);
        BlinkCursor();
    }
    EXPECT_EQ(gDevice.gintScreenText[1], kCursorArrow);
    for (int tenth = 0; tenth < 6; ++tenth) {
        Tick(2);
        BlinkCursor();
    }
    EXPECT_EQ(gDevice.gintScreenText[1], 'B');
}

TEST_F(Display, ACycleOfTwelveStepsRepaintsEverything) {
    WriteScreenText(reinterpret_cast<const uint8_t*>("ROW0\rROW1\rROW2\rROW3"));
    RecordingSurface warmUp;
    SetPaintSurface(warmUp.Surface());
    for (int step = 0; step < 12; ++step) PaintDisplayStep();
    std::vector<int> pixelsPerStep, linesPerStep;
    RecordingSurface surface;
    SetPaintSurface(surface.Surface());
    for (int step = 0; step < 12; ++step) {
        const int pixelsBefore = surface.pixelCalls;
        const size_t linesBefore = surface.lines.size();
        PaintDisplayStep();
        pixelsPerStep.push_back(surface.pixelCalls - pixelsBefore);
        linesPerStep.push_back(static_cast<int>(surface.lines.size() - linesBefore));
    }
    SetPaintSurface(nullptr);
    // Characters: 84 columns of 8 dots; a blank tail: only columns 100 and 101 can be drawn; the icon row: the
    // segment columns among bytes 0-6, 7-13, 14-20, 21-27 (5 and 6, then 7 + 6 + 1... as the digits lie).
    EXPECT_EQ(pixelsPerStep, (std::vector<int>{672, 16, 672, 16, 672, 16, 672, 16, 0, 0, 0, 0}));
    EXPECT_EQ(linesPerStep, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 2, 6, 7, 6}));
    // 'R' leaves its first dot column empty; its stem is column 17, at x = -5 + floor(1.6 x 17) = 22.
    EXPECT_EQ((surface.pixels[std::pair{20, 137}]), kUnlit);
    EXPECT_EQ((surface.pixels[std::pair{22, 137}]), kDarkDot);
    EXPECT_EQ(surface.pixels.count({20, 176}), 1u) << "page 3 starts at y 176";
    EXPECT_EQ(surface.pixels.count({20, 187}), 1u);
    EXPECT_EQ(surface.pixels.count({158, 137}), 0u);
}

TEST_F(Display, TheControllerDrawsOnlyItsVisibleColumnsAndWrapsItsColumnAddress) {
    RecordingSurface surface;
    SetPaintSurface(surface.Surface());
    const struct {
        int column;
        bool drawn;
        int x;
    } cases[] = {{3, false, -1}, {4, true, 1}, {101, true, 156}, {102, false, 158}};
    for (const auto& c : cases) {
        surface.pixels.clear();
        DisplayCommand(0xB0);
        DisplayCommand(static_cast<uint8_t>(0x10 | c.column >> 4));
        DisplayCommand(static_cast<uint8_t>(c.column & 0x0F));
        DisplayWrite(kDisplayData, 0xFF);
        EXPECT_EQ(surface.pixels.count({c.x, 137}), c.drawn ? 1u : 0u) << c.column;
    }
    surface.pixels.clear();
    DisplayCommand(0x1F);
    DisplayCommand(0x0F);  // column 255
    for (int i = 0; i <= 17; ++i) DisplayWrite(kDisplayData, 0xFF);
    EXPECT_EQ(surface.pixels.count({20, 137}), 1u) << "column 16 after the wrap";
    DisplayCommand(0xB8);  // the icon row
    DisplayCommand(0x16);
    DisplayCommand(0x05);  // column 101: the middle digit's upper-left segment
    DisplayWrite(kDisplayData, 1);
    DisplayCommand(0x05);
    DisplayWrite(kDisplayData, 0);
    SetPaintSurface(nullptr);
    ASSERT_EQ(surface.lines.size(), 2u);
    EXPECT_EQ(surface.lines[0].x1, 135);
    EXPECT_EQ(surface.lines[0].y1, 122);
    EXPECT_EQ(surface.lines[0].y2, 124);
    EXPECT_EQ(surface.lines[0].width, 3);
    EXPECT_EQ(surface.lines[0].color, kLit);
    EXPECT_EQ(surface.lines[1].color, kUnlit);
}

TEST_F(Display, TheFontDrawsEveryCodeAScreenShows) {
    EXPECT_EQ(kDisplayFont[kBlankGlyph], Glyph{}) << "128 is the blank";
    EXPECT_EQ(kDisplayFont[kCursorBlock], (Glyph{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_NE(kDisplayFont[32], Glyph{}) << "32 is an arrow, not a blank";
    for (int code = 33; code <= 126; ++code) EXPECT_NE(kDisplayFont[code], Glyph{}) << code;
    // The digit zero is a rectangle: full left and right columns.
    EXPECT_EQ(kDisplayFont['0'][1] & 0x7F, 0x7F);
    EXPECT_EQ(kDisplayFont['0'][5] & 0x7F, 0x7F);
    for (int digit = 0; digit <= 9; ++digit) EXPECT_EQ(kDisplayFont[209 + digit], kDisplayFont['0' + digit]);
    // Highlighted numbers are the plain ones in inverse video; every number 1-64 has its own glyph.
    for (int n = 1; n <= 64; ++n) {
        const Glyph& plain = kDisplayFont[n <= 32 ? 209 + n : 223 + n];
        const Glyph& lit = kDisplayFont[n <= 32 ? 169 + n : 257 + n];
        for (int column = 0; column < kGlyphColumns; ++column) {
            EXPECT_EQ(lit[column], static_cast<uint8_t>(~plain[column])) << n;
        }
        for (int other = 1; other < n; ++other) {
            EXPECT_NE(kDisplayFont[other <= 32 ? 209 + other : 223 + other], plain) << n << " " << other;
        }
    }
    // A wire glyph draws exactly the wires of its bits, meeting in the middle.
    EXPECT_EQ(kDisplayFont[Glyphs::kHorizontalLine], (Glyph{8, 8, 8, 8, 8, 8, 8}));
    EXPECT_EQ(kDisplayFont[Glyphs::kVerticalLine], (Glyph{0, 0, 0, 0xFF, 0, 0, 0}));
}

}  // namespace
}  // namespace devemu::testing
