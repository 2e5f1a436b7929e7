// The simulation's commands and windows: F5 runs the program on the PC, Shift+F5 stops any run, and the simulated-I/O
// window lives from the start of a run to its end.
#include <QApplication>
#include <QPointer>

#include "core/run_state.h"
#include "shell/app/main_window.h"
#include "shell/app/wiring.h"
#include "shell/run_flags.h"
#include "shell/ui/commands.h"
#include "simulation/simulation_control.h"
#include "simulation/ui/simulated_io_window.h"

namespace {

void EnableRunCommands(bool running) {
    ActionOf(Command::SimulateWithPc)->setEnabled(!running);
    ActionOf(Command::SimulateWithDevice)->setEnabled(!running);
    ActionOf(Command::SimulationEnd)->setEnabled(running);
}

}  // namespace

void ConnectSimulation(MainWindow& window) {
    // The shortcuts work while the main window is active, whichever menu shows the commands.
    for (const Command command : {Command::SimulateWithPc, Command::SimulationEnd}) window.addAction(ActionOf(command));

    QObject::connect(ActionOf(Command::SimulateWithPc), &QAction::triggered, &window, [] {
        EnableRunCommands(true);
        SimulateWithPC();
        EnableRunCommands(false);
    });
    QObject::connect(ActionOf(Command::SimulationEnd), &QAction::triggered, &window, [] { RequestSimulationStop(); });
    // The loop that runs the simulation stands below the event loop: it must end before the program can.
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, &window, [] { RequestSimulationStop(); });

    auto ioWindow = std::make_shared<QPointer<SimulatedIoWindow>>();
    SimulationEvents& events = TheSimulationEvents();
    QObject::connect(&events, &SimulationEvents::SimulationStarted, &window, [&window, ioWindow] {
        delete ioWindow->data();
        *ioWindow = new SimulatedIoWindow(&window);
        (*ioWindow)->show();
    });
    QObject::connect(&events, &SimulationEvents::ScanCompleted, &window, [ioWindow] {
        if (*ioWindow) (*ioWindow)->ShowState();
    });
    QObject::connect(&events, &SimulationEvents::SimulationEnded, &window, [ioWindow] {
        delete ioWindow->data();
        *ioWindow = nullptr;
    });
}
