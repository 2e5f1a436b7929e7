// The device commands of the main window, and the device windows that the rules of comm open.
#include <QAction>

#include "app/main_window.h"
#include "app/wiring.h"
#include "blocks/ui/parameters_window.h"
#include "comm/comm_events.h"
#include "comm/device_clock.h"
#include "comm/ui/clock_dialog.h"
#include "comm/ui/comm_windows.h"
#include "comm/ui/device_utilities_dialog.h"
#include "comm/ui/port_settings_dialog.h"
#include "comm/ui/transfer_dialog.h"
#include "core/file_commands.h"
#include "core/program_events.h"
#include "editor/ui/command_state.h"
#include "shell/ui/commands.h"

void ConnectComm(MainWindow& window) {
    InstallCommDialogs();
    QObject::connect(ActionOf(Command::TransferProgram), &QAction::triggered, &window,
                     [&window] { TransferDialog(&window).exec(); });
    QObject::connect(ActionOf(Command::CommPort), &QAction::triggered, &window,
                     [&window] { PortSettingsDialog(&window).exec(); });
    QObject::connect(ActionOf(Command::DeviceUtilities), &QAction::triggered, &window,
                     [&window] { DeviceUtilitiesDialog(&window).exec(); });
    QObject::connect(ActionOf(Command::TransferClock), &QAction::triggered, &window,
                     [&window] { ClockDialog(&window).exec(); });
    // A program read from the device takes the editor's place as an opened one does: shown from line 1, checked,
    // with its first contact selected and empty undo rings.
    QObject::connect(&TheCommEvents(), &CommEvents::ProgramReadFromDevice, &window,
                     [] { emit TheFileEvents().ProgramReplaced(); });
    QObject::connect(&TheCommEvents(), &CommEvents::TransferDialogClosed, &window, [] {
        if (ParametersWindow* parameters = OpenParametersWindow()) parameters->FillGrids();
    });
    // A new program forgets the daylight-saving entries of the clock window.
    QObject::connect(&TheProgramEvents(), &ProgramEvents::ProgramCleared, &window, [] { ResetDstCache(); });
    // While the device changes mode, nothing is edited, and the simulation's Stop has nothing to stop.
    QObject::connect(&TheCommEvents(), &CommEvents::DeviceModeChanging, &window, [](bool busy) {
        SetEditCommands(!busy);
        UpdateUndoRedoCommands(!busy);
        if (busy) ActionOf(Command::SimulationEnd)->setEnabled(false);
    });
}
