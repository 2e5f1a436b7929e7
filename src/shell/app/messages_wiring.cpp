// The soft text messages in the running program: the device screen lives from the start of a simulation to its end
// and is refreshed after every scan, and View > Device Screen hides and shows it.
#include <QPointer>

#include "core/run_state.h"
#include "messages/ui/run_text_window.h"
#include "shell/app/main_window.h"
#include "shell/app/wiring.h"
#include "shell/run_flags.h"
#include "shell/ui/commands.h"

namespace {

void CheckViewItem(bool checked) {
    ActionOf(Command::ViewDeviceScreen)->setChecked(checked);
}

}  // namespace

void ConnectMessages(MainWindow& window) {
    QAction* view = ActionOf(Command::ViewDeviceScreen);
    view->setCheckable(true);
    QObject::connect(view, &QAction::triggered, &window, [](bool checked) {
        RunTextWindow* screen = CurrentDeviceScreen();
        if (!checked) {
            if (screen) screen->hide();
        } else if (gblnSimRunning && screen) {
            screen->show();
        } else {
            CheckViewItem(false);
        }
    });

    SimulationEvents& events = TheSimulationEvents();
    QObject::connect(&events, &SimulationEvents::SimulationStarted, &window, [&window] {
        delete CurrentDeviceScreen();
        auto* screen = new RunTextWindow(&window);
        screen->show();
        CheckViewItem(true);
    });
    QObject::connect(&events, &SimulationEvents::ScanCompleted, &window, [] {
        RunTextWindow* screen = CurrentDeviceScreen();
        if (screen && !screen->RefreshAfterScan(ActionOf(Command::ViewDeviceScreen)->isChecked())) {
            RequestSimulationStop();
        }
    });
    QObject::connect(&events, &SimulationEvents::SimulationEnded, &window, [] {
        delete CurrentDeviceScreen();
        CheckViewItem(false);
    });
}
