// The CRC-16 of Modbus RTU, table-driven with the two published tables of high-order and low-order bytes. The device
// link and the firmware update's bootloader link both guard their frames with it.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace crc16_detail {

// Entry i of the high-order table is the low byte of the reflected CRC (polynomial A001) of i; the low-order table is
// its high byte. Built once, by the compiler.
constexpr std::uint16_t ReflectedCrcOf(std::uint8_t value) {
    std::uint16_t crc = value;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
    return crc;
}

constexpr std::array<std::uint8_t, 256> BuildTable(bool highOrder) {
    std::array<std::uint8_t, 256> table{};
    for (int i = 0; i < 256; ++i) {
        const std::uint16_t crc = ReflectedCrcOf(static_cast<std::uint8_t>(i));
        table[i] = static_cast<std::uint8_t>(highOrder ? crc & 0xFF : crc >> 8);
    }
    return table;
}

}  // namespace crc16_detail

inline constexpr std::array<std::uint8_t, 256> gvntCrcHi = crc16_detail::BuildTable(true);   // 0, 193, 129, 64, ...
inline constexpr std::array<std::uint8_t, 256> gvntCrcLo = crc16_detail::BuildTable(false);  // 0, 192, 193, 1, ...

struct Crc16 {
    std::uint8_t low = 0xFF;  // goes first on the wire
    std::uint8_t high = 0xFF;
};

constexpr Crc16 ModbusCrc(std::span<const std::uint8_t> bytes) {
    Crc16 crc;
    for (const std::uint8_t byte : bytes) {
        const std::uint8_t index = crc.low ^ byte;
        crc.low = crc.high ^ gvntCrcHi[index];
        crc.high = gvntCrcLo[index];
    }
    return crc;
}
