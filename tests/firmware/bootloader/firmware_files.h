// Firmware files that tests make for themselves: a header with the fields the reader shows, then either the records of
// a type-1 image or the 544 checked blocks of a type-2 file.
#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

struct FirmwareHeader {
    std::string tag = "TEV";
    std::array<std::uint8_t, 3> date{21, 6, 12};
    std::array<std::uint8_t, 3> time{9, 5, 30};
    std::string version = "05.02.001";
    std::array<std::uint8_t, 4> id{0, 1, 2, 3};
};

// The 22 header bytes.
std::string HeaderBytes(const FirmwareHeader& header);

// A record: its 16-bit little-endian length, then the payload.
std::string Record(const std::string& payload);
std::string RecordOfLength(std::int16_t length, const std::string& payload);

// A recognisable image of the given length: no two neighbouring 240-byte blocks alike.
std::string PatternImage(int length, std::uint8_t seed = 1);

// A type-1 file of the image, cut into records of at most the given size.
std::string Type1File(const std::string& image, const FirmwareHeader& header = {}, int recordSize = 1000);

// A type-2 file of 544 blocks of 128 bytes of data with their check bytes, from the payload of 544 × 128 bytes.
std::string Type2File(const std::string& payload, const FirmwareHeader& header = {});
inline constexpr int kType2Payload = 544 * 128;
std::string Type2Payload(std::uint8_t seed = 7);

void WriteFile(const QString& path, const std::string& bytes);
std::string ReadFile(const QString& path);
