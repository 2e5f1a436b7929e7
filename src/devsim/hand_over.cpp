#include "devsim/hand_over.h"

#include <QFile>

#include <algorithm>

#include "core/ladder_program.h"
#include "core/program_events.h"
#include "editor/undo_store.h"
#include "platform/failure.h"
#include "platform/files.h"

namespace {

// The library writes the Modbus settings and spare copies beyond the program; the file never grows further.
constexpr qint64 kLargestImageFile = 1 << 16;
// The library keeps the path in a buffer of 300 bytes, its terminator included.
constexpr qsizetype kLongestLibraryPath = 299;

}  // namespace

Byte FittedModuleBits() {
    Byte bits = 0;
    for (int module = 0; module < 3; ++module) {
        if (IsModuleFitted(module)) bits |= static_cast<Byte>(1 << module);
    }
    return bits;
}

void HandOver::Open() {
    programPath_ = gstrProgramPath;
    path_ = GetDeviceImagePath(programPath_);
    if (QFile::encodeName(path_).size() > kLongestLibraryPath) {
        throw Failure("The path of the device image file is too long for the device simulator: " + path_);
    }
    image_ = BuildDeviceImage(false, path_);
    modules_ = FittedModuleBits();
}

bool HandOver::TakeBack() {
    const std::string content = ReadWholeFile(path_, kLargestImageFile);
    if (std::ssize(content) < ImageFileOffset::End) throw Failure("The device image file is too short: " + path_);
    DeviceProgramImage image;
    std::copy_n(content.begin() + ImageFileOffset::Program, kDeviceImageSize, image.begin());
    const auto modules = static_cast<Byte>(static_cast<Byte>(content[kSettingsModulesByte]) & kModuleBits);
    if (image == image_ && modules == modules_) return false;

    // A damaged image throws here, before anything changed; then the program goes back one step before it takes the
    // device's program, so that the undo step holds the program as it was handed over.
    const ProgramSnapshot before = TakeSnapshot();
    DecodeDeviceImage(image, false);
    RestoreSnapshot(before);
    RecordUndo();
    DecodeDeviceImage(image, false);
    for (int module = 0; module < 3; ++module) gintExtModules[module] = (modules >> module) & 1;
    gblnProgramModified = true;
    if (modules != modules_) emit TheProgramEvents().ModelShown();
    return true;
}

void HandOver::Discard() const {
    if (!programPath_.isEmpty()) QFile::remove(path_);
}
