// The cost of the device simulator's 50 ms step: one step of the real library with the display captured and the
// outputs read, and the repaint of the base unit's picture when its display changed.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "core/ladder_program.h"
#include "devsim/device_panel.h"
#include "devsim/display_capture.h"
#include "devsim/hand_over.h"
#include "devsim/unit_picture.h"

namespace {

// A powered device of the open program, in a folder of its own.
struct PoweredDevice {
    PoweredDevice() {
        qputenv("ZORSOFT_HOME", folder.path().toLocal8Bit());
        handOver.Open();
        library.Bind();
        library.InitialiseDLL(handOver.ImagePath());
    }
    ~PoweredDevice() {
        library.EndDLLTimer();
        qunsetenv("ZORSOFT_HOME");
    }

    QTemporaryDir folder;
    HandOver handOver;
    DevemuLibrary library;
    DisplayCapture display;
};

void BM_DeviceStep(benchmark::State& state) {
    PoweredDevice device;
    LibraryLink link(device.library);
    DevicePanel panel(link, kDcModel, {1, 1, 1});
    for (auto _ : state) {
        device.library.RunInfiniteLoopFunction(device.display.Surface());
        benchmark::DoNotOptimize(device.display.TakeChanged());
        benchmark::DoNotOptimize(panel.ShowOutputStates());
    }
}
BENCHMARK(BM_DeviceStep);

void BM_PaintBaseUnit(benchmark::State& state) {
    PoweredDevice device;
    for (int step = 0; step < 24; ++step) device.library.RunInfiniteLoopFunction(device.display.Surface());
    UnitPicture picture(Unit::Base, true, 1.25, nullptr);
    picture.ShowDisplay(&device.display);
    QImage canvas(picture.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) picture.render(&canvas);
}
BENCHMARK(BM_PaintBaseUnit)->Unit(benchmark::kMicrosecond);

}  // namespace
