// The device's numbered files and the two custom functions that move them, in one frame or in blocks of at most 240
// bytes:
//   byte 0 address, 1 function (100 read, 101 write), 2 transfer type, 3 file, 4 block number (1 first, 0 in a single
//   frame), 5 data bytes n, 6.. data, then the CRC.
#pragma once

#include <cstdint>

enum class DeviceFile : std::uint8_t {
    Information = 1,  // product code, version bytes, firmware level
    Program = 2,
    Settings = 4,
    Date = 5,  // the clock of firmware level 0
    Time = 6,
    SimulationStart = 8,
    Mode = 9,
    BootloaderEntry = 11,
    ErrorFlag = 13,
    Handshake = 14,
};

enum class FileFunction : std::uint8_t { Read = 100, Write = 101 };

enum class TransferType : std::uint8_t {
    Single = 0,  // the whole file in one frame; for a file in blocks, its block count
    Middle = 1,  // the next block of a read
    Repeat = 2,  // a middle block written again
    Last = 3,
    First = 4,
};

enum class DeviceMode : std::uint8_t { Run = 1, Stop = 3 };

inline constexpr int kFileBlockSize = 240;
inline constexpr std::uint8_t kExceptionFlag = 0x80;

// Where the fields of a block frame lie.
struct BlockFrame {
    static constexpr int Type = 2;
    static constexpr int File = 3;
    static constexpr int Block = 4;
    static constexpr int Count = 5;
    static constexpr int Data = 6;
    static constexpr int Overhead = 8;  // the header and the CRC
};
