// While the device simulator is open the main window's menus and toolbar, the ladder area and the toolbox rest, so no
// simulation, transfer or edit can start and the simulator cannot be opened twice.
#pragma once

void EnableEditingUI(bool enabled);
