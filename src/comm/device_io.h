// The device as the inputs and outputs of a simulation: its inputs and keys into the state image once a pass, its
// analog values onto the simulated-I/O window's bars, and the state image's outputs back to the device.
#pragma once

// Reopens the port first. The keys go out with CommEvents::DeviceInputsRead.
bool ReadDeviceInputs();
// Caller's port.
bool ReadAnalogInputs();
// Caller's port. Outputs of extension modules that the program does not use stay off.
bool WriteDeviceOutputs();
// Opens and closes: the device hands its inputs and outputs over to the PC.
bool EnterDeviceSimMode();
