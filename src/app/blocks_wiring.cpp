// The block dialogs and the Parameters window in the running program: the View command, the refresh after every
// scan, the close at the end of a simulation and the embedded items of a timer that lost its off time.
#include <QAction>

#include "app/main_window.h"
#include "app/wiring.h"
#include "blocks/block_events.h"
#include "blocks/ui/block_dialogs.h"
#include "blocks/ui/parameters_window.h"
#include "core/run_state.h"
#include "messages/message_cells.h"
#include "shell/run_flags.h"
#include "shell/ui/commands.h"

void ConnectBlocks(MainWindow& window) {
    QObject::connect(ActionOf(Command::ViewParameters), &QAction::triggered, &window, [] { ToggleParametersWindow(); });
    QObject::connect(&TheSimulationEvents(), &SimulationEvents::ScanCompleted, &window, [] {
        if (!RefreshOpenParamDialogs()) RequestSimulationStop();
    });
    QObject::connect(&TheSimulationEvents(), &SimulationEvents::SimulationEnded, &window, [] { CloseBlockWindows(); });
    QObject::connect(&TheBlockEvents(), &BlockEvents::TimerItemsObsolete, &window,
                     [](int timer) { RemoveEmbeddedData(ItemKind::Timer, timer); });
}
