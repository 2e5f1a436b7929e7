// A drawing surface that keeps what the painter drew: the colour of every pixel and the lines of the segments.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "emulator/api/devemu.h"

namespace devemu::testing {

struct DrawnLine {
    int x1, y1, x2, y2, width;
    uint32_t color;
};

class RecordingSurface {
public:
    RecordingSurface() : surface_{this, &SetPixel, &DrawLine} {}
    const DevemuSurface* Surface() const { return &surface_; }

    std::map<std::pair<int, int>, uint32_t> pixels;
    std::vector<DrawnLine> lines;
    int pixelCalls = 0;

private:
    static void SetPixel(void* context, int x, int y, uint32_t color) {
        auto* self = static_cast<RecordingSurface*>(context);
        self->pixels[{x, y}] = color;
        ++self->pixelCalls;
    }
    static void DrawLine(void* context, int x1, int y1, int x2, int y2, int width, uint32_t color) {
        static_cast<RecordingSurface*>(context)->lines.push_back({x1, y1, x2, y2, width, color});
    }
    DevemuSurface surface_;
};

}  // namespace devemu::testing
