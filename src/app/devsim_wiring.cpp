// Options > Device Simulator opens the emulated relay beside the main window. Closing the main window closes the
// simulator first, so whatever was edited on the device is in the program before the save question is asked.
#include "app/main_window.h"
#include "app/wiring.h"
#include "devsim/simulator_command.h"
#include "shell/ui/commands.h"

namespace {

class CloseSimulatorFirst : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) CloseDeviceSimulator();
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void ConnectDevsim(MainWindow& window) {
    QObject::connect(ActionOf(Command::DeviceSimulator), &QAction::triggered, &window, [] { OpenDeviceSimulator(); });
    window.installEventFilter(new CloseSimulatorFirst(&window));
}
