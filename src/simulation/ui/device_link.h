// The device link's services in the form a run with the device takes them.
#pragma once

#include "simulation/device_simulation.h"

const RemoteIo& DeviceLinkIo();

// Ctrl+F5's gates before the run: the port, the question whether the device may leave Run mode, the probe, and a
// device of the right model whose product code begins with "05". True when the run may start.
bool ReachDeviceForSimulation();
