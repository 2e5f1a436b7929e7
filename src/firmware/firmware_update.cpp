/*
 * Carries out a firmware update on the device at the other end of the link, from the first query
 * to the restart. RunFirmwareUpdate refuses a file that fits no bootloader, finds the device's
 * state and bootloader type, and hands over to the type-1 or type-2 sequence. Both sequences check
 * the file for their own type, deal with the version and the user's questions, erase, and then
 * send the blocks through WriteAndVerify. The steps share devInAppMode_ and bootType_, which must
 * be set before a sequence starts. A false result from a step ends the run.
 */
#include "firmware/firmware_update.h"

#include "comm/device_services.h"
#include "firmware/bootloader_link.h"
#include "firmware/bootloader_requests.h"
#include "shell/failure_text.h"

namespace {

// A stretch of type-2 memory with its own pair of commands. Addresses start again at 0 in each
// region, so the command, not the address, tells the regions apart.
struct Type2Region {
    BootCommand write;
    BootCommand read;
    int end;  // addresses run from 0
};

// Listed in the order in which the file's blocks fill them. At 128 bytes a block they take 16 + 16
// + 256 + 256 = 544 blocks, which is kBlockCount; a changed size here must keep that sum.
constexpr std::array kType2Regions{
    Type2Region{BootCommand::WriteRegion1, BootCommand::ReadRegion1, 2048},
    Type2Region{BootCommand::WriteRegion2, BootCommand::ReadRegion2, 2048},
    Type2Region{BootCommand::WriteRegion3, BootCommand::ReadRegion3, 32768},
    Type2Region{BootCommand::WriteRegion4, BootCommand::ReadRegion4, 32768},
};

constexpr int kDeviceTypeAt = 47;  // in the Report Slave ID reply

// "05.01.013" as 501013: the points left out, the digits read as one number.
long VersionNumber(const QString& version) {
    // A text too short to be a version counts as 0, as does one whose parts are not digits, since
    // toLong then gives 0. Such a device version ranks below any readable one above zero.
    if (version.size() < 9) return 0;
    return (version.mid(0, 2) + version.mid(3, 2) + version.right(3)).toLong();
}

// A view of the same memory, not a copy: the source must outlive the span.
std::span<const std::uint8_t> AsBytes(std::span<const char> bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

}  // namespace

// Compares character codes, not digit values: the id "01234" gives '1', so a device that reports
// '1' makes this true.
bool FileIsForOtherDeviceType(const std::string& fileId, std::uint8_t deviceTypeCharacter) {
    return static_cast<std::uint8_t>(FirmwareDeviceType(fileId)) == deviceTypeCharacter;
}

// Link and source are held by reference and must outlive this object. The id is worked out once,
// from the file as it is now.
FirmwareUpdate::FirmwareUpdate(BootloaderLink& link, const FirmwareSource& source)
    : link_(link), source_(source), fileId_(FirmwareFileId(source.file)) {}

// Returns false so that a step can show its message and end in one statement.
bool FirmwareUpdate::Fail(UpdateMessage message) {
    ShowUpdateMessage(message);
    return false;
}

bool FirmwareUpdate::RunFirmwareUpdate(bool verify) {
    try {
        // Which bootloader the device has is known only later; a file that fits neither is refused before a byte is
        // sent, so that a device that missed one query is never sent into its bootloader for nothing.
        if (!CheckFirmwareImage(source_.file, source_.image) && !CheckFirmwareBlocks(source_.file))
            return Fail(UpdateMessage::UpdateFailed);
        emit NoteChanged("Connecting...");  // finding out what the device runs may take the query's four attempts
        const DetectedDevice mode = DetectDeviceMode();
        if (link_.StopRequested()) return false;
        if (mode == DetectedDevice::NoAnswer) {
            // No answer is taken to mean a device in its bootloader, or one that can be brought
            // there, so silence is expected here. The hello must succeed before the bootloader is
            // asked for its type.
            link_.SetReportTimeout(false);
            BCL_SendEnterBootQry(link_);
            if (!BCL_SendHelloCmd(link_)) return Fail(UpdateMessage::OkKeyFailure);
            const bool type2 = BCL_QueryBootType(link_);
            if (link_.StopRequested()) return false;
            bootType_ = type2 ? 2 : 1;
        } else {
            bootType_ = mode == DetectedDevice::Type2Application ? 2 : 1;
        }
        const bool done = bootType_ == 2 ? UpdateFirmwareType2(verify) : UpdateFirmwareType1(verify);
        link_.SetReportTimeout(true);
        return done;
    } catch (const std::exception& fault) {
        // Exceptions derived from std::exception end here as a message, so the caller sees a plain
        // false.
        ShowMessage(DescriptionOf(fault));
        return false;
    }
}

DetectedDevice FirmwareUpdate::DetectDeviceMode() {
    link_.SetReportTimeout(false);
    const DeviceInfo info = BCL_SendReadDeviceInfoQry(link_);
    link_.SetReportTimeout(true);
    // Later steps rely on this: only a device whose application answered is asked to enter its
    // bootloader.
    devInAppMode_ = !info.version.isEmpty();
    if (!devInAppMode_) return DetectedDevice::NoAnswer;
    const bool type2 = gbytDeviceVersion[kType2BootInfoByte] == 1;
    // The array is global and outlives this call; clearing the byte keeps this answer from being
    // taken for a later one.
    gbytDeviceVersion[kType2BootInfoByte] = 0;
    return type2 ? DetectedDevice::Type2Application : DetectedDevice::Type1Application;
}

// Asks the user only when the device's version is higher than or equal to the file's; an older
// device passes without a question. With 501013 in the device and 501012 in the file, the Higher
// question appears. False means stop, by the user's answer or by the Stop request.
bool FirmwareUpdate::CompareFirmwareVersion() {
    link_.SetReportTimeout(false);
    const DeviceInfo info = BCL_SendReadDeviceInfoQry(link_);
    link_.SetReportTimeout(true);
    if (link_.StopRequested()) return false;
    gstrDeviceName.clear();
    if (info.version.isEmpty()) return true;  // the bootloader does not answer, and has no version to compare
    gstrDeviceName = info.version.mid(0, 2) + "." + info.version.mid(3, 2) + "." + info.version.mid(6, 3);
    const long device = VersionNumber(info.version);
    const long file = VersionNumber(source_.version);
    if (device > file) return AskVersionQuestion(VersionQuestion::Higher);
    if (device == file) return AskVersionQuestion(VersionQuestion::Same);
    return true;
}

// The device leaves its application while the user holds its OK key; the bootloader then answers the hello.
bool FirmwareUpdate::EnterBootloader() {
    link_.SetReportTimeout(false);
    BCL_SendEnterBootQry(link_);
    if (!BCL_SendHelloCmd(link_)) return Fail(UpdateMessage::OkKeyFailure);
    link_.SetReportTimeout(true);
    return true;
}

// The block may be shorter than blockSize at the end of a type-1 image, but must not exceed the
// 256 bytes of the read-back buffer. Progress moves only after the block has passed.
bool FirmwareUpdate::WriteAndVerify(BootCommand write, BootCommand read, std::span<const std::uint8_t> block,
                                    int address, bool verify) {
    const int blockSize = bootType_ == 2 ? kType2Block : kType1Block;
    if (!BCL_WriteRegion(link_, write, block, address, blockSize)) return Fail(UpdateMessage::WriteFailed);
    if (verify) {
        std::array<std::uint8_t, 256> readBack;
        // Starts the buffer from a known value, so that bytes a read leaves unfilled do not hold
        // chance contents.
        readBack.fill(0xFF);
        const auto into = std::span(readBack).first(block.size());
        if (BCL_ReadRegion(link_, read, into, address, blockSize) == 0) return Fail(UpdateMessage::ReadFailed);
        if (!std::ranges::equal(into, block)) return Fail(UpdateMessage::VerifyFailed);
    }
    StepFirmwareProgress();
    return true;
}

bool FirmwareUpdate::UpdateFirmwareType1(bool verify) {
    ResetFirmwareProgress();
    // The first check lets through a file that fits either bootloader. This one stops a type-2
    // file on a type-1 device before the erase.
    if (!CheckFirmwareImage(source_.file, source_.image)) return Fail(UpdateMessage::UpdateFailed);
    emit NoteChanged("Connecting...");
    if (!CompareFirmwareVersion()) return false;
    // Must come before EnterBootloader, which waits on a device whose OK key is held.
    ShowUpdateMessage(UpdateMessage::HoldOkKey);
    if (devInAppMode_ && !EnterBootloader()) return false;
    link_.CloseFirmwarePort();
    link_.OpenFirmwarePort();  // a port that failed to open shows up as the erase failure
    if (!AskOverwrite(source_.version)) {
        // The device is in its bootloader by now but nothing has been erased, so a refusal only
        // needs a restart.
        BCL_SendRebootCmd(link_);
        return false;
    }
    emit NoteChanged("Updating firmware...");
    if (!BCL_SendEraseCmd(link_, BootCommand::EraseProgram)) return Fail(UpdateMessage::EraseFailed);

    // The image ends where its bytes end, and never beyond the device's 16-bit addresses.
    const auto image = AsBytes(source_.image.bytes).first(std::min<std::size_t>(source_.image.bytes.size(), kImageEnd));
    // The check above guarantees more than 1024 bytes, so at least one block is sent. The last
    // block holds just the bytes that are left.
    for (int address = kImageStart; address < std::ssize(image); address += kType1Block) {
        const auto block = image.subspan(address, std::min<int>(kType1Block, std::ssize(image) - address));
        if (!WriteAndVerify(BootCommand::WriteBlock, BootCommand::ReadBlock, block, address, verify)) return false;
    }
    // Every block is in place: a device that missed the restart only needs to be switched off and on.
    if (BCL_SendRebootCmd(link_)) {
        FillFirmwareProgress();
    } else {
        ShowUpdateMessage(UpdateMessage::RebootFailed);
    }
    return true;
}

// Run only while the application answers. Entering the bootloader comes last, so a refusal by one
// of the checks leaves the device in its application.
bool FirmwareUpdate::CheckType2Device() {
    if (!CompareFirmwareVersion()) return false;
    ShowUpdateMessage(UpdateMessage::HoldOkKey);
    switch (BLC_Device_Compatibility(link_)) {
        case ProbeResult::NotSupported: return Fail(UpdateMessage::NotSupported);
        case ProbeResult::NoAnswer: return Fail(UpdateMessage::NoAnswer);
        case ProbeResult::Compatible: break;
    }
    QByteArray identity;
    if (BCL_ReadSlaveId(link_, identity) < 1) return Fail(UpdateMessage::NoIdentification);
    // 47 + 1 + 2 = 50 bytes at least: the type character and two bytes after it.
    if (identity.size() < kDeviceTypeAt + 1 + 2) {
        ShowMessage("The device's identification is too short to hold its device type.");
        return false;
    }
    if (FileIsForOtherDeviceType(fileId_, static_cast<std::uint8_t>(identity[kDeviceTypeAt])))
        return Fail(UpdateMessage::TypeDiffers);
    return EnterBootloader();
}

bool FirmwareUpdate::UpdateFirmwareType2(bool verify) {
    ResetFirmwareProgress();
    if (!CheckFirmwareBlocks(source_.file)) return Fail(UpdateMessage::UpdateFailed);
    emit NoteChanged("Connecting...");
    if (devInAppMode_ && !CheckType2Device()) return false;
    // The bootloader's own judgement of the id. For a device found outside its application this is
    // the only compatibility check, as CheckType2Device is skipped.
    switch (BCL_Device_Compatibility_CheckBoot(link_, FirmwareIdDigits(fileId_))) {
        case BootCompatibility::NotSupported: return Fail(UpdateMessage::NotSupported);
        case BootCompatibility::TypeDiffers: return Fail(UpdateMessage::TypeDiffers);
        case BootCompatibility::VersionIncompatible: return Fail(UpdateMessage::VersionIncompatible);
        case BootCompatibility::NoAnswer: return Fail(UpdateMessage::NoIdentification);
        case BootCompatibility::Compatible: break;
    }
    link_.CloseFirmwarePort();
    link_.OpenFirmwarePort();
    if (devInAppMode_ && !AskOverwrite(source_.version)) {
        BCL_SendRebootCmd(link_);
        return false;
    }
    emit NoteChanged("Updating firmware...");
    if (!BCL_EraseType2(link_)) return Fail(UpdateMessage::EraseFailed);

    // Counts on across the regions while the address restarts: the third region's address 0 takes
    // block 32, after 16 + 16 blocks.
    int block = 0;
    for (const Type2Region& region : kType2Regions) {
        for (int address = 0; address < region.end; address += kType2Block, ++block) {
            if (!WriteAndVerify(region.write, region.read, AsBytes(FirmwareBlock(source_.file, block)), address,
                                verify))
                return false;
        }
    }
    // Here a missed restart makes the result false although all blocks are written; type 1 reports
    // it and still returns true.
    if (!BCL_SendRebootCmd(link_)) return Fail(UpdateMessage::RebootFailed);
    FillFirmwareProgress();
    return true;
}

void FirmwareUpdate::ResetFirmwareProgress() {
    progress_ = 1;
    emit ProgressChanged(progress_);
}

void FirmwareUpdate::StepFirmwareProgress() {
    // Stops at the top of the bar: 544 type-2 blocks reach 512 after 511 steps, and the last 33
    // leave it there.
    if (progress_ < kProgressSteps) emit ProgressChanged(++progress_);
}

void FirmwareUpdate::FillFirmwareProgress() {
    progress_ = kProgressSteps;
    emit ProgressChanged(progress_);
}
