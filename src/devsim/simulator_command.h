// Options > Device Simulator: the gate before the window opens, and the one window while it is open.
#pragma once

#include "devsim/devemu_library.h"

class DeviceSimulatorWindow;

// An empty program opens the window without the check, any other only without checker errors. Gives the window
// shown, or null when it did not open (the user has been told why).
DeviceSimulatorWindow* OpenDeviceSimulator(DevemuLibrary& library = TheDevemuLibrary());

// The window while it is open.
DeviceSimulatorWindow* OpenSimulatorWindow();

// Runs the window's closing steps and closes it, when it is open; before the main window asks to save.
void CloseDeviceSimulator();
