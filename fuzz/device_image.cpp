// A device image of any content: as the device image file that the device simulator hands back, and as the image
// that a transfer from the device decodes. The first byte chooses the byte order. A program that was accepted is
// checked, compiled and packed again.
#include "core/device_image.h"

#include "core/checker.h"
#include "core/compiler.h"
#include "core/ladder_program.h"
#include "fuzz_setup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PrepareFuzzing();
    if (size == 0) return 0;
    const bool bigEndian = data[0] & 1;
    ResetLadderProgram();
    try {
        const QString path = FuzzFilePath(QStringLiteral("device.LAD"));
        WriteFuzzFile(path, data + 1, size - 1);
        ReadDeviceImageFile(path);
    } catch (const std::exception&) {
        // Refused whole; the device simulator tells the user.
    }
    DeviceProgramImage image{};
    std::copy_n(data + 1, std::min<std::size_t>(size - 1, image.size()), image.begin());
    try {
        DecodeDeviceImage(image, bigEndian);
    } catch (const std::exception&) {
        return 0;
    }
    CheckProgram();
    CompileProgram();
    try {
        PackDeviceImage(bigEndian);
    } catch (const std::exception&) {
        // A value the device cannot take; the transfer tells the user.
    }
    return 0;
}
