// The simulation's place among the windows: F5 runs the program on the PC, Shift+F5 stops any run, the
// simulated-I/O window lives from the start of a run to its end and shows the values after each scan, and closing
// the program ends a run first.
#pragma once

class QMainWindow;

void ConnectSimulationWindows(QMainWindow& owner);

// The simulated-I/O window of the running simulation; null while none runs.
class SimulatedIoWindow;
SimulatedIoWindow* RunningIoWindow();
