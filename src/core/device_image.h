// The device's own packed form of the program (4066 bytes) and the device image file through which the emulator
// library receives it and gives it back.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <span>

using Byte = std::uint8_t;

inline constexpr int kDeviceImageSize = 4066;
using DeviceProgramImage = std::array<Byte, kDeviceImageSize>;

// The device's settings record: password, its flag, backlight mode, extension-module bits, start in RUN.
inline constexpr int kDeviceSettingsSize = 8;
using DeviceSettings = std::array<Byte, kDeviceSettingsSize>;
inline constexpr int kSettingsModulesByte = 4;  // bit 0 extension A, bit 1 B, bit 2 C

// Where the records lie in the image.
struct ImageOffset {
    static constexpr int Cells = 0;
    static constexpr int Timers = 3000;        // 16 x 7
    static constexpr int Counters = 3112;      // 16 x 5
    static constexpr int TimeSwitches = 3192;  // 16 x 7
    static constexpr int Analogs = 3304;       // 12 x 6
    static constexpr int Compares = 3376;      // 16 x 7
    static constexpr int Messages = 3488;      // 16 x 36
    static constexpr int Spare = 4064;
};

// Where the blocks lie in the device image file.
struct ImageFileOffset {
    static constexpr int Settings = 0;
    static constexpr int SettingsCopy = 8;
    static constexpr int Program = 16;
    static constexpr int End = Program + kDeviceImageSize;  // the main program writes nothing beyond
};

// Converts the program into the image; multi-byte fields are big-endian when bigEndian is set. Throws a Failure when
// the program holds a value that the device cannot take.
DeviceProgramImage PackDeviceImage(bool bigEndian);

// Packs the program and writes the device image file at the path (header with the extension modules, then the
// image, little-endian or as asked), keeping whatever lies beyond. Throws a Failure when the file cannot be written.
DeviceProgramImage BuildDeviceImage(bool bigEndian, const QString& imageFilePath);

// The device image file beside the program: its path with the extension replaced by ".LAD", or "LAD.LAD" in the
// program folder for an untitled program. A program in a folder that the user may not write, such as the installed
// examples, has its image among the program's own files, so that it can still be simulated and sent to the relay.
QString GetDeviceImagePath(const QString& programPath);

// Converts an image into the cells, block tables and messages; nothing else of the program changes. Throws a
// Failure, having changed nothing, when the image cannot be a program.
void DecodeDeviceImage(const DeviceProgramImage& image, bool bigEndian);

// Reads the device image file back: the extension modules and the program. Throws a Failure, having changed
// nothing, when the file is short or unreadable.
void ReadDeviceImageFile(const QString& imageFilePath);

// Exchanges the two bytes of the record's password when the device takes big-endian fields.
void SwapSettingsPassword(DeviceSettings& settings, bool bigEndian);

// The byte-swap helpers of the device link: 0x1234 gives 0x3412.
std::int32_t SwapWord(std::int16_t value);
std::int32_t SwapLong(std::int32_t value);

// The device's numbering of element codes and coil functions.
Byte ToDeviceElementIndex(std::int16_t code);
std::int16_t FromDeviceElementIndex(Byte index);
Byte ToDeviceCoilFunction(std::int16_t function, std::int16_t element);
std::int16_t FromDeviceCoilFunction(Byte value, Byte deviceElement);
