// The silence on the line that ends a reply frame. The device link and the firmware update's link both count it.
#pragma once

#include <chrono>
#include <string_view>

inline constexpr std::chrono::milliseconds kFrameGap{30};
// The compatibility handshake gives the device more time to think.
inline constexpr std::chrono::milliseconds kHandshakeFrameGap{50};

// The gap was chosen for 9600 baud; slower lines stretch it in proportion (30 ms is 240 ms at 1200 baud).
inline std::chrono::milliseconds FrameGapAt(std::string_view baudText, std::chrono::milliseconds gap) {
    int baud = 0;
    for (const char digit : baudText) {
        if (digit < '0' || digit > '9') break;
        baud = baud * 10 + (digit - '0');
    }
    if (baud <= 0 || baud >= 9600) return gap;
    return std::chrono::milliseconds((9600 * gap.count() + baud / 2) / baud);
}
