#include "firmware/firmware_file.h"

#include <QStringList>

#include "platform/code_page.h"
#include "platform/files.h"

namespace {

constexpr int kVersionAt = 10;
constexpr int kVersionLength = 9;
constexpr int kDateAt = 4;
constexpr int kTimeAt = 7;
constexpr int kIdAt = 19;
constexpr int kIdLength = 4;

QString Joined(const FirmwareFile& file, int at, const QString& separator) {
    QStringList numbers;
    for (int i = 0; i < 3; ++i) numbers << QString::number(file.At(at + i));
    return numbers.join(separator);
}

}  // namespace

FirmwareFile ReadFirmwareFile(const QString& path) {
    return {.path = path, .bytes = ReadWholeFile(path, kLargestFirmwareFile)};
}

QString ReadFirmwareVersion(const FirmwareFile& file) {
    QString version;
    for (int i = 0; i < kVersionLength; ++i) version += CharacterOf(file.At(kVersionAt + i));
    return version;
}

QString ReadFirmwareDateTime(const FirmwareFile& file) {
    return Joined(file, kDateAt, "/") + " " + Joined(file, kTimeAt, ":");
}

std::string FirmwareFileId(const FirmwareFile& file) {
    std::string id;
    for (int i = 0; i < kIdLength; ++i) id += std::to_string(file.At(kIdAt + i));
    return id;
}

bool IsSupportedFirmwareId(const std::string& id) {
    return !id.empty() && id.front() == '0';
}

char FirmwareDeviceType(const std::string& id) {
    return id.size() > 1 ? id[1] : '\0';
}

std::array<std::uint8_t, 4> FirmwareIdDigits(const std::string& id) {
    std::array<std::uint8_t, 4> digits{};
    for (std::size_t i = 0; i < digits.size() && i < id.size(); ++i) digits[i] = static_cast<std::uint8_t>(id[i] - '0');
    return digits;
}

QString UnsupportedFirmwareText(const QString& version) {
    return "Selected .KVRT files's Firmware Version is " + version + ". Current software does not support \r\n" +
           "this firmware version. \r\nPlease select proper .KVRT file and try again.\r\n\r\nSee help for more detail.";
}
