// A program file of any content, opened as File > Open opens it. Whatever the reader accepts then goes through
// everything that a program meets: the checker, the compiler, scans of the PC simulation, the device image both
// ways and the listings of the printouts.
#include "core/checker.h"
#include "core/compiler.h"
#include "core/device_image.h"
#include "core/ladder_file.h"
#include "core/ladder_program.h"
#include "core/run_state.h"
#include "fuzz_setup.h"
#include "printing/comments_listing.h"
#include "printing/parameters_listing.h"
#include "printing/short_program.h"
#include "simulation/pc_scan.h"
#include "simulation/simulated_io.h"
#include "simulation/start_state.h"

namespace {

constexpr int kScans = 8;

void Simulate() {
    if (!CompileProgram()) return;
    InitSimulationState();
    ComputeTimerPresets();
    ComputeCounterPresets();
    for (int scan = 0; scan < kScans; ++scan) {
        // Every input on in the odd scans, so that edges reach the counters and timers.
        gblnSimulatedInputs.fill(scan % 2 == 1);
        if (RunLadderScan(InputSource::SimulatedIo) == ScanResult::Stop) return;
    }
}

void ImageBothWays(bool bigEndian) {
    try {
        const DeviceProgramImage image = PackDeviceImage(bigEndian);
        DecodeDeviceImage(image, bigEndian);
        const QString path = FuzzFilePath(QStringLiteral("program.LAD"));
        BuildDeviceImage(bigEndian, path);
        ReadDeviceImageFile(path);
    } catch (const std::exception&) {
        // The device cannot take this program; the transfer tells the user so.
    }
}

void List() {
    ListingPage parameters(ProgramFooter());
    WriteParameterListing(parameters);
    ListingPage comments(ProgramFooter());
    WriteCommentListing(comments);
    ShortProgramGlyphs();
    ShortProgramFooter(ProgramFooter());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PrepareFuzzing();
    const QString path = FuzzFilePath(QStringLiteral("program.k47"));
    WriteFuzzFile(path, data, size);
    ResetLadderProgram();
    if (!IsLadderFileSupported(path) || !ReadLadderFile(path)) return 0;
    CheckProgram();
    Simulate();
    List();
    ImageBothWays(true);
    ImageBothWays(false);
    return 0;
}
