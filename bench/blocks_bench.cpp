// The refresh after a scan with every block dialog and the Parameters window open: it runs once a scan, so a scan
// that changed nothing must cost next to nothing. The time of day stands still, since the time switch's cursor
// follows it: a minute that turns during the loop is a change, and would be painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>

#include "blocks/ui/block_dialogs.h"
#include "blocks/ui/parameters_window.h"
#include "core/compiled_network.h"
#include "core/ladder_program.h"
#include "shell/run_flags.h"
#include "shell/ui/commands.h"
#include "support/test_clock.h"

namespace {

// Counts the paint events that reach any widget while it is installed.
class PaintCounter : public QObject {
public:
    PaintCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
    int paints = 0;
};

void RefreshAfterAnUnchangedScan(benchmark::State& state) {
    TestClock clock;
    Commands commands;
    ClearLadderData();
    ResetCoilMaps();
    // Sixteen used timers make the timers grid, the one refreshed, as long as it gets.
    for (int line = 0; line < kTimerCount; ++line) {
        gintLadderCells[CellIndex(line, 0)] = OpenCode(ElementKind::T);
        gintLadderCells[CellIndex(line, 1)] = OperandCode(line + 1);
    }
    gblnSimRunning = true;
    QApplication::setCursorFlashTime(0);  // a blinking cursor would count as a repaint
    for (const BlockKind kind :
         {BlockKind::Timer, BlockKind::Counter, BlockKind::Compare, BlockKind::Analog, BlockKind::TimeSwitch})
        OpenBlockDialog(kind, 0);
    ToggleParametersWindow();
    if (!OpenParametersWindow()) state.SkipWithError("the Parameters window did not open");
    QApplication::processEvents();
    RefreshOpenParamDialogs();
    QApplication::processEvents();
    PaintCounter counter;
    for (auto _ : state) benchmark::DoNotOptimize(RefreshOpenParamDialogs());
    QApplication::processEvents();  // whatever the refreshes asked to repaint is painted now
    state.counters["repaints"] = counter.paints;
    CloseBlockWindows();
    // The closed Parameters window goes at once: still there, it would be taken for open by the next run of this
    // benchmark, which would then close it instead of opening its own and time the dialogs without the grid.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gblnSimRunning = false;
}
BENCHMARK(RefreshAfterAnUnchangedScan)->Unit(benchmark::kMicrosecond);

}  // namespace
