#include "devsim/simulator_command.h"

#include <QPointer>
#include <QTimer>

#include "core/compiler.h"
#include "devsim/device_simulator_window.h"

namespace {

QPointer<DeviceSimulatorWindow> gSimulator;

}  // namespace

DeviceSimulatorWindow* OpenDeviceSimulator(DevemuLibrary& library) {
    if (gSimulator) return nullptr;
    if (FindNumBlocksUsed() && HasProgramErrors()) return nullptr;
    auto* window = new DeviceSimulatorWindow(library);
    if (!window->Open()) {
        window->close();
        return nullptr;
    }
    gSimulator = window;
    window->showMaximized();
    // A tool window is not always given the keyboard when it appears; the PC keys must reach the device at once.
    QTimer::singleShot(0, window, [window] {
        window->raise();
        window->activateWindow();
    });
    return window;
}

DeviceSimulatorWindow* OpenSimulatorWindow() {
    return gSimulator;
}

void CloseDeviceSimulator() {
    if (gSimulator) gSimulator->close();
}
