/*
 * Carries out the device's part of larger actions: moving the settings and program files, checking
 * password, extension modules, model and firmware, and switching between run and stop. Files
 * travel as fixed-size arrays, and a read counts as done when exactly the record's size arrived.
 * Some functions open and close the port themselves; others, such as CheckDeviceModel,
 * GetFirmwareLevel and CheckFirmwareSupport, need it opened by the caller. Results also go to
 * shared state such as gstrDeviceName and gbytDeviceVersion.
 */
#include "comm/device_services.h"

#include "comm/comm_dialogs.h"
#include "comm/comm_events.h"
#include "comm/device_requests.h"
#include "comm/handshake_byte.h"
#include "comm/modbus_link.h"
#include "comm/port_check.h"
#include "core/ladder_program.h"
#include "core/program_events.h"
#include "core/run_state.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/user.h"
#include "shell/failure_text.h"
#include "shell/run_flags.h"
#include "shell/settings.h"
#include "shell/texts.h"

namespace {

// Report Slave ID: the product code and the model character.
constexpr int kProductCodeAt = 35;
// Serves both replies; in file 1 the code fills bytes 6 to 14, right up to the version bytes.
constexpr int kProductCodeLength = 9;
constexpr int kModelAt = 47;
// Device file 1.
constexpr int kInfoCodeAt = 6;
constexpr int kInfoVersionAt = 15;
// This is the third of the five version bytes at 15 to 19.
constexpr int kFirmwareLevelAt = 17;
constexpr int kHandshakeEchoAt = 6;

constexpr int kProgramProgressRange = 4306;
constexpr auto kStopSettleTime = 400ms;

// Leaves the record untouched unless the size matches exactly, so a short or empty read cannot
// half-fill it.
template <std::size_t Size>
bool TakeRecord(const QByteArray& bytes, std::array<Byte, Size>& record) {
    if (bytes.size() != static_cast<qsizetype>(Size)) return false;
    std::copy(bytes.begin(), bytes.end(), record.begin());
    return true;
}

template <std::size_t Size>
QByteArray BytesOf(const std::array<Byte, Size>& record) {
    return QByteArray(reinterpret_cast<const char*>(record.data()), static_cast<qsizetype>(Size));
}

}  // namespace

// The low byte comes first: 0xD2 and 0x04 give 0x04D2, which is 1234.
int PasswordOf(const DeviceSettings& settings) {
    return settings[SettingsByte::PasswordLow] | settings[SettingsByte::PasswordHigh] << 8;
}

// Keeps the low 16 bits, so 65537 would be stored as 1.
void SetPassword(DeviceSettings& settings, int password) {
    settings[SettingsByte::PasswordLow] = static_cast<Byte>(password & 0xFF);
    settings[SettingsByte::PasswordHigh] = static_cast<Byte>(password >> 8 & 0xFF);
}

bool IsPasswordOn(const DeviceSettings& settings) {
    return settings[SettingsByte::Flags] & kPasswordOnFlag;
}

// Gives the record as the device sent it. Code that needs the password goes through
// TransferDeviceSettings, which also applies SwapSettingsPassword.
bool ReadDeviceSettings(DeviceSettings& settings) {
    try {
        return TakeRecord(ReadDeviceFile(DeviceFile::Settings), settings);
    } catch (const std::exception& fault) {
        ShowFailure(fault, Icon::Warning);
        return false;
    }
}

bool WriteDeviceSettings(const DeviceSettings& settings) {
    try {
        return WriteDeviceFile(DeviceFile::Settings, BytesOf(settings));
    } catch (const std::exception& fault) {
        ShowFailure(fault, Icon::None);
        return false;
    }
}

bool ReadProgramImage(DeviceProgramImage& image) {
    try {
        return TakeRecord(ReadDeviceFile(DeviceFile::Program), image);
    } catch (const std::exception& fault) {
        ShowFailure(fault, Icon::Warning);
        return false;
    }
}

bool WriteProgramImage(const DeviceProgramImage& image) {
    try {
        // The bar is set up before the transfer, so each write starts it from 0.
        InitProgress(0, kProgramProgressRange);
        return WriteDeviceFile(DeviceFile::Program, BytesOf(image));
    } catch (const std::exception& fault) {
        ShowFailure(fault, Icon::None);
        return false;
    }
}

