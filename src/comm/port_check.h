// The check before every device action that the chosen port can be used, with the look-up of the USB cable's port.
#pragma once

#include <QString>

#include <cstdint>

// The cable is a CP210x USB-to-UART bridge.
inline constexpr std::uint16_t kCableVendorId = 0x10C4;
inline constexpr std::uint16_t kCableProductId = 0xEA60;

// True when the port can be used; otherwise the user has been told why.
bool CheckCommPort();

int CountUsbDevices();

// Puts the cable's COM number into the low bits of gintCommPort, or -1 when its port has no COM number.
void FindUsbComPort();

// The Modbus IDs that the settings dialog accepts: 1-247 and the default 254.
bool IsAcceptedModbusId(int id);
