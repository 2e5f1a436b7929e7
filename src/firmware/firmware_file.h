// A firmware file ("*.kvrt") as the update reads it: the whole file held in memory, so that the bytes that were
// checked are the bytes that go to the device, and the fields of its 22-byte header.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <string>

inline constexpr qint64 kLargestFirmwareFile = 1 << 20;  // bytes; a real file holds less than 140 KiB
inline constexpr int kFirmwareHeaderSize = 22;
inline constexpr std::string_view kMakerTag = "TEV";

struct FirmwareFile {
    QString path;
    std::string bytes;

    // Reading past the end gives zeros, as it does for every reader of the file. Positions are 1-based, as the
    // header's layout counts them.
    std::uint8_t At(qint64 position) const {
        return position >= 1 && position <= std::ssize(bytes) ? static_cast<std::uint8_t>(bytes[position - 1]) : 0;
    }
};

// Throws a Failure that names the file and the reason.
FirmwareFile ReadFirmwareFile(const QString& path);

// Positions 10-18: "NN.NN.NNN".
QString ReadFirmwareVersion(const FirmwareFile& file);

// Positions 4-6 and 7-9, in file order: "21/6/12 9:5:30".
QString ReadFirmwareDateTime(const FirmwareFile& file);

// The compatibility id: the decimal texts of the bytes at positions 19-22, one after the other ("01234").
std::string FirmwareFileId(const FirmwareFile& file);

// An id whose first digit is above 0 announces a format that this program does not know.
bool IsSupportedFirmwareId(const std::string& id);

// The id's second character: the device type that the file is for.
char FirmwareDeviceType(const std::string& id);

// The values of the id's first four digits, which the type-2 bootloader judges.
std::array<std::uint8_t, 4> FirmwareIdDigits(const std::string& id);

// The refusal of an unsupported id, with the file's version in it.
QString UnsupportedFirmwareText(const QString& version);
