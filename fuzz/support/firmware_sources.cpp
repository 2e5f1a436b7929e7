/*
 * Builds the two firmware files in memory, writes each into the fuzzing folder when first asked
 * for, and keeps what the update's chooser makes of it for the rest of the process. PrepareFuzzing
 * must have run before, because the paths lie in its folder.
 */
#include "firmware_sources.h"

#include <cstdlib>

#include "bootloader/firmware_files.h"
#include "firmware/bootloader_requests.h"
#include "firmware/firmware_choice.h"
#include "fuzz_setup.h"

std::string SmallType1File() {
    return Type1File(PatternImage(kImageStart + 2 * kType1Block), {}, 700);
}

std::string Type2FirmwareFile() {
    return Type2File(Type2Payload());
}

const FirmwareSource& ChosenFirmware(bool type2) {
    static std::optional<FirmwareSource> sources[2];
    std::optional<FirmwareSource>& source = sources[type2 ? 1 : 0];
    if (!source) {
        const QString path = FuzzFilePath(type2 ? QStringLiteral("type2.kvrt") : QStringLiteral("type1.kvrt"));
        const std::string bytes = type2 ? Type2FirmwareFile() : SmallType1File();
        WriteFuzzFile(path, QByteArray::fromStdString(bytes));
        source = ChooseFirmwareFile(path).source;
        // Stop here, since the return below dereferences the source.
        if (!source) std::abort();
    }
    return *source;
}
