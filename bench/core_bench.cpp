// The program core on a full 250-line program: check, compile, file and device image.
#include <benchmark/benchmark.h>

#include "core/checker.h"
#include "core/compiler.h"
#include "core/device_image.h"
#include "core/ladder_file.h"
#include "support/program_generator.h"
#include "support/recording_user.h"

namespace {

// Each benchmark below calls this before its loop, so generating the program is not part of the
// measured time. The exception stops the run when fewer than 240 lines come out, since a short
// program would make the figures look better than they are.
void FullProgram() {
    const GeneratedProgram program = GenerateProgram(2026, 250);
    if (program.lines < 240) throw std::logic_error("the generated program is not full");
}

void CheckFullProgram(benchmark::State& state) {
    FullProgram();
    for (auto _ : state) CheckProgram();
}
// The function's name is the key that kFigures in figures.cpp looks up. Renamed on one side only,
// its row drops out of the table without counting as a miss.
BENCHMARK(CheckFullProgram)->Unit(benchmark::kMicrosecond);

void CompileFullProgram(benchmark::State& state) {
    RecordingUser user;
    FullProgram();
    for (auto _ : state) benchmark::DoNotOptimize(BuildCompiledNetwork());
}
BENCHMARK(CompileFullProgram)->Unit(benchmark::kMicrosecond);

void WriteFullProgram(benchmark::State& state) {
    FullProgram();
    for (auto _ : state) benchmark::DoNotOptimize(FormatLadderFile());
}
BENCHMARK(WriteFullProgram)->Unit(benchmark::kMicrosecond);

void ReadFullProgram(benchmark::State& state) {
    FullProgram();
    const std::string content = FormatLadderFile();
    for (auto _ : state) ParseLadderFile(content, false);
}
BENCHMARK(ReadFullProgram)->Unit(benchmark::kMicrosecond);

// One iteration packs the image and then decodes it, so the figure covers both directions
// together.
void DeviceImageThereAndBack(benchmark::State& state) {
    FullProgram();
    for (auto _ : state) DecodeDeviceImage(PackDeviceImage(true), true);
}
BENCHMARK(DeviceImageThereAndBack)->Unit(benchmark::kMicrosecond);

}  // namespace
