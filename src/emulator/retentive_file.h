// "RET.LAD": the values of the used retentive counters in two copies, each with a check word, so that one damaged
// copy loses no count. Layout (little-endian): 20 unused bytes; copy A at 20, 4 bytes per counter, then its check
// word; copy B at 86, then its check word.
#pragma once

#include <cstdint>

namespace devemu {

inline constexpr uint16_t kCopyA = 20;
inline constexpr uint16_t kCopyB = 86;

}  // namespace devemu
