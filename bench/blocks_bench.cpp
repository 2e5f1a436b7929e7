// The refresh after a scan with every block dialog and the Parameters window open: it runs once a scan, so a scan
// that changed nothing must cost next to nothing.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "blocks/ui/block_dialogs.h"
#include "blocks/ui/parameters_window.h"
#include "core/compiled_network.h"
#include "core/ladder_program.h"
#include "shell/run_flags.h"
#include "shell/ui/commands.h"

namespace {

void BM_RefreshAfterAnUnchangedScan(benchmark::State& state) {
    Commands commands;
    ClearLadderData();
    ResetCoilMaps();
    // Sixteen used timers make the timers grid, the one refreshed, as long as it gets.
    for (int line = 0; line < kTimerCount; ++line) {
        gintLadderCells[CellIndex(line, 0)] = OpenCode(ElementKind::T);
        gintLadderCells[CellIndex(line, 1)] = OperandCode(line + 1);
    }
    gblnSimRunning = true;
    for (const BlockKind kind :
         {BlockKind::Timer, BlockKind::Counter, BlockKind::Compare, BlockKind::Analog, BlockKind::TimeSwitch})
        OpenBlockDialog(kind, 0);
    ToggleParametersWindow();
    QApplication::processEvents();
    RefreshOpenParamDialogs();
    for (auto _ : state) benchmark::DoNotOptimize(RefreshOpenParamDialogs());
    CloseBlockWindows();
    gblnSimRunning = false;
}
BENCHMARK(BM_RefreshAfterAnUnchangedScan)->Unit(benchmark::kMicrosecond);

}  // namespace
