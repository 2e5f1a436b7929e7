#include "devsim/display_capture.h"

#include <optional>

namespace {

// The library's geometry: dot column c at x = kOriginX + c * 16 / 10, dot d of page p at
// y = kOriginY + 128 * (p + 1) / 10 + 16 * d / 10, all in whole pixels.
constexpr int kOriginX = -5;
constexpr int kOriginY = 125;
constexpr std::uint32_t kDarkDot = 0x000000;
constexpr std::uint32_t kLitSegment = 0xFFFFFF;
constexpr double kDotPitch = 1.6;

int DotX(int column) {
    return kOriginX + column * 16 / 10;
}

int DotY(int row) {
    return kOriginY + 128 * (row / 8 + 1) / 10 + 16 * (row % 8) / 10;
}

// The steps of 1.6 pixels never land two dots on one pixel, so a pixel names its dot.
template <int Count, typename Place>
std::optional<int> DotAt(int pixel, Place place) {
    static const auto table = [place] {
        std::array<int, Count> places{};
        for (int i = 0; i < Count; ++i) places[i] = place(i);
        return places;
    }();
    const auto found = std::lower_bound(table.begin(), table.end(), pixel);
    if (found == table.end() || *found != pixel) return std::nullopt;
    return static_cast<int>(found - table.begin());
}

// The segment that a line of the icon row draws: the digits stand 10 pixels apart, from x = kOriginX + 130.
std::optional<int> SegmentOf(int x1, int y1, int x2, int y2) {
    constexpr std::array<std::array<int, 4>, 7> kShapes{
        {{0, 2, 0, 4}, {2, 6, 4, 6}, {0, 8, 0, 10}, {2, 12, 4, 12}, {6, 8, 6, 10}, {6, 2, 6, 4}, {2, 0, 4, 0}}};
    for (int digit = 0; digit < 3; ++digit) {
        const int dx = kOriginX + 130 + 10 * digit, dy = kOriginY - 5;
        for (int s = 0; s < 7; ++s) {
            const auto& shape = kShapes[s];
            if (x1 == dx + shape[0] && y1 == dy + shape[1] && x2 == dx + shape[2] && y2 == dy + shape[3]) {
                return digit * 7 + s;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

DisplayCapture::DisplayCapture() : surface_{this, &DisplayCapture::SetPixel, &DisplayCapture::DrawLine} {}

QRectF DisplayCapture::DotArea(int column, int row) {
    // The regular grid that the library's whole pixels approximate: a dot every 1.6 pixels, pages without gaps.
    return {kOriginX + column * kDotPitch, kOriginY + 12.8 + row * kDotPitch, kDotPitch, kDotPitch};
}

QRectF DisplayCapture::GlassArea() {
    const QRectF first = DotArea(kFirstDisplayColumn, 0);
    const QRectF last = DotArea(kFirstDisplayColumn + kVisibleDisplayColumns - 1, kDisplayRows - 1);
    // Room above the text for the line-number digits; at the sides a narrow margin, since the keypad stands close
    // to the right.
    return QRectF(first.topLeft(), last.bottomRight()).adjusted(-2.5, -22, 2, 5);
}

bool DisplayCapture::TakeChanged() {
    const bool changed = changed_;
    changed_ = false;
    return changed;
}

void DisplayCapture::SetPixel(void* context, int x, int y, std::uint32_t color) {
    auto& self = *static_cast<DisplayCapture*>(context);
    const auto column = DotAt<kDisplayColumns>(x, DotX);
    const auto row = DotAt<kDisplayRows>(y, DotY);
    if (!column || !row) return;
    const bool on = color == kDarkDot;
    const int index = *row * kDisplayColumns + *column;
    if (self.dots_[index] == on) return;
    self.dots_[index] = on;
    self.changed_ = true;
}

void DisplayCapture::DrawLine(void* context, int x1, int y1, int x2, int y2, int, std::uint32_t color) {
    auto& self = *static_cast<DisplayCapture*>(context);
    const auto segment = SegmentOf(x1, y1, x2, y2);
    if (!segment) return;
    const bool lit = color == kLitSegment;
    self.lines_[*segment] = QLineF(x1, y1, x2, y2);
    if (self.lit_[*segment] == lit) return;
    self.lit_[*segment] = lit;
    self.changed_ = true;
}
