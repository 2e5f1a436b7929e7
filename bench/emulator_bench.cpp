// The emulated device's speed: one scan of a full 250-line program, and a whole main-loop step with its display
// slice painted, on the screens that redraw in every step.
#include <benchmark/benchmark.h>

#include <cstring>

#include "emulator/api/devemu.h"
#include "emulator/device_state.h"
#include "emulator/display.h"
#include "emulator/hardware.h"
#include "emulator/scan.h"
#include "emulator/screens.h"

namespace {

using namespace devemu;

void NoPixel(void*, int, int, uint32_t) {}
void NoLine(void*, int, int, int, int, int, uint32_t) {}
DevemuSurface gSurface{nullptr, NoPixel, NoLine};

// 250 lines of three contacts in series over inputs, relays, timers and counters, with relays, outputs, timers and
// counters as coils, every fourth line joined to the next by a wire down.
void LoadFullProgram() {
    SetImagePaths(nullptr);
    PowerUpDevice();
    CreatePens();
    DeviceProgramImage& program = gDevice.gbytDeviceProgram;
    const uint8_t contacts[] = {kRowI, kRowM, kRowT, kRowC, kRowI + 1, kRowM + 1};
    const uint8_t coils[] = {kRowM, kRowQ, kRowT, kRowC};
    for (int line = 0; line < kLadderLines; ++line) {
        uint8_t* cells = &program.ladder[line * kLineCells];
        for (int c = 0; c < 3; ++c) {
            cells[3 * c] = contacts[(line + c) % 6];
            cells[3 * c + 1] = static_cast<uint8_t>((line + c) % 8 + 1);
            cells[3 * c + 2] = kEmptyCell | 1 | 4 | (line % 4 == 0 ? 8 : 0) | (line % 4 == 1 ? 2 : 0);
        }
        const uint8_t coil = coils[line % 4];
        cells[9] = static_cast<uint8_t>(line % 2);
        cells[10] = coil;
        cells[11] = static_cast<uint8_t>(line % 16 + 1);
    }
    for (auto& timer : program.timers) {
        timer = {.flags = BlockFlag::kUsed, .timeBases = 0, .mode = 3, .preset1 = {}, .preset2 = {}};
        timer.preset1.Set(10);
        timer.preset2.Set(5);
    }
    for (auto& counter : program.counters) counter.preset.Set(5);
    if (CheckDeviceProgram() != 0) return;
    gDevice.gbytModeFlags |= ModeFlag::kRun;
    SyncRunFlags();
}

void ScanOfAFullProgram(benchmark::State& state) {
    LoadFullProgram();
    if (gDevice.gintUsedLines != kLadderLines) state.SkipWithError("the program did not load");
    uint8_t inputs = 0;
    for (auto _ : state) {
        SetInputByte(0, ++inputs);
        gDevice.glngRunMillis += 50;
        RunScan();
        benchmark::DoNotOptimize(gDevice.gbytOutputBytes);
    }
}
BENCHMARK(ScanOfAFullProgram);

// A step of the host's tick: the main loop with its scan, then a display slice, on the given screen in RUN.
void StepOn(benchmark::State& state, uint8_t screen) {
    LoadFullProgram();
    if (screen == kLadderRunView) {
        GoToScreen(kLadderRunView);
    } else {
        EnterRunDisplay();
        gDevice.gbytModeFlags |= ModeFlag::kRun;
    }
    SetPaintSurface(&gSurface);
    for (auto _ : state) {
        gDevice.glngRunMillis += 50;
        RunMainStep();
        PaintDisplayStep();
    }
    SetPaintSurface(nullptr);
}

void StepOnTheStatusScreen(benchmark::State& state) {
    StepOn(state, kParameterHost);
}
BENCHMARK(StepOnTheStatusScreen);

void StepOnTheLadderViewInRun(benchmark::State& state) {
    StepOn(state, kLadderRunView);
}
BENCHMARK(StepOnTheLadderViewInRun);

}  // namespace
