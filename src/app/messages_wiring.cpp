// The soft text messages in the running program: the properties of an X element open its editor, the device screen
// lives from the start of a simulation to its end and is refreshed after every scan, View > Device Screen hides and
// shows it, and in a simulation with the device the device's keys reach its key panel.
#include <QPointer>

#include "app/main_window.h"
#include "app/wiring.h"
#include "comm/comm_events.h"
#include "core/element_kinds.h"
#include "core/run_state.h"
#include "editor/editor_view.h"
#include "messages/ui/run_text_window.h"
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

    QObject::connect(&TheEditorEvents(), &EditorEvents::BlockPropertiesRequested, &window,
                     [](int elementCode, int block) {
                         if (KindOfCode(static_cast<Cell>(elementCode)) == ElementKind::X) {
                             ShowSoftTextMessageWindow(block, CurrentDeviceScreen());
                         }
                     });
    QObject::connect(&TheCommEvents(), &CommEvents::DeviceInputsRead, &window, [](std::uint8_t keys) {
        if (RunTextWindow* screen = CurrentDeviceScreen()) screen->ApplyDeviceKeys(keys);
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
