// What a firmware file holds for each kind of bootloader. Type-1 devices take an image made of the file's records;
// type-2 devices take 544 blocks of 128 bytes, each guarded by check bytes. Both are judged whole before the device is
// touched, since a file found wanting after the erase leaves the relay without firmware.
#pragma once

#include <QString>

#include <span>
#include <string>

#include "firmware/firmware_file.h"

// The type-1 image: the payloads of the records that follow the header, one after the other.
struct FirmwareImage {
    std::string bytes;
    bool recordCutOff = false;  // a record runs past the end of the file; its missing bytes read as zeros
    bool badRecord = false;     // a length field of 8000 hex, which counts no length: the records end there
};

// The records are 16-bit little-endian signed lengths, each followed by its payload. A record is read when its length
// field begins before this position; a length of zero or below has no payload.
inline constexpr qint64 kLastRecordPosition = 66107;

// The first 1024 bytes of the image belong to the bootloader and are never sent.
inline constexpr int kImageStart = 1024;
inline constexpr int kImageEnd = 65536;  // the type-1 device's 16-bit address space

FirmwareImage ExtractFirmwareImage(const FirmwareFile& file);

// "KVRT.bin" in the program folder: where the extracted image is kept.
QString FirmwareImagePath();
// Throws a Failure when the file cannot be written.
void WriteFirmwareImage(const FirmwareImage& image);
void DeleteFirmwareImage();

// A type-1 update needs the maker tag, an image beyond the bootloader's 1024 bytes and no record cut off.
bool CheckFirmwareImage(const FirmwareFile& file, const FirmwareImage& image);

// The type-2 blocks: a 64-byte header, then for each block 128 data bytes, 4 check bytes and 6 further bytes.
inline constexpr int kBlockFileHeader = 64;
inline constexpr int kBlockData = 128;
inline constexpr int kBlockStride = 138;
inline constexpr int kBlockCount = 544;

// The check bytes of a block: [s >> 8] [s & 255] [0] [0], s = 5 + the sum of its data bytes.
std::array<std::uint8_t, 4> BlockCheckBytes(std::span<const char> data);

// True when all 544 blocks are present, every one whole and with the right check bytes.
bool CheckFirmwareBlocks(const FirmwareFile& file);

// The data of block k, which a file that passed the check holds whole.
std::span<const char> FirmwareBlock(const FirmwareFile& file, int block);

// Why a file fits neither bootloader, as the user is told when the file is chosen.
struct FirmwareFault {
    enum Kind { None, CutShort, BadRecord, BadCheckBytes, NoFirmware } kind = None;
    int block = 0;  // the first block whose check bytes are wrong, counted from 0

    explicit operator bool() const { return kind != None; }
};

FirmwareFault FindFirmwareFault(const FirmwareFile& file, const FirmwareImage& image);
