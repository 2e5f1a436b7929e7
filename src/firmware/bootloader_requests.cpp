#include "firmware/bootloader_requests.h"

#include "comm/device_file.h"
#include "comm/device_services.h"
#include "comm/handshake_byte.h"
#include "platform/code_page.h"
#include "shell/run_flags.h"
#include "shell/settings.h"

namespace {

constexpr auto kReadDeviceFile = static_cast<std::uint8_t>(FileFunction::Read);
constexpr auto kWriteDeviceFile = static_cast<std::uint8_t>(FileFunction::Write);
constexpr std::uint8_t kReportSlaveId = 17;
constexpr std::uint8_t kExceptionToReadFile = kReadDeviceFile | kExceptionFlag;
constexpr int kRegionTries = 5;  // a frame is sent once more up to five times

// Reply layouts: positions of the fields the update reads.
constexpr int kVersionAt = 6;
constexpr int kVersionLength = 9;
constexpr int kInfoAt = 15;
constexpr int kProbeEchoAt = 6;
constexpr int kSlaveIdCountAt = 2;
constexpr int kCompatibilityResultAt = 1;
constexpr int kReadCountAt = 1;
constexpr int kReadDataAt = 2;

// Results of command 45 that refuse the file; any other is a yes.
constexpr std::uint8_t kNotSupportedResults[] = {16, 19};
constexpr std::uint8_t kTypeDiffers = 22;
constexpr std::uint8_t kVersionIncompatible = 21;

std::uint8_t ByteAt(const QByteArray& frame, int index) {
    return static_cast<std::uint8_t>(frame[index]);
}

// A frame with room for its CRC at the end.
QByteArray Frame(std::initializer_list<std::uint8_t> bytes) {
    QByteArray frame;
    for (const std::uint8_t byte : bytes) frame += static_cast<char>(byte);
    frame += QByteArray(2, '\0');
    return frame;
}

QByteArray DeviceFileRequest(std::uint8_t function, DeviceFile file) {
    return Frame({gbytModbusId, function, 0, static_cast<std::uint8_t>(file), 0, 0});
}

bool Command(BootloaderLink& link, BootCommand command, Duration gap = kBootFrameGap) {
    link.SetFrameGap(gap);
    QByteArray request = Frame({static_cast<std::uint8_t>(command), 0, 0, 0});
    QByteArray reply;
    return link.TransactFrame(request, reply, ReplyCheck::Bootloader);
}

// Only a frame whose CRC holds says anything; a damaged one is no answer.
bool IsWholeFrame(const QByteArray& frame) {
    return CheckReplyCrc(frame) == ModbusReplyCode::Valid;
}

bool WriteBlock(BootloaderLink& link, BootCommand command, std::span<const std::uint8_t> data, int address) {
    link.SetFrameGap(kBootFrameGap);
    QByteArray request = Frame({static_cast<std::uint8_t>(command), AddressByteFromLong(address, true),
                                AddressByteFromLong(address, false), static_cast<std::uint8_t>(data.size())});
    request.insert(4, reinterpret_cast<const char*>(data.data()), std::ssize(data));
    QByteArray reply;
    return link.TransactFrame(request, reply, ReplyCheck::Bootloader);
}

// The bytes received, at most the size asked for; 0 without a valid reply.
int ReadBlock(BootloaderLink& link, BootCommand command, std::span<std::uint8_t> into, int address) {
    link.SetFrameGap(kBootFrameGap);
    QByteArray request = Frame({static_cast<std::uint8_t>(command), AddressByteFromLong(address, true),
                                AddressByteFromLong(address, false), static_cast<std::uint8_t>(into.size())});
    QByteArray reply;
    if (!link.TransactFrame(request, reply, ReplyCheck::Bootloader)) return 0;
    const int carried = std::max<int>(0, reply.size() - kReadDataAt - 2);
    const int received = std::min({static_cast<int>(ByteAt(reply, kReadCountAt)), carried, int(into.size())});
    std::copy_n(reply.constData() + kReadDataAt, received, into.begin());
    return received;
}

}  // namespace

DeviceInfo BCL_SendReadDeviceInfoQry(BootloaderLink& link) {
    link.SetFrameGap(kBootFrameGap);
    QByteArray request = DeviceFileRequest(kReadDeviceFile, DeviceFile::Information);
    QByteArray reply;
    DeviceInfo info;
    if (!link.TransactFrame(request, reply, ReplyCheck::Modbus) || reply.size() < kInfoAt + 5 + 2) return info;
    for (int i = 0; i < kVersionLength; ++i) info.version += CharacterOf(ByteAt(reply, kVersionAt + i));
    for (int i = 0; i < 5; ++i) info.bytes[i] = ByteAt(reply, kInfoAt + i);
    gbytDeviceVersion = info.bytes;
    return info;
}

bool BCL_SendEnterBootQry(BootloaderLink& link) {
    link.SetFrameGap(kBootFrameGap);
    QByteArray request = DeviceFileRequest(kWriteDeviceFile, DeviceFile::BootloaderEntry);
    QByteArray reply;
    return link.TransactFrame(request, reply, ReplyCheck::Modbus);
}

