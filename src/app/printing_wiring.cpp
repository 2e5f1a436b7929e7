// The four printouts in the running program: File > Print and the toolbar's Print drop-down share the commands.
#include <QAction>

#include "app/main_window.h"
#include "app/wiring.h"
#include "printing/ui/printouts.h"
#include "shell/ui/commands.h"

void ConnectPrinting(MainWindow& window) {
    QObject::connect(ActionOf(Command::PrintShort), &QAction::triggered, &window, [] { PrintProgramShort(); });
    QObject::connect(ActionOf(Command::PrintDetail), &QAction::triggered, &window, [] { PrintProgramDetail(); });
    QObject::connect(ActionOf(Command::PrintParameters), &QAction::triggered, &window, [] { PrintParameters(); });
    QObject::connect(ActionOf(Command::PrintComments), &QAction::triggered, &window, [] { PrintAllComments(); });
}
