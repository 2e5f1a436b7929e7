// Texts in the device's character set, written readably: a line break ends a row, a space is the blank cell,
// and a few stand-ins name the glyphs that screens draw: '>' the arrow (code 32), ':' the device colon,
// '|' a vertical line, '{' and '}' its junctions to the left and right, '@' and '$' the closed and open lock.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace devemu {

namespace Glyphs {
inline constexpr uint8_t kArrow = 32;
inline constexpr uint8_t kColon = 29;
inline constexpr uint8_t kClosedLock = 26;
inline constexpr uint8_t kOpenLock = 27;
inline constexpr uint8_t kHorizontalLine = 133;
inline constexpr uint8_t kVerticalLine = 138;
inline constexpr uint8_t kJunctionLeft = 139;
inline constexpr uint8_t kJunctionRight = 142;
inline constexpr uint8_t kRowEnd = 13;
}  // namespace Glyphs

consteval uint8_t DeviceCharacter(char c) {
    switch (c) {
        case '\n': return Glyphs::kRowEnd;
        case ' ': return 128;
        case '>': return Glyphs::kArrow;
        case ':': return Glyphs::kColon;
        case '|': return Glyphs::kVerticalLine;
        case '{': return Glyphs::kJunctionLeft;
        case '}': return Glyphs::kJunctionRight;
        case '@': return Glyphs::kClosedLock;
        case '$': return Glyphs::kOpenLock;
        default: return static_cast<uint8_t>(c);
    }
}

// A zero-terminated device text made at compile time.
template <size_t N>
struct DeviceText {
    std::array<uint8_t, N> bytes{};
    consteval DeviceText(const char (&text)[N]) {
        for (size_t i = 0; i < N; ++i) bytes[i] = DeviceCharacter(text[i]);
    }
    constexpr const uint8_t* data() const { return bytes.data(); }
};

}  // namespace devemu
