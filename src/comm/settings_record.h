// Changes to the device's settings record that the device utilities make. Each keeps every other byte as it was
// read, so the device gets back what it holds.
#pragma once

#include "comm/device_services.h"

inline DeviceSettings WithPassword(DeviceSettings settings, int password) {
    SetPassword(settings, password);
    settings[SettingsByte::Flags] |= kPasswordOnFlag;
    return settings;
}

// The password flag goes, and with it bits 4-7; bits 0, 2 and 3 stay.
inline DeviceSettings WithoutPassword(DeviceSettings settings) {
    SetPassword(settings, 0);
    settings[SettingsByte::Flags] &= 0x0D;
    return settings;
}

inline DeviceSettings WithBacklight(DeviceSettings settings, Backlight mode) {
    settings[SettingsByte::Backlight] = static_cast<Byte>(mode);
    return settings;
}
