#include "simulation/ui/simulation_windows.h"

#include <QEvent>
#include <QMainWindow>
#include <QPointer>

#include "core/run_state.h"
#include "editor/ui/editor_window.h"
#include "shell/run_flags.h"
#include "shell/ui/commands.h"
#include "simulation/simulation_control.h"
#include "simulation/ui/live_ladder.h"
#include "simulation/ui/simulated_io_window.h"

namespace {

QPointer<SimulatedIoWindow> ioWindow;
LiveLadder liveLadder;

void EnableRunCommands(bool running) {
    ActionOf(Command::SimulateWithPc)->setEnabled(!running);
    ActionOf(Command::SimulateWithDevice)->setEnabled(!running);
    ActionOf(Command::SimulationEnd)->setEnabled(running);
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
    owner.addAction(ActionOf(Command::SimulationEnd));

    QObject::connect(ActionOf(Command::SimulateWithPc), &QAction::triggered, &owner, [] {
        EnableRunCommands(true);
        SimulateWithPC();
        EnableRunCommands(false);
    });
    QObject::connect(ActionOf(Command::SimulationEnd), &QAction::triggered, &owner, [] { RequestSimulationStop(); });
    owner.installEventFilter(new StopWhenClosed(&owner));
    QObject::connect(&owner, &QObject::destroyed, [] { RequestSimulationStop(); });

    SimulationEvents& events = TheSimulationEvents();
    QObject::connect(&events, &SimulationEvents::SimulationStarted, &owner, [&owner] {
        CloseIoWindow();
        ioWindow = new SimulatedIoWindow(&owner);
        ioWindow->show();
        EditorWindow* editor = TheEditorWindow();
        liveLadder.Begin(editor ? editor->Grid() : nullptr);
    });
    QObject::connect(&events, &SimulationEvents::ScanCompleted, &owner, [] {
        if (ioWindow) ioWindow->ShowState();
        liveLadder.ShowLiveStates();
    });
    QObject::connect(&events, &SimulationEvents::SimulationEnded, &owner, [] {
        CloseIoWindow();
        liveLadder.End();
    });
}
