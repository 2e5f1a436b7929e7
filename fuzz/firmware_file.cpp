// A firmware file of any content, read and judged as the firmware update window does before it touches the device:
// its header fields, the type-1 image and the type-2 blocks.
#include "firmware/firmware_file.h"

#include "firmware/firmware_image.h"
#include "fuzz_setup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PrepareFuzzing();
    const QString path = FuzzFilePath(QStringLiteral("update.kvrt"));
    WriteFuzzFile(path, data, size);
    try {
        const FirmwareFile file = ReadFirmwareFile(path);
        ReadFirmwareVersion(file);
        ReadFirmwareDateTime(file);
        const std::string id = FirmwareFileId(file);
        if (!IsSupportedFirmwareId(id)) UnsupportedFirmwareText(ReadFirmwareVersion(file));
        FirmwareDeviceType(id);
        FirmwareIdDigits(id);
        const FirmwareImage image = ExtractFirmwareImage(file);
        if (CheckFirmwareImage(file, image)) WriteFirmwareImage(image);
        if (CheckFirmwareBlocks(file)) {
            for (int block = 0; block < kBlockCount; ++block) BlockCheckBytes(FirmwareBlock(file, block));
        }
    } catch (const std::exception&) {
        // Refused; the window names the file and the reason.
    }
    return 0;
}
