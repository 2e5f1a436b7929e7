// What the rest of the program asks of the device: its program image and settings record, its identity, model,
// firmware level and compatibility, its password, Run and Stop. "Caller's port" services expect the port open and leave
// it so; the others open and close it themselves.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

#include "comm/device_io.h"  // the inputs and outputs of a simulation with the device
#include "core/device_image.h"

// Settings record: bytes 0-1 the password (1-9999, 0 none), byte 2 flags, 3 backlight, 4 modules, 5 start mode.
struct SettingsByte {
    static constexpr int PasswordLow = 0;  // in the PC's order, once turned
    static constexpr int PasswordHigh = 1;
    static constexpr int Flags = 2;
    static constexpr int Backlight = 3;
    static constexpr int Modules = kSettingsModulesByte;
    static constexpr int StartMode = 5;
};
inline constexpr std::uint8_t kPasswordOnFlag = 0x02;

enum class Backlight : std::uint8_t { Auto = 0, On = 1, Off = 2 };

// The password as the PC reads it: the record's first two bytes once SwapSettingsPassword has turned them.
int PasswordOf(const DeviceSettings& settings);
void SetPassword(DeviceSettings& settings, int password);
bool IsPasswordOn(const DeviceSettings& settings);

// The device's identity, as the last checks found it.
inline QString gstrDeviceName;                           // nine characters from Report Slave ID
inline std::array<std::uint8_t, 5> gbytDeviceVersion{};  // from device file 1
// Set by Device > PC for its one model check, which then takes the device's model instead of refusing it.
inline bool gbytAdoptDeviceModel = false;

enum class FirmwareSupport { Supported = 0, NotSupported = 1, NoReply = 2 };

// A device whose firmware this software does not serve; the message has a Help button.
inline const QString kNotSupported = QStringLiteral(
    "The current software version does not support the connected device's firmware version.\r\n\r\nSee help for more "
    "detail.");

// The devices this software serves: their product code begins with "05". Any other is refused with kNotSupported,
// whose Help button opens the compatibility topic.
bool IsServedDevice(const QString& productCode);
void ShowNotSupported();

// Caller's port. Each read succeeds only with a complete record; nothing is decoded otherwise.
bool ReadDeviceSettings(DeviceSettings& settings);
bool WriteDeviceSettings(const DeviceSettings& settings);
bool ReadProgramImage(DeviceProgramImage& image);
bool WriteProgramImage(const DeviceProgramImage& image);

// Opens and closes: the port check, then the settings record with the password in the PC's order (a write swaps
// the caller's record into the device's order).
bool TransferDeviceSettings(DeviceSettings& settings, bool read);
// Asks for the device's password when it has one. True when none is set or the right one was typed.
bool VerifyDevicePassword();
// Opens and closes: every extension module of the program must be selected in the device.
bool CheckDeviceExtModules();
// Caller's port: Report Slave ID; the device's AC or DC model against the program's.
bool CheckDeviceModel();
// Caller's port: the level 0-99 from device file 1; nothing when the device did not say.
std::optional<int> GetFirmwareLevel();
bool IsFirmwareLevelAbove2();
// Opens and closes: the nine-character product code, empty on failure.
QString ReadDeviceInfo();
// Caller's port: the handshake of device file 14.
FirmwareSupport CheckFirmwareSupport();

// Open and close the port. Editing waits while the mode changes.
bool StartDeviceRun();
bool StopDeviceRun();
// True unless the user answers No.
bool ConfirmLeaveRunMode();
