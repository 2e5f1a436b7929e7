// What stands in for the relay's hardware: the 50 ms tick and its counters, the real-time clock, the keys,
// inputs, outputs and analog inputs, the EEPROM (blocks of the device image file) and the retentive-counter file.
// The time the firmware reads comes through `DeviceHost`, which tests replace.
#pragma once

#include <cstdint>

namespace devemu {

// The PC's local time as the firmware reads it.
struct HostTime {
    int year = 2000;
    int month = 1;    // 1-12
    int day = 1;      // 1-31
    int weekday = 6;  // 0 Sunday - 6 Saturday
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The platform's millisecond count and local time. The default reads the system's clocks.
struct DeviceHost {
    uint32_t (*milliseconds)();
    HostTime (*localTime)();
};

// Null brings the system's clocks back. A new host also starts the device clock on the PC's time again.
void SetDeviceHost(const DeviceHost* host);
uint32_t HostMilliseconds();

// Paths of the image file and of "RET.LAD" beside it. A path that is null or does not fit leaves both empty,
// and then every file access does nothing.
void SetImagePaths(const char* imageFilePath);
const char* ImageFilePath();
const char* RetFilePath();
inline constexpr int kPathBytes = 300;

// The tick: runs every 50 ms from the host's event loop.
void TickCallback();
// `glngLastTick` follows the platform count from the start of the tick.
void StartTicking();

// Copies the device's real-time clock into `DeviceClock` once a second. That clock is the PC's local time until
// the user sets it on the device; from then on it runs from the time set.
void CopyClock();
// Sets the real-time clock from the set-date copy (newDate), the set-time copy (newTime) or both, and shows it.
void SetRealTimeClock(bool newDate, bool newTime);

// Module 0 base, 1-3 extensions A-C.
void SetInputByte(int module, uint8_t bits);
uint8_t OutputByte(int module);
void SetAnalogPair(int module, uint16_t value7, uint16_t value8);

// Blocks of the image file; both return 0.
int ReadImageBlock(uint8_t* area, uint16_t offset, uint16_t length);
int WriteImageBlock(const uint8_t* area, uint16_t offset, uint16_t length);
// One entry of the block table.
int ReadBlock(int entry);
int WriteBlock(int entry);
void InitBlockTable();

// Byte runs of "RET.LAD"; both return 0.
int WriteRetFile(const uint8_t* buffer, uint16_t offset, uint16_t count);
int ReadRetFile(uint8_t* buffer, uint16_t offset, uint16_t count);
uint16_t RetChecksum(const uint8_t* buffer, int count);

// A byte of the ladder, or 127 outside the 3000 ladder bytes.
uint8_t ReadLadderByte(int index);
inline constexpr uint8_t kOutsideLadder = 127;

// The device's busy wait and service points: nothing to do on the PC.
void WaitMillis(uint32_t count);
void ServiceHook();

}  // namespace devemu
