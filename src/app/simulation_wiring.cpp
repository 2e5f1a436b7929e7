// The simulation's commands and windows.
#include "app/main_window.h"
#include "app/wiring.h"
#include "simulation/ui/simulation_windows.h"

void ConnectSimulation(MainWindow& window) {
    ConnectSimulationWindows(window);
}
