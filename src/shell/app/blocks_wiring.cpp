// The block dialogs and the Parameters window in the running program: the View command, the refresh after every
// scan and the close at the end of a simulation.
#include <QAction>

#include "blocks/ui/block_dialogs.h"
#include "blocks/ui/parameters_window.h"
#include "core/run_state.h"
#include "shell/app/main_window.h"
#include "shell/app/wiring.h"
#include "shell/run_flags.h"
#include "shell/ui/commands.h"

void ConnectBlocks(MainWindow& window) {
    QObject::connect(ActionOf(Command::ViewParameters), &QAction::triggered, &window, [] { ToggleParametersWindow(); });
    QObject::connect(&TheSimulationEvents(), &SimulationEvents::ScanCompleted, &window, [] {
        if (!RefreshOpenParamDialogs()) RequestSimulationStop();
    });
    QObject::connect(&TheSimulationEvents(), &SimulationEvents::SimulationEnded, &window, [] { CloseBlockWindows(); });
}
