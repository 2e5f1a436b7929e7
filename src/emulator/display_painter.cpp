// The repaint loop and the display controller model. One cycle of 12 steps sends the four text rows (the 12
// characters, then a blank tail) and the icon row; the controller draws each data byte as 8 dots, or, on the icon
// page, as a segment of the three line-number digits.
#include <array>

#include "emulator/device_state.h"
#include "emulator/display.h"
#include "emulator/display_font.h"
#include "emulator/hardware.h"

namespace devemu {

namespace {

// Library state outside the device RAM: the controller's registers, the origin and the surface.
uint8_t gbytLcdPage = 8;
uint8_t gbytLcdColumn = 0;
int16_t gintOriginX = 0;
int16_t gintOriginY = 0;
const DevemuSurface* gSurface = nullptr;
bool gPensCreated = false;

constexpr std::array<uint8_t, 7> kInitCommands{0xA2, 0xA1, 0xC8, 0x26, 0x81, 0x20, 0x2F};
constexpr uint8_t kPageCommand = 0xB0;
constexpr uint8_t kColumnHighCommand = 0x10;
constexpr uint8_t kIconPage = 8;
constexpr int kTextPages = 4;
constexpr uint8_t kVisibleColumns = 84;  // 12 characters of 7 columns
constexpr uint8_t kRowColumns = 96;
constexpr int kDrawableRight = 156;

// A digit of the icon row: the columns it takes, where it stands and which segment its first column lights.
struct IconDigit {
    uint8_t firstColumn;
    int16_t dx;
    uint8_t firstSegment;
};
constexpr std::array<IconDigit, 3> kIconDigits{{{91, 130, 0}, {99, 140, 5}, {106, 150, 0}}};
constexpr int kSegments = 7;

// Segments of a digit: a line from (x1, y1) to (x2, y2) relative to its origin.
struct Segment {
    int8_t x1, y1, x2, y2;
};
constexpr std::array<Segment, kSegments> kSegmentLines{{
    {0, 2, 0, 4},    // upper left
    {2, 6, 4, 6},    // middle
    {0, 8, 0, 10},   // lower left
    {2, 12, 4, 12},  // bottom
    {6, 8, 6, 10},   // lower right
    {6, 2, 6, 4},    // upper right
    {2, 0, 4, 0},    // top
}};
constexpr int kPenWidth = 3;
uint32_t gPenColour = kUnlit;

constexpr int kCycleSteps = 12;  // four rows of two steps, then four of the icon row
bool gNoticePainted = false;     // the display last painted a standing notice

void PaintCycleStep();

void SendData(uint8_t byte) {
    DisplayWrite(kDisplayData, byte);
}

void SendCommand(uint8_t byte) {
    DisplayWrite(kDisplayCommand, byte);
}

void SelectDisplayPage() {
    SendCommand(static_cast<uint8_t>(kPageCommand + gDevice.gbytPaintPage));
}

void SelectTextColumn() {
    SendCommand(0x11);
    SendCommand(0x00);
}

void SelectIconColumn() {
    SendCommand(0x15);
    SendCommand(0x06);
}

void DrawIconByte(uint8_t byte) {
    for (const IconDigit& digit : kIconDigits) {
        const int offset = gbytLcdColumn - digit.firstColumn;
        if (offset < 0 || offset >= kSegments) continue;
        gPenColour = byte ? kLit : kUnlit;
        DrawSegment(gintOriginX + digit.dx, gintOriginY - 5, (offset + digit.firstSegment) % kSegments);
    }
}

void DrawDots(uint8_t byte) {
    const int x = gintOriginX + gbytLcdColumn * 16 / 10;
    if (x < 0 || x > kDrawableRight || !gSurface || !gSurface->setPixel) return;
    const int top = gintOriginY + 128 * (gbytLcdPage + 1) / 10;
    for (int bit = 0; bit < 8; ++bit) {
        const uint32_t colour = (byte >> bit) & 1 ? kDarkDot : kUnlit;
        gSurface->setPixel(gSurface->context, x, top + 16 * bit / 10, colour);
    }
}

}  // namespace

void InitDisplayOrigin() {
    gintOriginX = -5;
    gintOriginY = 125;
    ServiceHook();
}

void SetPaintSurface(const DevemuSurface* surface) {
    gSurface = surface;
}

void CreatePens() {
    gPensCreated = true;
}

void DeletePens() {
    gPensCreated = false;
}

void DisplayCommand(uint8_t byte) {
    if ((byte & 0xF0) == kPageCommand && (byte & 0x0F) <= kIconPage) {
        gbytLcdPage = byte & 0x0F;
    } else if ((byte & 0xF0) == kColumnHighCommand) {
        gbytLcdColumn = static_cast<uint8_t>((gbytLcdColumn & 0x0F) | (byte & 0x0F) << 4);
    } else if ((byte & 0xF0) == 0) {
        gbytLcdColumn = static_cast<uint8_t>((gbytLcdColumn & 0xF0) | byte);
    }
}

void DisplayWrite(int kind, uint8_t byte) {
    if (kind == kDisplayCommand) {
        DisplayCommand(byte);
        return;
    }
    if (kind != kDisplayData) return;
    if (gbytLcdPage == kIconPage) {
        DrawIconByte(byte);
    } else {
        DrawDots(byte);
    }
    ++gbytLcdColumn;  // wraps at 256
}

void DrawSegment(int x, int y, int segment) {
    if (segment < 0 || segment >= kSegments || !gSurface || !gSurface->drawLine) return;
    const Segment& s = kSegmentLines[segment];
    gSurface->drawLine(gSurface->context, x + s.x1, y + s.y1, x + s.x2, y + s.y2, kPenWidth, gPenColour);
}

void PaintDisplayStep() {
    // The pens live from InitialiseDLL to EndDLLTimer; outside that span nothing is painted.
    if (!gPensCreated) return;
    // A notice stands while the firmware waits; it and the screen after it each replace the whole display at once, so
    // that no row of one stays beside the rows of the other while the cycle goes round.
    const bool notice = gDevice.noticeSteps != 0;
    const int steps = notice != gNoticePainted ? kCycleSteps : 1;
    gNoticePainted = notice;
    for (int step = 0; step < steps; ++step) PaintCycleStep();
}

namespace {

void PaintCycleStep() {
    DeviceState& d = gDevice;
    const bool iconPhase = d.gbytIconBytesLeft > 0;
    for (;;) {
        d.gbytPaintGlyphCol = 0;
        do {
            if (iconPhase) {
                --d.gbytIconBytesLeft;
                SendData(d.gbytIconBuffer[kIconBytes - 1 - d.gbytIconBytesLeft]);
                if (d.gbytIconBytesLeft == 0) {
                    d.gbytPaintPage = d.gbytPaintRow = d.gbytPaintCol = d.gbytPaintChar = 0;
                    for (uint8_t command : kInitCommands) SendCommand(command);
                    SelectDisplayPage();
                    SelectTextColumn();
                    return;
                }
            } else {
                uint8_t byte = 0;
                if (d.gbytPaintCol < kVisibleColumns) {
                    const uint16_t code =
                        VisibleCell((d.gbytPaintRow % kScreenRows) * kScreenColumns + d.gbytPaintChar % kScreenColumns);
                    byte = GlyphOf(code)[d.gbytPaintGlyphCol];
                }
                SendData(byte);
            }
            ++d.gbytPaintCol;
        } while (++d.gbytPaintGlyphCol < kGlyphColumns);
        if (iconPhase) return;
        if (++d.gbytPaintChar % kScreenColumns != 0) continue;
        if (d.gbytPaintCol < kRowColumns) return;
        d.gbytPaintCol = 0;
        d.gbytPaintChar = 0;
        ++d.gbytPaintPage;
        ++d.gbytPaintRow;
        if (d.gbytPaintPage < kTextPages) {
            SelectDisplayPage();
            SelectTextColumn();
            return;
        }
        d.gbytIconBytesLeft = kIconBytes;
        d.gbytPaintCol = 10;
        d.gbytPaintPage = kIconPage;
        d.gbytPaintRow = 0;
        SelectDisplayPage();
        SelectIconColumn();
        return;
    }
}

}  // namespace

}  // namespace devemu
