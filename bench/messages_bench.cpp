// The device screen's refresh after a scan, with the busiest message the editor can write: a counter, a timer, an
// analog input and the date and time on three rows. It must cost far less than a scan and leave the window alone
// while nothing changed. The time of day stands still, so that a minute turning during the loop is not counted.
#include <benchmark/benchmark.h>

#include "core/compiled_network.h"
#include "core/run_state.h"
#include "messages/device_screen.h"
#include "messages/message_scroll.h"
#include "shell/run_flags.h"
#include "support/test_clock.h"

namespace {

void PrepareBusyMessage() {
    ResetLadderProgram();
    ResetCoilMaps();
    gintCoilState.fill(0);
    for (int m = 0; m < kMessageCount; ++m) {
        (*CoilMapOf(ElementKind::X, CoilFunction::Direct))[m] = static_cast<Entry>(m);
        gintCoilState[m] = m % 2;
    }
    auto& text = gbytSoftMessageText[15];
    text.fill(kBlank);
    const Byte row0[] = {96, 2, 1, 1, 32, 32, 96, 1, 2, 1, 32};
    const Byte row1[] = {96, 4, 1, 32, 32, 96, 7, 32, 1, 32};
    const Byte row2[] = {'D', 'A', 'T', 'E', 96, 7, 32, 0, 32, 32, 32, 32};
    std::ranges::copy(row0, text.begin());
    std::ranges::copy(row1, text.begin() + 12);
    std::ranges::copy(row2, text.begin() + 24);
    gbytCounterParams[0][CounterField::Flags] = BlockFlag::Used;
    gbytTimerParams[1][TimerField::Flags] = BlockFlag::Used;
    gbytTimerParams[1][TimerField::TimeBases] = 1;
    gsngTimerElapsed[1] = 75.3;
    gsngCounterValue[0] = 1234;
    gintAnalogInputs[0] = 512;
}

void DeviceScreenRefresh(benchmark::State& state) {
    TestClock clock;
    PrepareBusyMessage();
    gblnSimRunning = true;
    DeviceScreen screen;
    screen.Refresh(true);
    screen.TakeChanged();
    std::int64_t repaints = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen.Refresh(true));
        repaints += screen.TakeChanged();
    }
    state.counters["repaints"] = static_cast<double>(repaints);
    MessageScrollTimer().Stop();
    gblnSimRunning = false;
}
BENCHMARK(DeviceScreenRefresh);

void DeviceScreenRefreshWithChangingCount(benchmark::State& state) {
    TestClock clock;
    PrepareBusyMessage();
    gblnSimRunning = true;
    DeviceScreen screen;
    std::int64_t repaints = 0;
    for (auto _ : state) {
        gsngCounterValue[0] = (gsngCounterValue[0] + 1) % 100000;
        benchmark::DoNotOptimize(screen.Refresh(true));
        repaints += screen.TakeChanged();
    }
    state.counters["repaints"] = benchmark::Counter(static_cast<double>(repaints), benchmark::Counter::kAvgIterations);
    MessageScrollTimer().Stop();
    gblnSimRunning = false;
}
BENCHMARK(DeviceScreenRefreshWithChangingCount);

void DefaultScreenRefresh(benchmark::State& state) {
    ResetLadderProgram();
    ResetCoilMaps();
    gintCoilState.fill(0);
    DeviceScreen screen;
    for (auto _ : state) benchmark::DoNotOptimize(screen.Refresh(true));
}
BENCHMARK(DefaultScreenRefresh);

}  // namespace
