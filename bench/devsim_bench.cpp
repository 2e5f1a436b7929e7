// The cost of the device simulator's 50 ms step: one step of the real library with the display captured and the
// outputs read, and the repaint of the base unit's picture when its display changed.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QTemporaryDir>

#include "core/ladder_program.h"
#include "cpu_time.h"
#include "devsim/device_panel.h"
#include "devsim/device_simulator_window.h"
#include "devsim/display_capture.h"
#include "devsim/hand_over.h"
#include "devsim/unit_picture.h"
#include "platform/clock.h"
#include "support/ladder_builder.h"
#include "support/recording_user.h"
#include "support/temp_home.h"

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

void DeviceStep(benchmark::State& state) {
    PoweredDevice device;
    LibraryLink link(device.library);
    DevicePanel panel(link, kDcModel, {1, 1, 1});
    for (auto _ : state) {
        device.library.RunInfiniteLoopFunction(device.display.Surface());
        benchmark::DoNotOptimize(device.display.TakeChanged());
        benchmark::DoNotOptimize(panel.ShowOutputStates());
    }
}
BENCHMARK(DeviceStep);

void PaintBaseUnit(benchmark::State& state) {
    PoweredDevice device;
    for (int step = 0; step < 24; ++step) device.library.RunInfiniteLoopFunction(device.display.Surface());
    UnitPicture picture(Unit::Base, true, 1.25, nullptr);
    picture.ShowDisplay(&device.display);
    QImage canvas(picture.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) picture.render(&canvas);
}
BENCHMARK(PaintBaseUnit)->Unit(benchmark::kMicrosecond);

// A device key on the PC keyboard, held for two of the device's steps.
void Tap(QWidget* keys, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(keys, &press);
    Wait(120ms);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(keys, &release);
    Wait(120ms);
}

// The real window with the DC model and three modules, put in RUN by its keys, on the system clock for three seconds.
void DeviceSimulatorRunning(benchmark::State& state) {
    TempHome home;
    RecordingUser user;
    DeviceSimulatorWindow::SetHandOverPause(0ms);
    Load({Rung("I1").Coil("Q1"), Rung("Q1").And("/I2").Coil("M1"), Rung("J2").Coil("U3")});
    gintExtModules = {1, 1, 1};
    for (auto _ : state) {
        auto* window = new DeviceSimulatorWindow();
        if (!window->Open()) {
            state.SkipWithError("the device simulator did not open");
            break;
        }
        window->show();
        Wait(300ms);
        QWidget* keys = window->findChild<QWidget*>("picCorvo");
        Tap(keys, Qt::Key_Down);
        Tap(keys, Qt::Key_Return);  // RUN
        Tap(keys, Qt::Key_Return);  // CONTINUE
        const Duration started = MonotonicTime();
        const double cpuBefore = CpuSeconds();
        Wait(3s);
        state.counters["core_percent"] = 100 * (CpuSeconds() - cpuBefore) / InSeconds(MonotonicTime() - started);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    DeviceSimulatorWindow::SetHandOverPause(1000ms);
}
BENCHMARK(DeviceSimulatorRunning)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
