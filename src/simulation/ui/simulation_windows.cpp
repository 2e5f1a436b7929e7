#include "simulation/ui/simulation_windows.h"

#include <QEvent>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>

#include "comm/comm_events.h"
#include "core/run_state.h"
#include "editor/editor_view.h"
#include "editor/ui/command_state.h"
#include "editor/ui/editor_window.h"
#include "editor/ui/toolbox_window.h"
#include "shell/run_flags.h"
#include "shell/ui/commands.h"
#include "simulation/device_simulation.h"
#include "simulation/scan_state.h"
#include "simulation/simulation_control.h"
#include "simulation/ui/device_link.h"
#include "simulation/ui/live_ladder.h"
#include "simulation/ui/simulated_io_window.h"

namespace {

QPointer<SimulatedIoWindow> ioWindow;
LiveLadder liveLadder;

// The commands rest while a run goes on, and Stop is offered.
template <typename Run>
void RunWithCommandsAtRest(Run run) {
    UpdateUndoRedoCommands(false);
    SetEditCommands(false);
    run();
    SetEditCommands(true);
    UpdateUndoRedoCommands(true);
}

// The window itself, or the frame that holds it inside the main window.
QWidget* FrameOf(QWidget* window) {
    if (!window) return nullptr;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget())) return frame;
    return window;
}

// The error list and the toolbox make room for the simulation's windows, and come back after it.
void ShowEditingWindows(QMainWindow& owner, bool show) {
    const std::pair<QWidget*, Command> windows[] = {
        {FrameOf(owner.findChild<QWidget*>("error_form")), Command::ViewErrors},
        {FrameOf(TheToolboxWindow()), Command::ViewToolbox},
    };
    for (const auto& [window, command] : windows) {
        if (!window) continue;
        window->setVisible(show);
        ActionOf(command)->setChecked(show);
    }
}

// The device's inputs and analog values appear on the switches and bars, coupled as the user's would be.
void ShowDeviceInputs() {
    for (int input = 0; input < kSimulatedInputCount; ++input) {
        gblnSimulatedInputs[input] = IsElementOn(kInputRowKinds[input / kInputsPerRow], input % kInputsPerRow);
    }
}

void ShowDeviceAnalogValues() {
    for (int analog = 0; analog < kAnalogInputCount; ++analog) SetAnalogValue(analog, gintAnalogInputs[analog]);
}

// The loop of a run stands below the event loop, so the program can only end after the run: once the main window
// has closed (it hides itself), or is gone, the run is told to stop.
class StopWhenClosed : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && !event->spontaneous()) RequestSimulationStop();
        return QObject::eventFilter(watched, event);
    }
};

// Where the main window is too narrow for both at its foot, the device screen stays in front of the I/O window:
// its display and keys are its own, while the lamps it covers are repeated on its display.
void KeepDeviceScreenInFront(QMainWindow& owner) {
    QWidget* screen = owner.findChild<QWidget*>("run_text_form");
    if (screen && screen->isVisible() && screen->frameGeometry().intersects(ioWindow->frameGeometry())) screen->raise();
}

void CloseIoWindow() {
    delete ioWindow.data();
    ioWindow = nullptr;
}

}  // namespace

SimulatedIoWindow* RunningIoWindow() {
    return ioWindow.data();
}

void ConnectSimulationWindows(QMainWindow& owner) {
    // The shortcuts work while the main window is active, whichever menu shows the commands.
    owner.addAction(ActionOf(Command::SimulateWithPc));
    owner.addAction(ActionOf(Command::SimulateWithDevice));
    owner.addAction(ActionOf(Command::SimulationEnd));

    QObject::connect(ActionOf(Command::SimulateWithPc), &QAction::triggered, &owner, [] {
        if (gblnSimRunning) return;
        SaveCellSelection();
        RunWithCommandsAtRest(SimulateWithPC);
        RestoreCellSelection();
    });
    QObject::connect(ActionOf(Command::SimulateWithDevice), &QAction::triggered, &owner, [] {
        if (gblnSimRunning || !ReachDeviceForSimulation()) return;
        RunWithCommandsAtRest([] { SimulateWithDevice(DeviceLinkIo()); });
    });
    QObject::connect(ActionOf(Command::SimulationEnd), &QAction::triggered, &owner, [] { RequestSimulationStop(); });
    owner.installEventFilter(new StopWhenClosed(&owner));
    QObject::connect(&owner, &QObject::destroyed, [] { RequestSimulationStop(); });

    SimulationEvents& events = TheSimulationEvents();
    QObject::connect(&TheCommEvents(), &CommEvents::DeviceInputsRead, &owner, [] {
        if (gblnSimWithDevice) ShowDeviceInputs();
    });
    QObject::connect(&TheCommEvents(), &CommEvents::DeviceAnalogsRead, &owner, [] {
        if (gblnSimWithDevice) ShowDeviceAnalogValues();
    });

    QObject::connect(&events, &SimulationEvents::SimulationStarted, &owner, [&owner] {
        SelectRung(-1);
        DeselectPresentCell();
        ShowEditingWindows(owner, false);
        CloseIoWindow();
        ioWindow = new SimulatedIoWindow(&owner);
        ioWindow->show();
        KeepDeviceScreenInFront(owner);
        EditorWindow* editor = TheEditorWindow();
        liveLadder.Begin(editor ? editor->Grid() : nullptr);
        PrepareCellContextMenu();
        if (editor) editor->setFocus();
    });
    QObject::connect(&events, &SimulationEvents::ScanCompleted, &owner, [] {
        if (ioWindow) ioWindow->ShowState();
        liveLadder.ShowLiveStates();
    });
    QObject::connect(&events, &SimulationEvents::SimulationEnded, &owner, [&owner] {
        CloseIoWindow();
        liveLadder.End();
        PrepareCellContextMenu();
        ShowEditingWindows(owner, true);
    });
}
