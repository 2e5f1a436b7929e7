// The simulation on a full 250-line program with every block in use: one scan, and the running loop with its
// passes a second, the share of a core it takes and whether its memory grows.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>

#include "core/compiler.h"
#include "core/run_state.h"
#include "cpu_time.h"
#include "platform/clock.h"
#include "shell/run_flags.h"
#include "simulation/pc_scan.h"
#include "simulation/simulated_io.h"
#include "simulation/simulation_control.h"
#include "simulation/start_state.h"
#include "support/program_generator.h"
#include "support/recording_user.h"
#include "support/temp_home.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Counts every allocation of the program, so that a benchmark can tell whether its loop made any.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

// Every block used, every time switch on some day, inputs and analog values that move the networks.
void LoadFullProgram() {
    const GeneratedProgram program = GenerateProgram(2026, 250);
    if (program.lines < 240) throw std::logic_error("the generated program is not full");
    UpdateBlockUsage();
    const auto useAll = [](auto& table) {
        for (auto& row : table) row[0] |= BlockFlag::Used;
    };
    useAll(gbytTimerParams);
    useAll(gbytCounterParams);
    useAll(gbytCompareParams);
    useAll(gbytAnalogParams);
    useAll(gbytTimeSwitchParams);
    for (auto& row : gbytTimeSwitchParams) {
        if (row[TimeSwitchField::FirstDay] == 0) row[TimeSwitchField::FirstDay] = 1;
    }
    gintPlcModel = kDcModel;
    for (int input = 0; input < kSimulatedInputCount; input += 3) gblnSimulatedInputs[input] = true;
    for (int analog = 0; analog < kAnalogInputCount; ++analog) gintAnalogInputs[analog] = 100 * analog + 50;
}

void ScanFullProgram(benchmark::State& state) {
    TempHome home;
    RecordingUser user;
    LoadFullProgram();
    InitSimulationState();
    ComputeTimerPresets();
    ComputeCounterPresets();
    if (!CompileProgram()) throw std::logic_error("the generated program does not compile");
    RunLadderScan(InputSource::SimulatedIo);

    const long before = allocations;
    long scans = 0;
    for (auto _ : state) {
        // A switch that changes now and then, so that edges, counters and timers move.
        gblnSimulatedInputs[1] = (++scans & 64) != 0;
        benchmark::DoNotOptimize(RunLadderScan(InputSource::SimulatedIo));
    }
    state.counters["allocations"] = static_cast<double>(allocations - before);
}
BENCHMARK(ScanFullProgram)->Unit(benchmark::kMicrosecond);

long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * 4;
}

// The F5 loop on the system clock for two seconds, halves compared for memory.
void RunningSimulation(benchmark::State& state) {
    TempHome home;
    RecordingUser user;
    LoadFullProgram();
    for (auto _ : state) {
        long passes = 0, residentAtHalf = 0;
        const auto connection =
            QObject::connect(&TheSimulationEvents(), &SimulationEvents::ScanCompleted, [&] { ++passes; });
        Timer half([&] { residentAtHalf = ResidentKilobytes(); });
        Timer end([] { RequestSimulationStop(); });
        half.StartOnce(1s);
        end.StartOnce(2s);
        const Duration started = MonotonicTime();
        const double cpuBefore = CpuSeconds();
        SimulateWithPC();
        const double seconds = InSeconds(MonotonicTime() - started);
        const double cpu = CpuSeconds() - cpuBefore;
        QObject::disconnect(connection);
        state.counters["passes_per_s"] = passes / seconds;
        state.counters["core_percent"] = 100 * cpu / seconds;
        state.counters["rss_growth_kB"] = static_cast<double>(ResidentKilobytes() - residentAtHalf);
    }
}
BENCHMARK(RunningSimulation)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
