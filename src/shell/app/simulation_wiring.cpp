// The simulation's commands and windows.
#include "shell/app/main_window.h"
#include "shell/app/wiring.h"
#include "simulation/ui/simulation_windows.h"

void ConnectSimulation(MainWindow& window) {
    ConnectSimulationWindows(window);
}
