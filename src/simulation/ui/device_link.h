// The device link's services in the form a run with the device takes them.
#pragma once

#include "simulation/device_simulation.h"

const RemoteIo& DeviceLinkIo();

// Ctrl+F5's gates before the run, in this order: the question whether the device may leave Run mode, the port, a
// device of the program's model whose product code begins with "05" (another family gets a message with a Help
// button), and the probe with Try Again. True when the run may start.
bool ReachDeviceForSimulation();