// Moves the settings in a port session of its own. SwapSettingsPassword runs after a read but
// before a write, and both times on the caller's own record.
bool TransferDeviceSettings(DeviceSettings& settings, bool read) {
    if (!CheckCommPort()) return false;
    bool done = false;
    if (OpenCommPort()) {
        gblnCommAbort = false;
        if (read) {
            done = ReadDeviceSettings(settings);
            if (done) SwapSettingsPassword(settings, gblnBigEndian);
        } else {
            SwapSettingsPassword(settings, gblnBigEndian);
            done = WriteDeviceSettings(settings);
        }
    }
    CloseCommPort();
    return done;
}

// A device without an active password passes unasked. With no dialog installed the answer counts
// as -1, which no stored password can equal, so a protected device is refused.
bool VerifyDevicePassword() {
    DeviceSettings settings{};
    if (!TransferDeviceSettings(settings, true)) return false;
    if (!IsPasswordOn(settings)) return true;
    const int entered = TheCommDialogs().devicePassword ? TheCommDialogs().devicePassword() : -1;
    if (entered >= 0 && entered == PasswordOf(settings)) return true;
    ShowMessage(GetText(Text::InvalidPassword), Icon::Warning);
    return false;
}

// Bits 0 to 2 of the modules byte stand for A to C. If the program uses A and C and the byte is 1,
// C is reported and the check fails. A failed read also returns false, but names no module.
bool CheckDeviceExtModules() {
    if (!OpenCommPort()) return false;
    DeviceSettings settings{};
    const bool read = ReadDeviceSettings(settings);
    QString missing;
    if (read) {
        static constexpr std::array kMessages{"Extension module A is not selected in device.",
                                              "Extension module B is not selected in device.",
                                              "Extension module C is not selected in device."};
        for (int module = 0; module < 3; ++module) {
            if (gintExtModules[module] != 0 && !(settings[SettingsByte::Modules] & (1 << module))) {
                missing = QString::fromLatin1(kMessages[module]);  // the last missing module is named
            }
        }
    }
    CloseCommPort();
    if (!missing.isEmpty()) {
        ShowMessage(missing, Icon::Warning);
        return false;
    }
    return read;
}

bool CheckDeviceModel() {
    gstrDeviceName.clear();
    // Taken and cleared before the exchange, so a failed check uses up the wish to adopt the model
    // too.
    const bool adopt = std::exchange(gbytAdoptDeviceModel, false);
    try {
        QByteArray reply;
        const int count = ReportSlaveId(reply);
        if (count == 0) return false;
        // A count of at least 48 and a reply of at least 51 bytes keep the reads at 35 to 43 and
        // at 47 in bounds.
        if (count <= kModelAt || reply.size() < 3 + count) {
            throw Failure(QStringLiteral("The device did not say which model it is."));
        }
        // Stored before the model is judged, so the name is there even when the check then fails.
        gstrDeviceName = QString::fromLatin1(reply.mid(kProductCodeAt, kProductCodeLength));
        const char model = reply[kModelAt];
        if (model != '0' && model != '1') return false;
        const std::int16_t deviceModel = model == '1' ? kDcModel : kAcModel;
        if (adopt) {
            gintPlcModel = deviceModel;
            emit TheProgramEvents().ModelShown();
        }
        if (gintPlcModel != deviceModel) {
            ShowMessage(GetText(Text::SelectProperModel), Icon::Information);
            return false;
        }
        return true;
    } catch (const std::exception& fault) {
        ShowFailure(fault, Icon::Warning);
        return false;
    }
}

