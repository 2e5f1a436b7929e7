// The device image file as the device's EEPROM, and "RET.LAD" beside it. Each access opens the file, seeks,
// transfers once and closes, so the host may read or delete the file whenever the tick is stopped.
#include <cstdio>
#include <cstring>

#include "emulator/device_state.h"
#include "emulator/hardware.h"

namespace devemu {

namespace {

char gstrImageFilePath[kPathBytes] = {};
char gstrRetFilePath[kPathBytes] = {};

constexpr char kRetFileName[] = "RET.LAD";
constexpr char kSeparator = '/';
constexpr int kNewFileRuns = 16;  // a missing image file is created as 16 runs of 256 zero bytes
constexpr int kRunBytes = 256;

// The file opened in `mode`; a missing file is first created as 4096 zero bytes.
std::FILE* OpenImageFile(const char* mode) {
    if (gstrImageFilePath[0] == '\0') return nullptr;
    if (std::FILE* file = std::fopen(gstrImageFilePath, mode)) return file;
    std::FILE* created = std::fopen(gstrImageFilePath, "wb");
    if (!created) return nullptr;
    static const uint8_t zeros[kRunBytes] = {};
    for (int i = 0; i < kNewFileRuns; ++i) std::fwrite(zeros, 1, sizeof zeros, created);
    std::fclose(created);
    return std::fopen(gstrImageFilePath, mode);
}

// One transfer at `offset`, then the file is closed. A read past the end delivers what the file holds; the rest of
// the area keeps its contents.
void ReadAndClose(std::FILE* file, uint8_t* area, uint16_t offset, size_t length) {
    if (std::fseek(file, offset, SEEK_SET) == 0) {
        const size_t got = std::fread(area, 1, length, file);
        (void)got;
    }
    std::fclose(file);
}

void WriteAndClose(std::FILE* file, const uint8_t* area, uint16_t offset, size_t length) {
    if (std::fseek(file, offset, SEEK_SET) == 0) std::fwrite(area, 1, length, file);
    std::fclose(file);
}

uint8_t* AreaOf(RamArea area) {
    switch (area) {
        case RamArea::Program: return reinterpret_cast<uint8_t*>(&gDevice.gbytDeviceProgram);
        case RamArea::Settings: return reinterpret_cast<uint8_t*>(&gDevice.gbytDeviceSettings);
        case RamArea::Modbus: return reinterpret_cast<uint8_t*>(&gDevice.gbytModbusSettings);
    }
    return nullptr;
}

size_t AreaSize(RamArea area) {
    switch (area) {
        case RamArea::Program: return sizeof(DeviceProgramImage);
        case RamArea::Settings: return sizeof(DeviceSettings);
        case RamArea::Modbus: return sizeof(DeviceModbusSettings);
    }
    return 0;
}

bool ValidEntry(int entry) {
    if (entry < 0 || entry >= kImageBlocks) return false;
    const ImageBlock& block = gDevice.blockTable[entry];
    return block.length <= AreaSize(block.area);
}

}  // namespace

void SetImagePaths(const char* imageFilePath) {
    gstrImageFilePath[0] = '\0';
    gstrRetFilePath[0] = '\0';
    if (!imageFilePath) return;
    const size_t length = std::strlen(imageFilePath);
    if (length == 0 || length >= kPathBytes) return;
    std::memcpy(gstrImageFilePath, imageFilePath, length + 1);
    // "RET.LAD" lies in the image file's folder; a path without a folder puts both in the working folder.
    const char* lastSeparator = std::strrchr(imageFilePath, kSeparator);
    const size_t folderLength = lastSeparator ? static_cast<size_t>(lastSeparator - imageFilePath) + 1 : 0;
    if (folderLength + sizeof kRetFileName > kPathBytes) return;
    std::memcpy(gstrRetFilePath, imageFilePath, folderLength);
    std::memcpy(gstrRetFilePath + folderLength, kRetFileName, sizeof kRetFileName);
}

const char* ImageFilePath() {
    return gstrImageFilePath;
}

const char* RetFilePath() {
    return gstrRetFilePath;
}

int ReadImageBlock(uint8_t* area, uint16_t offset, uint16_t length) {
    if (std::FILE* file = OpenImageFile("rb")) ReadAndClose(file, area, offset, length);
    return 0;
}

int WriteImageBlock(const uint8_t* area, uint16_t offset, uint16_t length) {
    if (std::FILE* file = OpenImageFile("r+b")) WriteAndClose(file, area, offset, length);
    return 0;
}

void InitBlockTable() {
    gDevice.blockTable = {{
        {16, sizeof(DeviceProgramImage), RamArea::Program},
        {0, sizeof(DeviceSettings), RamArea::Settings},
        {8, sizeof(DeviceSettings), RamArea::Settings},
        {4082, sizeof(DeviceProgramImage), RamArea::Program},
        {8148, sizeof(DeviceModbusSettings), RamArea::Modbus},
        {8164, sizeof(DeviceModbusSettings), RamArea::Modbus},
    }};
}

int ReadBlock(int entry) {
    if (!ValidEntry(entry)) return 0;
    const ImageBlock& block = gDevice.blockTable[entry];
    return ReadImageBlock(AreaOf(block.area), block.fileOffset, block.length);
}

int WriteBlock(int entry) {
    if (!ValidEntry(entry)) return 0;
    const ImageBlock& block = gDevice.blockTable[entry];
    return WriteImageBlock(AreaOf(block.area), block.fileOffset, block.length);
}

int WriteRetFile(const uint8_t* buffer, uint16_t offset, uint16_t count) {
    if (gstrRetFilePath[0] == '\0') return 0;
    std::FILE* file = std::fopen(gstrRetFilePath, "r+b");
    if (!file) file = std::fopen(gstrRetFilePath, "wb");
    if (file) WriteAndClose(file, buffer, offset, count % 256);
    return 0;
}

int ReadRetFile(uint8_t* buffer, uint16_t offset, uint16_t count) {
    if (gstrRetFilePath[0] == '\0') return 0;
    if (std::FILE* file = std::fopen(gstrRetFilePath, "rb")) ReadAndClose(file, buffer, offset, count);
    return 0;
}

uint16_t RetChecksum(const uint8_t* buffer, int count) {
    uint16_t sum = 5;
    for (int i = 0; i < count; ++i) sum = static_cast<uint16_t>(sum + buffer[i]);
    return sum;
}

uint8_t ReadLadderByte(int index) {
    if (index < 0 || index >= kLadderBytes) return kOutsideLadder;
    return gDevice.gbytDeviceProgram.ladder[index];
}

}  // namespace devemu
