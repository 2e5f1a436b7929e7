/*
 * Builds the main window's QActions from one table and keeps them where free functions can find
 * them. The Commands constructor walks the table first, then groups the three edit styles and adds
 * the hidden items that close the Edit menu. ActionOf and CellItemAction read containers shared by
 * the whole file, so their callers need no pointer to the Commands object. That object is the
 * parent of the actions, and its destructor empties the containers; since these are shared, two
 * instances must not live at the same time.
 */
#include "shell/ui/commands.h"

#include <QActionGroup>

#include <array>
#include <map>
#include <optional>

#include "shell/ui/artwork.h"
#include "shell/ui/controls.h"
#include "shell/ui/windows.h"

namespace {

// None gives an action that cannot be checked. The other two make it checkable and set the state
// it starts in.
enum class Mark { None, Unchecked, Checked };

// Rows are filled by position while the leading fields suffice, and by field name where one in
// between is skipped. Both forms depend on the order of declaration: a field inserted in the
// middle shifts the positional rows, and C++ wants the named ones in this same order.
struct CommandRow {
    Command command;
    const char* name;
    Text caption;
    const char* shortcut = "";
    // Null leaves the action without an icon.
    const char* icon = nullptr;
    std::optional<Text> toolTip;
    HelpTopic help = HelpTopic::None;
    Mark mark = Mark::None;
    bool enabled = true;
};

// clang-format off
const CommandRow kCommandRows[]{
    {Command::FileNew, "mnuFileNew", Text::MenuNew, "Ctrl+N", "new", Text::TipNew},
    {Command::FileOpen, "mnuFileOpen", Text::MenuOpen, "Ctrl+O", "open", Text::TipOpen},
    {Command::FileSave, "mnuFileSave", Text::MenuSave, "Ctrl+S", "save", Text::TipSave},
    {Command::FileSaveAs, "mnuFileSaveAs", Text::MenuSaveAs},
    {.command = Command::EditPrintFooter, .name = "mnuEditPrintFooter", .caption = Text::MenuEditPrintFooter,
     .mark = Mark::Unchecked},
    {Command::Print, "mnuPrint", Text::MenuPrint, "", "print", Text::MenuPrint},
    {.command = Command::PrintShort, .name = "mnuFilePrintShort", .caption = Text::MenuPrintInShort,
     .help = HelpTopic::Printing},
    {.command = Command::PrintDetail, .name = "mnuFilePrintDetail", .caption = Text::MenuPrintInDetail,
     .help = HelpTopic::Printing},
    {Command::PrintParameters, "mnuPrintParameters", Text::MenuPrintParameters},
    {Command::PrintComments, "mnuPrintComments", Text::MenuPrintComments},
    {Command::FileSend, "mnuFileSend", Text::MenuSend},
    {Command::UpdateFirmware, "mnuFileUpdateFirware", Text::MenuUpdateFirmware},
    {Command::FileExit, "mnuFileExit", Text::MenuExit, "Ctrl+Q"},

    {Command::Cut, "mnuEditCut", Text::MenuCut, "Ctrl+X", "cut", Text::TipCut},
    {Command::Copy, "mnuEditCopy", Text::MenuCopy, "Ctrl+C", "copy", Text::TipCopy},
    {Command::Paste, "mnuEditPaste", Text::MenuPaste, "Ctrl+V", "paste", Text::TipPaste},
    {Command::Undo, "mnuEditUndo", Text::MenuUndo, "Ctrl+Z", "undo", Text::TipUndo},
    {Command::Redo, "mnuEditRedo", Text::MenuRedo, "Ctrl+Y", "redo", Text::TipRedo},
    {Command::Find, "mnuEditFind", Text::MenuFind, "Ctrl+F", "find", Text::TipFind},

    {.command = Command::ViewErrors, .name = "mnuViewErrors", .caption = Text::MenuProgramErrors,
     .mark = Mark::Checked},
    {.command = Command::ViewToolbox, .name = "mnuViewFuncSelector", .caption = Text::MenuFunctionToolbox,
     .mark = Mark::Checked},
    {.command = Command::ViewDeviceScreen, .name = "mnuViewTextDisplay", .caption = Text::DeviceScreen,
     .mark = Mark::Unchecked, .enabled = false},
    {.command = Command::LetterStyle, .name = "mnuViewEditModeMode(0)", .caption = Text::MenuLetterStyle,
     .mark = Mark::Checked},
    {.command = Command::PlcStyle, .name = "mnuViewEditModeMode(1)", .caption = Text::MenuPlcStyle,
     .mark = Mark::Unchecked},
    {.command = Command::ElectricalStyle, .name = "mnuViewEditModeMode(2)", .caption = Text::MenuElectricalStyle,
     .mark = Mark::Unchecked},
    {.command = Command::ViewParameters, .name = "mnuViewParameters", .caption = Text::MenuParameters,
     .icon = "parameters", .toolTip = Text::TipShowParameters, .mark = Mark::Unchecked},
    {Command::ViewComments, "mnuViewComments", Text::MenuComments},
    {.command = Command::ViewToolbar, .name = "mnuViewToolbar", .caption = Text::MenuToolbar, .mark = Mark::Checked},

    {.command = Command::ConfigModel, .name = "mnuConfigModel", .caption = Text::MenuPlcModel,
     .help = HelpTopic::Configuration},
    {Command::DeviceUtilities, "mnuConfigDeviceUtilities", Text::MenuDeviceUtilities},

    {Command::SimulateWithDevice, "mnuSimulateWithPLC", Text::MenuWithDevice, "Ctrl+F5", "simulate-device",
     Text::TipSimulationOnDevice, HelpTopic::SimulationWithDevice},
    {Command::SimulateWithPc, "mnuSimulateWithPC", Text::MenuWithPc, "F5", "simulate-pc", Text::TipSimulationOnPc,
     HelpTopic::SimulationWithPc},
    {.command = Command::SimulationEnd, .name = "mnuSimulationEnd", .caption = Text::MenuStop, .shortcut = "Shift+F5",
     .icon = "simulate-stop", .toolTip = Text::TipStopSimulation, .enabled = false},

    {Command::TransferProgram, "mnuTransferProg", Text::MenuTransferProgram, "", "transfer", Text::TipProgramTransfer,
     HelpTopic::Transfer},
    {Command::TransferClock, "mnuTransferDeviceClock", Text::MenuDeviceClock, "", "transfer-clock",
     Text::TipDeviceClockTransfer},

    {Command::CommPort, "mnuOptionCommPort", Text::MenuCommPort},
    {Command::InstallUsbDrivers, "mnuOptionUSBDrv", Text::MenuInstallUsbCableDrivers},
    {Command::DeviceSimulator, "mnuOptionDevSim", Text::MenuDeviceSimulator},

    {Command::HelpContents, "mnuHelpContents", Text::MenuContents, "", "help", Text::MenuHelp},
    {Command::HelpAbout, "mnuHelpAbout", Text::MenuAbout},
};
// clang-format on

std::map<Command, QAction*> actions;
// Null until the constructor fills it and again after the destructor, so CellItemAction can return
// null for a valid index too.
std::array<QAction*, kCellItemCount> cellItems{};

// The owner becomes the action's parent and deletes it. Caption and tool tip go through the
// functions of controls.h, which store the text's id on the action, so ApplyLanguage can renew
// both later.
QAction* MakeAction(const CommandRow& row, QObject* owner) {
    auto* action = Named<QAction>(row.name, owner);
    SetCaption(action, row.caption);
    // A row without a tip still gets one, because QAction then falls back on its own text.
    if (row.toolTip) SetToolTip(action, *row.toolTip);
    if (row.icon) action->setIcon(LoadIcon(row.icon));
    SetHelpTopic(action, row.help);
    action->setShortcut(QKeySequence(row.shortcut));
    // Checkable is set before checked, since only a checkable action can be in the checked state.
    action->setCheckable(row.mark != Mark::None);
    action->setChecked(row.mark == Mark::Checked);
    action->setEnabled(row.enabled);
    return action;
}

// For actions that have no row in the table: they get a name but no caption, and start invisible.
QAction* MakeHiddenAction(const QString& name, QObject* owner) {
    auto* action = Named<QAction>(name, owner);
    action->setVisible(false);
    return action;
}

}  // namespace

