// The commands of the main window. Each is one QAction that its menu item and its toolbar button share. Windows enable,
// disable and check them; app/ connects each to its operation.
#pragma once

#include <QAction>

enum class Command {
    FileNew,
    FileOpen,
    FileSave,
    FileSaveAs,
    EditPrintFooter,
    Print,  // the submenu, and the toolbar button with its drop-down
    PrintShort,
    PrintDetail,
    PrintParameters,
    PrintComments,
    FileSend,
    UpdateFirmware,
    FileExit,
    Cut,
    Copy,
    Paste,
    Undo,
    Redo,
    Find,
    CellItemSeparator,
    ViewErrors,
    ViewToolbox,
    ViewDeviceScreen,
    LetterStyle,
    PlcStyle,
    ElectricalStyle,
    ViewParameters,
    ViewComments,
    ViewToolbar,
    ConfigModel,
    DeviceUtilities,
    SimulateWithDevice,
    SimulateWithPc,
    SimulationEnd,
    TransferProgram,
    TransferClock,
    CommPort,
    InstallUsbDrivers,
    DeviceSimulator,
    HelpContents,
    HelpAbout,
};

inline constexpr int kCellItemCount = 10;

// Makes the actions, which live as long as it does. The main window has the one instance.
class Commands : public QObject {
public:
    explicit Commands(QObject* parent = nullptr);
    ~Commands() override;
};

// The action of a command; nullptr while no command table exists (before the main window, or after it closed), so
// a window that outlives the table can still tidy up.
QAction* ActionOf(Command command);

// The last items of the Edit menu, `mnuEditProperties`, which the editor rewrites for the selected cell.
QAction* CellItemAction(int index);
