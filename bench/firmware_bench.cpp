// A firmware update against the stand-in relay paced like a 9600-baud line, on the real clock. The counter "ratio" is
// the time the update took over the time its bytes need on the wire plus the frame gaps that the device's replies
// must be followed by; 1.05 is the most it may be.
#include <benchmark/benchmark.h>

#include "bootloader/firmware_files.h"
#include "bootloader/stand_in_bootloader.h"
#include "firmware/bootloader_link.h"
#include "firmware/firmware_update.h"
#include "platform/clock.h"
#include "shell/settings.h"
#include "support/recording_user.h"
#include "support/temp_home.h"

namespace {

constexpr int kBenchCom = 43;
constexpr int kBaud = 9600;

// The wire time of every byte both ways, and the silence after each reply by which the link knows that it ended.
Duration PrescribedTime(const StandInBootloader& relay) {
    Duration total = std::chrono::microseconds(10'000'000LL * relay.WireBytes() / kBaud);
    for (const Request request : relay.Requests()) total += request == Request::Erase ? kEraseFrameGap : kBootFrameGap;
    return total;
}

void UpdateType(benchmark::State& state, int bootType, const std::string& file) {
    TempHome home;
    RecordingUser user;
    gintCommPort = kBenchCom;
    FirmwareSource source{.file = {.path = "bench.kvrt", .bytes = file}};
    source.image = ExtractFirmwareImage(source.file);
    source.version = ReadFirmwareVersion(source.file);
    double ratio = 0;
    for (auto _ : state) {
        StandInBootloader relay(kBenchCom, bootType);
        relay.PaceAt(kBaud);
        BootloaderLink link;
        link.OpenFirmwarePort();
        FirmwareUpdate update(link, source);
        const Duration start = MonotonicTime();
        if (!update.RunFirmwareUpdate(true)) state.SkipWithError("the update failed");
        const Duration took = MonotonicTime() - start;
        link.CloseFirmwarePort();
        ratio = InSeconds(took) / InSeconds(PrescribedTime(relay));
    }
    state.counters["ratio"] = ratio;
}

// Twenty blocks of a type-1 image, with the erase and the restart around them.
void UpdateType1(benchmark::State& state) {
    UpdateType(state, 1, Type1File(PatternImage(kImageStart + 240 * 20)));
}
BENCHMARK(UpdateType1)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// A whole type-2 update: four erases, then 544 blocks written and read back. It takes about four minutes.
void UpdateType2(benchmark::State& state) {
    UpdateType(state, 2, Type2File(Type2Payload()));
}
BENCHMARK(UpdateType2)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
