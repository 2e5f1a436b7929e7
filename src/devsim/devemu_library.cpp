/*
 * Loads the emulator library at run time and fills one function pointer for each export. Bind must
 * succeed before any of the forwarding calls, which use the pointers without testing them.
 * DefaultFileName picks the file, and every failure to load or resolve leaves Bind as a Failure.
 */
#include "devsim/devemu_library.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "platform/failure.h"

namespace {

constexpr auto kLibraryFile = "libDevemu.so";

// The unit's export names, in the order of Unit.
constexpr const char* kInputExports[kUnitCount]{"UpdateInputs_Base", "UpdateInputs_ExtA", "UpdateInputs_ExtB",
                                                "UpdateInputs_ExtC"};
constexpr const char* kOutputExports[kUnitCount]{"UpdateOutputs_Base", "UpdateOutputs_ExtA", "UpdateOutputs_ExtB",
                                                 "UpdateOutputs_ExtC"};
constexpr const char* kVoltageExports[kUnitCount]{"UpdateVoltage_Base", "UpdateVoltage_ExtA", "UpdateVoltage_ExtB",
                                                  "UpdateVoltage_ExtC"};

}  // namespace

DevemuLibrary::DevemuLibrary(const QString& fileName) {
    library_.setFileName(fileName);
}

QString DevemuLibrary::DefaultFileName() {
    const QString beside = QCoreApplication::applicationDirPath() + '/' + kLibraryFile;
    // A bare name without a folder leaves the search to the system's loader.
    return QFileInfo::exists(beside) ? beside : QString(kLibraryFile);
}

// The pointer's own type gives the cast its signature, so the member's declaration must match the
// export exactly; nothing checks it.
template <typename Function>
void DevemuLibrary::Find(Function& function, const char* name) {
    function = reinterpret_cast<Function>(library_.resolve(name));
    if (!function) throw Failure(library_.errorString());
}

void DevemuLibrary::Bind() {
    if (bound_) return;
    if (!library_.load()) throw Failure(library_.errorString());
    Find(initialise_, "InitialiseDLL");
    Find(startTimer_, "StartDLLTimer");
    Find(endTimer_, "EndDLLTimer");
    Find(runStep_, "RunInfiniteLoopFunction");
    Find(setKey_, "SetNewKeyCode");
    Find(resetKey_, "ResetNewKeyCode");
    for (int unit = 0; unit < kUnitCount; ++unit) {
        Find(inputs_[unit], kInputExports[unit]);
        Find(outputs_[unit], kOutputExports[unit]);
        Find(voltages_[unit], kVoltageExports[unit]);
    }
    // Set last, so a Bind that threw halfway starts over at the next call.
    bound_ = true;
}

void DevemuLibrary::InitialiseDLL(const QString& imageFilePath) const {
    // The library takes the path in the code page's bytes, as the system's file calls do.
    initialise_(QFile::encodeName(imageFilePath).constData());
}

DevemuLibrary& TheDevemuLibrary() {
    static DevemuLibrary library;
    return library;
}
