#include "devsim/simulator_command.h"

#include <QPointer>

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
    // A tool window is not always given the keyboard when it appears, so it asks for it once it is on the screen:
    // the PC keys must reach the device at once.
    QMetaObject::invokeMethod(
        window,
        [window] {
            window->raise();
            window->activateWindow();
        },
        Qt::QueuedConnection);
    return window;
}

DeviceSimulatorWindow* OpenSimulatorWindow() {
    return gSimulator;
}

void CloseDeviceSimulator() {
    if (gSimulator) gSimulator->close();
}
