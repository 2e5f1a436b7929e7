// The device's non-volatile records as the firmware sees them: the program image, the settings record and the
// Modbus settings. Every record is made of bytes, so it has exactly the size the image file gives it, and
// multi-byte values are little-endian as the file holds them.
#pragma once

#include <array>
#include <cstdint>

namespace devemu {

// A 16-bit or 32-bit little-endian value inside a record.
struct Le16 {
    std::array<uint8_t, 2> bytes;
    uint16_t Get() const { return static_cast<uint16_t>(bytes[0] | bytes[1] << 8); }
    void Set(uint16_t value) { bytes = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)}; }
    uint8_t& Low() { return bytes[0]; }
    uint8_t& High() { return bytes[1]; }
};

struct Le32 {
    std::array<uint8_t, 4> bytes;
    uint32_t Get() const {
        return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
               static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
    }
    void Set(uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
    }
};

// Bits of the flags byte that opens every block record.
namespace BlockFlag {
inline constexpr uint8_t kUsed = 1;
inline constexpr uint8_t kLocked = 2;
inline constexpr uint8_t kRetentive = 4;  // counters
inline constexpr uint8_t kConstant = 8;   // analog functions and compare counters: the second operand is the constant
inline constexpr uint8_t kOperatorShift = 4;  // compare counters: the operator in bits 4-6
}  // namespace BlockFlag

// Time bases of a timer preset, one nibble each.
enum TimeBase : uint8_t { kTenths = 0, kMinutesSeconds = 1, kHoursMinutes = 2 };

struct TimerRecord {
    uint8_t flags;
    uint8_t timeBases;  // low nibble: preset 1, high nibble: preset 2
    uint8_t mode;       // 0-12
    Le16 preset1;       // tenths, or minutes x 256 + seconds, or hours x 256 + minutes
    Le16 preset2;       // modes 3-6

    // Modes 3-6 alternate between the two presets.
    bool HasTwoPresets() const { return mode >= 3 && mode <= 6; }
    uint8_t TimeBaseOf(bool second) const { return second ? timeBases >> 4 : timeBases & 0x0F; }
};

struct CounterRecord {
    uint8_t flags;
    Le32 preset;  // 0-99999
};

struct TimeSwitchRecord {
    uint8_t flags;
    uint8_t firstDay;  // 1 Monday - 7 Sunday
    uint8_t lastDay;
    Le16 onTime;  // hour x 256 + minute
    Le16 offTime;
};

struct AnalogRecord {
    uint8_t flags;
    uint8_t firstChannel;  // analog channels 1-8
    uint8_t secondChannel;
    uint8_t comparison;  // `Comparison`
    Le16 constant;       // 0-1023
};

struct CompareRecord {
    uint8_t flags;         // with the operator in bits 4-6
    uint8_t firstCounter;  // 1-16
    uint8_t secondCounter;
    Le32 constant;
};

// ">", "<", ">=", "<=", "=", "<>": the first operand stands on the left.
enum Comparison : uint8_t { kGreater, kLess, kGreaterOrEqual, kLessOrEqual, kEqual, kNotEqual };

inline constexpr int kLadderLines = 250;
inline constexpr int kLineCells = 12;
inline constexpr int kLadderBytes = kLadderLines * kLineCells;
inline constexpr int kTimers = 16;
inline constexpr int kCounters = 16;
inline constexpr int kTimeSwitches = 16;
inline constexpr int kAnalogFunctions = 12;
inline constexpr int kCompareCounters = 16;
inline constexpr int kMessages = 16;
inline constexpr int kMessageBytes = 36;

struct DeviceProgramImage {
    std::array<uint8_t, kLadderBytes> ladder;
    std::array<TimerRecord, kTimers> timers;
    std::array<CounterRecord, kCounters> counters;
    std::array<TimeSwitchRecord, kTimeSwitches> timeSwitches;
    std::array<AnalogRecord, kAnalogFunctions> analogs;
    std::array<CompareRecord, kCompareCounters> compares;
    std::array<std::array<uint8_t, kMessageBytes>, kMessages> messages;
    Le16 spare;
};
static_assert(sizeof(DeviceProgramImage) == 4066);

// The settings record: password, backlight, extension modules, start in RUN.
struct DeviceSettings {
    Le16 password;
    uint8_t passwordFlag;      // kPasswordOn while a password is set
    uint8_t backlight;         // 0 AUTO, 1 ON, 2 OFF
    uint8_t extensionModules;  // 1 A, 2 B, 4 C
    uint8_t startFlags;        // bit 0 start in RUN
    std::array<uint8_t, 2> spare;
};
static_assert(sizeof(DeviceSettings) == 8);
inline constexpr uint8_t kPasswordOn = 2;
inline constexpr uint8_t kStartInRun = 1;

struct DeviceModbusSettings {
    std::array<uint8_t, 9> reserved;
    uint8_t parity;     // 0 NONE, 1 EVEN, 2 ODD
    uint8_t stopBits;   // 0 one, 1 two
    uint8_t baudIndex;  // 9600, 4800, 2400, 1200, 600, 300
    Le16 slaveId;       // 1-247
    std::array<uint8_t, 2> reserved2;
};
static_assert(sizeof(DeviceModbusSettings) == 16);
inline constexpr uint16_t kHighestSlaveId = 247;

}  // namespace devemu