ProbeResult BLC_Device_Compatibility(BootloaderLink& link) {
    link.SetFrameGap(kBootFrameGap);
    QByteArray request = Frame(
        {gbytModbusId, kReadDeviceFile, 0, static_cast<std::uint8_t>(DeviceFile::Handshake), 0, 1, kHandshakeTestByte});
    QByteArray reply;
    link.TransactFrame(request, reply, ReplyCheck::Modbus);
    // A frame from another address is not our device's answer.
    if (!IsWholeFrame(reply) || ByteAt(reply, 0) != gbytModbusId) return ProbeResult::NoAnswer;
    if (ByteAt(reply, 1) == kExceptionToReadFile) return ProbeResult::NotSupported;
    const bool echoed = reply.size() > kProbeEchoAt + 2 && ByteAt(reply, kProbeEchoAt) == kHandshakeTestByte;
    return echoed ? ProbeResult::Compatible : ProbeResult::NotSupported;
}

int BCL_ReadSlaveId(BootloaderLink& link, QByteArray& reply) {
    link.SetFrameGap(kBootFrameGap);
    QByteArray request = Frame({gbytModbusId, kReportSlaveId});
    if (!link.TransactFrame(request, reply, ReplyCheck::Modbus) || reply.size() <= kSlaveIdCountAt + 2) return 0;
    return ByteAt(reply, kSlaveIdCountAt);
}

bool BCL_SendHelloCmd(BootloaderLink& link) {
    return Command(link, BootCommand::Hello);
}

bool BCL_QueryBootType(BootloaderLink& link) {
    return Command(link, BootCommand::QueryBootType);
}

BootCompatibility BCL_Device_Compatibility_CheckBoot(BootloaderLink& link, std::array<std::uint8_t, 4> idDigits) {
    link.SetFrameGap(kBootFrameGap);
    QByteArray request = Frame({static_cast<std::uint8_t>(BootCommand::CheckCompatibility), 0, 0, 4, idDigits[0],
                                idDigits[1], idDigits[2], idDigits[3]});
    QByteArray reply;
    link.TransactFrame(request, reply, ReplyCheck::Bootloader);
    if (!IsWholeFrame(reply)) return BootCompatibility::NoAnswer;
    const std::uint8_t result = ByteAt(reply, kCompatibilityResultAt);
    if (std::ranges::find(kNotSupportedResults, result) != std::end(kNotSupportedResults))
        return BootCompatibility::NotSupported;
    if (result == kTypeDiffers) return BootCompatibility::TypeDiffers;
    if (result == kVersionIncompatible) return BootCompatibility::VersionIncompatible;
    return BootCompatibility::Compatible;
}

bool BCL_SendEraseCmd(BootloaderLink& link, BootCommand command) {
    return Command(link, command, kEraseFrameGap);
}

bool BCL_EraseType2(BootloaderLink& link) {
    return std::ranges::all_of(kType2EraseCommands,
                               [&](BootCommand command) { return BCL_SendEraseCmd(link, command); });
}

bool BCL_SendRebootCmd(BootloaderLink& link) {
    return Command(link, BootCommand::Reboot);
}

bool BCL_WriteRegion(BootloaderLink& link, BootCommand command, std::span<const std::uint8_t> data, int start,
                     int blockSize) {
    // Frame 0 is sent even for no data, as the device expects one write per call.
    for (std::size_t offset = 0; offset == 0 || offset < data.size(); offset += blockSize) {
        const auto frame = data.subspan(offset, std::min<std::size_t>(blockSize, data.size() - offset));
        bool acknowledged = WriteBlock(link, command, frame, start + static_cast<int>(offset));
        for (int retry = 0; !acknowledged && retry < kRegionTries; ++retry) {
            if (gblnCommAbort) return false;
            acknowledged = WriteBlock(link, command, frame, start + static_cast<int>(offset));
        }
        if (!acknowledged || gblnCommAbort) return false;
        if (data.empty()) break;
    }
    return true;
}

int BCL_ReadRegion(BootloaderLink& link, BootCommand command, std::span<std::uint8_t> buffer, int start,
                   int blockSize) {
    int received = 0;
    while (received < std::ssize(buffer)) {
        const auto frame = buffer.subspan(received, std::min<int>(blockSize, std::ssize(buffer) - received));
        int count = 0;
        for (int tries = 0; count == 0 && tries < kRegionTries; ++tries) {
            if (tries > 0 && gblnCommAbort) return 0;
            count = ReadBlock(link, command, frame, start + received);
        }
        // A device that keeps sending nothing makes no progress, and the read ends there.
        if (count == 0 || gblnCommAbort) return 0;
        received += count;
    }
    return received;
}

std::uint8_t AddressByteFromLong(int address, bool low) {
    return static_cast<std::uint8_t>(low ? address & 0xFF : (address >> 8) & 0xFF);
}