// The table is walked before anything else because the style group below fetches its actions
// through ActionOf, which would still return null for them.
Commands::Commands(QObject* parent) : QObject(parent) {
    for (const CommandRow& row : kCommandRows) actions[row.command] = MakeAction(row, this);

    // An action group is exclusive by default, so checking one style unchecks the other two. The
    // table starts LetterStyle checked and the others unchecked, which gives the group exactly one
    // checked action from the start.
    auto* styles = new QActionGroup(this);
    for (const Command style : {Command::LetterStyle, Command::PlcStyle, Command::ElectricalStyle}) {
        styles->addAction(ActionOf(style));
    }

    // The separator has no row in the table but is kept in the same map, so ActionOf finds it like
    // any other command.
    actions[Command::CellItemSeparator] = MakeHiddenAction("mnuEditBar3", this);
    ActionOf(Command::CellItemSeparator)->setSeparator(true);
    // The names run from mnuEditProperties(0) to mnuEditProperties(9).
    for (int i = 0; i < kCellItemCount; ++i) cellItems[i] = MakeHiddenAction(Indexed("mnuEditProperties", i), this);
}

// This body runs before the QObject base class deletes the child actions, so a lookup made while
// they are being destroyed gets null and not a dangling pointer.
Commands::~Commands() {
    actions.clear();
    cellItems.fill(nullptr);
}

// Uses find because operator[] would insert a null entry for a command that is not there.
QAction* ActionOf(Command command) {
    const auto found = actions.find(command);
    return found == actions.end() ? nullptr : found->second;
}

// The index must be 0 to 9; at() throws std::out_of_range for others, a negative one included, as
// it turns into a huge unsigned number.
QAction* CellItemAction(int index) {
    return cellItems.at(index);
}
