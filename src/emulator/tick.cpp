// The 50 ms tick, the clock copy and the key, input, output and analog shims.
#include <chrono>
#include <ctime>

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

constexpr int kTicksPerTenth = 2;
constexpr int kTenthsPerSecond = 10;
constexpr int kSunday = 7;

// Inputs 7 and 8 of a module follow its analog values, with a band in which they keep their state.
constexpr uint16_t kAnalogOffBelow = 150;
constexpr uint16_t kAnalogOnAbove = 235;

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
    const HostTime now = gHost->localTime();
    d.clock.hour = static_cast<uint8_t>(now.hour);
    d.clock.minute = static_cast<uint8_t>(now.minute);
    d.clock.second = static_cast<uint8_t>(now.second);
    d.clock.day = static_cast<uint8_t>(now.day);
    d.clock.month = static_cast<uint8_t>(now.month);
    d.clock.year = static_cast<uint8_t>((now.year + 48) % 256);  // year - 2000 for 2000-2255
    d.clock.weekday = static_cast<uint8_t>(now.weekday == 0 ? kSunday : now.weekday);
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
