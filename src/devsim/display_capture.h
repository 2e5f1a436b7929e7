// The relay's display as the library paints it. The library sets single dots and draws the segments of the three
// line-number digits at places in the base unit's picture; this surface keeps them as a grid of dots and a list of
// lit segments, so that the window can paint them sharp at any scale and repaint only when something changed.
#pragma once

#include <QLineF>
#include <QRectF>

#include <array>
#include <bitset>
#include <cstdint>

#include "emulator/api/devemu.h"

inline constexpr int kFirstDisplayColumn = 16;     // of the controller
inline constexpr int kVisibleDisplayColumns = 84;  // 12 characters of 7 columns
inline constexpr int kDisplayColumns = 104;        // every column that the library can reach
inline constexpr int kDisplayRows = 32;            // 4 pages of 8 dots
inline constexpr int kIconSegments = 21;           // 3 digits of 7 segments

class DisplayCapture {
public:
    DisplayCapture();

    const DevemuSurface& Surface() const { return surface_; }

    bool DotOn(int column, int row) const {
        return column >= 0 && column < kDisplayColumns && row >= 0 && row < kDisplayRows &&
               dots_[row * kDisplayColumns + column];
    }
    bool SegmentLit(int segment) const { return lit_[segment]; }
    // A segment's line in the picture's design pixels; valid once the library drew it.
    QLineF SegmentLine(int segment) const { return lines_[segment]; }

    // Where dot (column, row) lies in the picture's design pixels, 1.6 pixels a dot.
    static QRectF DotArea(int column, int row);
    // The glass of the display, in the picture's design pixels.
    static QRectF GlassArea();

    // Whether anything changed since the last call.
    bool TakeChanged();

private:
    static void SetPixel(void* context, int x, int y, std::uint32_t color);
    static void DrawLine(void* context, int x1, int y1, int x2, int y2, int width, std::uint32_t color);

    DevemuSurface surface_;
    std::bitset<kDisplayColumns * kDisplayRows> dots_;
    std::bitset<kIconSegments> lit_;
    std::array<QLineF, kIconSegments> lines_{};
    bool changed_ = true;
};
