#include "firmware/firmware_image.h"

#include <QFile>

#include <limits>
#include <numeric>

#include "platform/files.h"
#include "platform/folders.h"

FirmwareImage ExtractFirmwareImage(const FirmwareFile& file) {
    FirmwareImage image;
    const qint64 size = std::ssize(file.bytes);
    // Past the end every length field reads as zero, so the records that are left have no payload.
    for (qint64 position = kFirmwareHeaderSize + 1; position < kLastRecordPosition && position <= size;) {
        const auto length = static_cast<std::int16_t>(file.At(position) | file.At(position + 1) << 8);
        position += 2;
        if (length == std::numeric_limits<std::int16_t>::min()) {
            image.badRecord = true;
            break;
        }
        if (length <= 0) continue;
        const qint64 present = std::clamp<qint64>(size - (position - 1), 0, length);
        if (present > 0) image.bytes.append(file.bytes, position - 1, present);
        if (present < length) {
            image.recordCutOff = true;
            image.bytes.append(length - present, '\0');
        }
        position += length;
    }
    return image;
}

QString FirmwareImagePath() {
    return DataFile("KVRT.bin");
}

void WriteFirmwareImage(const FirmwareImage& image) {
    WriteWholeFile(FirmwareImagePath(), image.bytes, Flush::No);
}

void DeleteFirmwareImage() {
    QFile::remove(FirmwareImagePath());
}

namespace {

constexpr qint64 kBlockFileSize = kBlockFileHeader + kBlockStride * kBlockCount;

// The first block whose check bytes do not match its data, in a file that holds all blocks; -1 when none.
int FirstBadBlock(const FirmwareFile& file) {
    for (int block = 0; block < kBlockCount; ++block) {
        const auto checkBytes = BlockCheckBytes(FirmwareBlock(file, block));
        const auto stored = std::span(file.bytes).subspan(kBlockFileHeader + kBlockStride * block + kBlockData, 4);
        if (!std::ranges::equal(checkBytes, stored, {}, {}, [](char byte) { return static_cast<std::uint8_t>(byte); }))
            return block;
    }
    return -1;
}

// A file that holds all the blocks, the first of them with its check bytes right, is a block file, whatever its
// bytes would seem to say when read as records: such a file never goes to a type-1 device.
bool IsBlockFile(const FirmwareFile& file) {
    return std::ssize(file.bytes) >= kBlockFileSize && FirstBadBlock(file) != 0;
}

}  // namespace

bool CheckFirmwareImage(const FirmwareFile& file, const FirmwareImage& image) {
    return file.bytes.starts_with(kMakerTag) && std::ssize(image.bytes) > kImageStart && !image.recordCutOff &&
           !image.badRecord && !IsBlockFile(file);
}

std::array<std::uint8_t, 4> BlockCheckBytes(std::span<const char> data) {
    const int sum = std::accumulate(data.begin(), data.end(), 5,
                                    [](int total, char byte) { return total + static_cast<std::uint8_t>(byte); });
    return {static_cast<std::uint8_t>(sum >> 8), static_cast<std::uint8_t>(sum & 0xFF), 0, 0};
}

std::span<const char> FirmwareBlock(const FirmwareFile& file, int block) {
    return std::span(file.bytes).subspan(kBlockFileHeader + kBlockStride * block, kBlockData);
}

bool CheckFirmwareBlocks(const FirmwareFile& file) {
    return std::ssize(file.bytes) >= kBlockFileSize && FirstBadBlock(file) < 0;
}

// A file as long as a block file is judged by its blocks; any other by its records.
FirmwareFault FindFirmwareFault(const FirmwareFile& file, const FirmwareImage& image) {
    if (CheckFirmwareImage(file, image) || CheckFirmwareBlocks(file)) return {};
    if (IsBlockFile(file)) return {.kind = FirmwareFault::BadCheckBytes, .block = FirstBadBlock(file)};
    if (image.badRecord) return {.kind = FirmwareFault::BadRecord};
    if (std::ssize(file.bytes) >= kBlockFileSize)
        return {.kind = FirmwareFault::BadCheckBytes, .block = FirstBadBlock(file)};
    if (image.recordCutOff) return {.kind = FirmwareFault::CutShort};
    return {.kind = FirmwareFault::NoFirmware};
}
