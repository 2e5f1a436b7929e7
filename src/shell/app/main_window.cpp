/*
 * Builds the main window in the order its parts need: name, title and place, then the commands,
 * then the wiring onto them.
 */
#include "shell/app/main_window.h"

#include "platform/user.h"
#include "shell/app/wiring.h"
#include "shell/ui/commands.h"
#include "shell/window_place.h"

MainWindow::MainWindow() {
    setObjectName("frmMain");
    setWindowTitle(kApplicationName);
    setGeometry(LoadMainWindowPlace());
    new Commands(this);
    ConnectBlocks(*this);
    ConnectComm(*this);
    ConnectSimulation(*this);
    ConnectEditor(*this);
    ConnectPrinting(*this);
}