// The level is packed decimal: 0x12 is 12, while 0x1A has a nibble above 9 and gives nullopt.
// Failures caught here show no message. Level 0 is a valid answer, so test the optional itself,
// not its value.
std::optional<int> GetFirmwareLevel() {
    try {
        const auto reply = ReadSingleFrame(DeviceFile::Information);
        if (!reply || reply->size() <= kFirmwareLevelAt + 2) return std::nullopt;
        const int level = static_cast<std::uint8_t>((*reply)[kFirmwareLevelAt]);
        if ((level >> 4) > 9 || (level & 0x0F) > 9) return std::nullopt;  // two decimal digits, one a nibble
        return (level >> 4) * 10 + (level & 0x0F);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool IsFirmwareLevelAbove2() {
    bool above = false;
    if (OpenCommPort()) {
        const auto level = GetFirmwareLevel();
        // A level that could not be read counts as not above 2.
        above = level && *level > 2;
    }
    CloseCommPort();
    return above;
}

// An empty code, which ReadDeviceInfo returns on failure, does not pass.
bool IsServedDevice(const QString& productCode) {
    return productCode.startsWith(QStringLiteral("05"));
}

void ShowNotSupported() {
    ShowMessage(kNotSupported, Icon::Critical, Buttons::Ok, HelpTopic::Compatibility);
}

QString ReadDeviceInfo() {
    if (!OpenCommPort()) return {};  // reported; asking again would only say so twice
    gblnCommAbort = false;
    QString code;
    try {
        const auto reply = ReadSingleFrame(DeviceFile::Information);
        // Code, version and CRC need 22 bytes; a shorter reply gives an empty code and leaves
        // gbytDeviceVersion as it was.
        if (reply && reply->size() >= kInfoVersionAt + 5 + 2) {
            code = QString::fromLatin1(reply->mid(kInfoCodeAt, kProductCodeLength));
            for (int i = 0; i < 5; ++i) gbytDeviceVersion[i] = static_cast<std::uint8_t>((*reply)[kInfoVersionAt + i]);
        }
    } catch (const std::exception& fault) {
        ShowFailure(fault, Icon::None);
        return {};
    }
    CloseCommPort();
    return code;
}

FirmwareSupport CheckFirmwareSupport() {
    try {
        // Emptied first, so that after a failed exchange an empty buffer means silence (NoReply)
        // and a filled one an unusable reply (NotSupported).
        gbytRxFrame.clear();
        const auto reply = ReadSingleFrame(DeviceFile::Handshake, QByteArray(1, static_cast<char>(kHandshakeTestByte)),
                                           kHandshakeFrameGap);
        // Only a valid reply can pass: a frame with a wrong CRC says nothing about the firmware.
        if (reply) {
            // An echo takes at least 9 bytes: six of header, the test byte and the CRC.
            const bool echoed = reply->size() > kHandshakeEchoAt + 2 &&
                                static_cast<std::uint8_t>((*reply)[kHandshakeEchoAt]) == kHandshakeTestByte;
            return echoed ? FirmwareSupport::Supported : FirmwareSupport::NotSupported;
        }
        return gbytRxFrame.isEmpty() ? FirmwareSupport::NoReply : FirmwareSupport::NotSupported;
    } catch (const std::exception& fault) {
        ShowFailure(fault, Icon::None);
        return FirmwareSupport::NoReply;
    }
}

bool StartDeviceRun() {
    bool done = false;
    if (OpenCommPort()) {
        emit TheCommEvents().DeviceModeChanging(true);
        gblnCommAbort = false;
        done = WriteDeviceMode(DeviceMode::Run);
    }
    CloseCommPort();
    // Sent even when the port did not open and no start of the change was announced.
    emit TheCommEvents().DeviceModeChanging(false);
    return done;
}

bool StopDeviceRun() {
    // Announced before the port opens, unlike in StartDeviceRun, so listeners know of the change
    // during the settling wait too.
    emit TheCommEvents().DeviceModeChanging(true);
    gblnCommAbort = false;
    bool done = false;
    if (OpenCommPort()) {
        gblnCommAbort = false;
        Wait(kStopSettleTime);
        done = WriteDeviceMode(DeviceMode::Stop);
    }
    CloseCommPort();
    emit TheCommEvents().DeviceModeChanging(false);
    return done;
}

// Any answer but No lets the action go on.
bool ConfirmLeaveRunMode() {
    return ShowMessage(GetText(Text::LeavesRunMode) + "\r\n" + GetText(Text::AskContinue), Icon::Question,
                       Buttons::YesNo) != Answer::No;
}
