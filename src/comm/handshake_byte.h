// The byte of the compatibility handshake: a device whose firmware works with this software echoes it back. The
// transfers and the firmware update send the same one.
#pragma once

#include <cstdint>

inline constexpr std::uint8_t kHandshakeTestByte = 0x5A;
