// The File commands, the save and the new program of Device > PC, and what the main window shows after one of them
// replaced or renamed the program.
#include <QApplication>
#include <QDockWidget>

#include "app/main_window.h"
#include "app/wiring.h"
#include "comm/comm_dialogs.h"
#include "core/file_commands.h"
#include "shell/ui/commands.h"

void ConnectFileCommands(MainWindow& window) {
    const auto on = [&window](Command command, auto operation) {
        QObject::connect(ActionOf(command), &QAction::triggered, &window, operation);
    };
    on(Command::FileNew, [] { NewProgramCommand(); });
    on(Command::FileOpen, [] { OpenLadderFile(); });
    on(Command::FileSave, [] { SaveProgramFile(false); });
    on(Command::FileSaveAs, [] { SaveProgramFile(true); });
    on(Command::FileSend, [] { SendLadderByMail(); });
    on(Command::FileExit, [&window] { window.close(); });

    // Device > PC saves and replaces the program through the same commands; a failed save stops it.
    TheCommDialogs().saveProgram = [] { return SaveProgramFile(false) == SaveResult::Saved; };
    TheCommDialogs().newProgram = [] { NewLadderProgram(); };

    QObject::connect(&TheFileEvents(), &FileEvents::IdentityChanged, &window,
                     [&window] { window.setWindowTitle(MainWindowCaption()); });
    // A new or opened program is shown with the error list and the toolbox, whatever was hidden before.
    QObject::connect(&TheFileEvents(), &FileEvents::ProgramReplaced, &window, [] {
        ActionOf(Command::ViewErrors)->setChecked(true);
        ActionOf(Command::ViewToolbox)->setChecked(true);
    });
}
