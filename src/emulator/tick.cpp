// The 50 ms tick, the clock copy and the key, input, output and analog shims.
#include <chrono>
#include <cstdint>
#include <ctime>

#include "emulator/api/devemu.h"
#include "emulator/device_state.h"
#include "emulator/hardware.h"

namespace devemu {

namespace {

uint32_t SystemMilliseconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

HostTime SystemLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {.year = local.tm_year + 1900,
            .month = local.tm_mon + 1,
            .day = local.tm_mday,
            .weekday = local.tm_wday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = local.tm_sec};
}

constexpr DeviceHost kSystemHost{SystemMilliseconds, SystemLocalTime};
const DeviceHost* gHost = &kSystemHost;

uint32_t glngLastTick = 0;  // the platform's count at the last tick

// The device's real-time clock runs this many seconds ahead of the PC's local time. It is kept outside the device
// state, as the relay's battery-backed clock is, so that a clock set on the device outlasts a power cycle.
int64_t glngClockOffset = 0;

using namespace std::chrono;

// A local time as seconds on one running count, so that two of them can be told apart by subtraction.
int64_t CountSeconds(int year, int month, int day, int hour, int minute, int second) {
    const sys_days date{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                        std::chrono::day{static_cast<unsigned>(day)}};
    return date.time_since_epoch().count() * 86400LL + hour * 3600LL + minute * 60LL + second;
}

int64_t CountSeconds(const HostTime& t) {
    return CountSeconds(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

// The PC's local time moved by the clock's offset.
HostTime DeviceNow() {
    const HostTime pc = gHost->localTime();
    if (glngClockOffset == 0) return pc;
    const int64_t seconds = CountSeconds(pc) + glngClockOffset;
    const int64_t dayNumber = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
    const sys_days date{days{dayNumber}};
    const int64_t inDay = seconds - dayNumber * 86400;
    const year_month_day ymd{date};
    return {.year = static_cast<int>(ymd.year()),
            .month = static_cast<int>(static_cast<unsigned>(ymd.month())),
            .day = static_cast<int>(static_cast<unsigned>(ymd.day())),
            .weekday = static_cast<int>(weekday{date}.c_encoding()),
            .hour = static_cast<int>(inDay / 3600),
            .minute = static_cast<int>(inDay / 60 % 60),
            .second = static_cast<int>(inDay % 60)};
}

constexpr int kTicksPerTenth = 2;
constexpr int kTenthsPerSecond = 10;
constexpr int kSunday = 7;

// Inputs 7 and 8 of a module follow its analog values, with a band in which they keep their state.
constexpr uint16_t kAnalogOffBelow = DEVEMU_INPUT_OFF_BELOW;
constexpr uint16_t kAnalogOnAbove = DEVEMU_INPUT_ON_ABOVE;

void FollowAnalog(uint8_t& inputs, uint8_t bit, uint16_t value) {
    if (value < kAnalogOffBelow) inputs &= static_cast<uint8_t>(~bit);
    if (value > kAnalogOnAbove) inputs |= bit;
}

bool ValidModule(int module) {
    return module >= 0 && module < kModules;
}

}  // namespace

void SetDeviceHost(const DeviceHost* host) {
    gHost = host ? host : &kSystemHost;
    glngClockOffset = 0;
}

uint32_t HostMilliseconds() {
    return gHost->milliseconds();
}

void StartTicking() {
    glngLastTick = HostMilliseconds();
}

void TickCallback() {
    DeviceState& d = gDevice;
    const uint32_t now = HostMilliseconds();
    // Unsigned subtraction, so a wrap of the platform count still adds the true time.
    if (d.gbytModeFlags & ModeFlag::kRun) d.glngRunMillis += now - glngLastTick;
    glngLastTick = now;
    if (++d.gbytTickParity < kTicksPerTenth) return;
    d.gbytTickParity = 0;
    ++d.gbytBlinkCount;
    if (++d.gbytTenthsCount < kTenthsPerSecond) return;
    d.gbytTenthsCount = 0;
    d.gbytSecondFlag = 1;
    if (d.gbytSecondsCountdown != 0) --d.gbytSecondsCountdown;
    // The two counts of the parameter screens go down once a second too.
    if (d.parameters.browseCountdown != 0) --d.parameters.browseCountdown;
    if (d.parameters.lockNoticeCount != 0) --d.parameters.lockNoticeCount;
}

void CopyClock() {
    DeviceState& d = gDevice;
    if (d.gbytSecondFlag == 0) return;
    d.gbytSecondFlag = 0;
    const HostTime now = DeviceNow();
    d.clock.hour = static_cast<uint8_t>(now.hour);
    d.clock.minute = static_cast<uint8_t>(now.minute);
    d.clock.second = static_cast<uint8_t>(now.second);
    d.clock.day = static_cast<uint8_t>(now.day);
    d.clock.month = static_cast<uint8_t>(now.month);
    d.clock.year = static_cast<uint8_t>((now.year + 48) % 256);  // year - 2000 for 2000-2255
    d.clock.weekday = static_cast<uint8_t>(now.weekday == 0 ? kSunday : now.weekday);
}

void SetRealTimeClock(bool newDate, bool newTime) {
    const DeviceClock& clock = gDevice.clock;
    HostTime set = DeviceNow();
    if (newDate) {
        set.year = 2000 + clock.setYear;
        set.month = clock.setMonth;
        set.day = clock.setDay;
    }
    if (newTime) {
        set.hour = clock.setHour;
        set.minute = clock.setMinute;
        set.second = clock.setSecond;
    }
    const bool valid = set.month >= 1 && set.month <= 12 && set.day >= 1 && set.day <= 31 && set.hour >= 0 &&
                       set.hour < 24 && set.minute >= 0 && set.minute < 60 && set.second >= 0 && set.second < 60;
    if (!valid) return;
    glngClockOffset = CountSeconds(set) - CountSeconds(gHost->localTime());
    // The device shows the new time at once, not only after the next second.
    gDevice.gbytSecondFlag = 1;
    CopyClock();
}

void SetInputByte(int module, uint8_t bits) {
    if (ValidModule(module)) gDevice.gbytInputBytes[module] = bits;
}

uint8_t OutputByte(int module) {
    return ValidModule(module) ? gDevice.gbytOutputBytes[module] : 0;
}

void SetAnalogPair(int module, uint16_t value7, uint16_t value8) {
    if (!ValidModule(module)) return;
    gDevice.gintAnalogValues[2 * module] = value7;
    gDevice.gintAnalogValues[2 * module + 1] = value8;
    uint8_t& inputs = gDevice.gbytInputBytes[module];
    FollowAnalog(inputs, 1 << 6, value7);
    FollowAnalog(inputs, 1 << 7, value8);
}

void WaitMillis(uint32_t) {}
void ServiceHook() {}

}  // namespace devemu
