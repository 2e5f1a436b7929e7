/*
 * Sets captions, tool tips, visibility and enabled state on shared QAction objects, so a menu that
 * holds them changes at once. The two Prepare functions rewrite the same item actions for a cell
 * or for a line and record in lineCaptions which of them ran last. The clipboard and undo setters
 * read gblnSimRunning when called, so they must be called again after a simulation starts or ends.
 */
#include "editor/ui/command_state.h"

#include <QMainWindow>
#include <QMenu>

#include "editor/cell_menu.h"
#include "editor/editor_view.h"
#include "editor/undo_store.h"
#include "shell/run_flags.h"
#include "shell/texts.h"
#include "shell/ui/commands.h"
#include "shell/ui/windows.h"

namespace {

constexpr std::array kClipboardCommands{Command::Cut, Command::Copy, Command::Paste};

void ShowClipboardCaptions(const ClipboardCaptions& captions) {
    ActionOf(Command::Cut)->setText(captions.cut);
    ActionOf(Command::Copy)->setText(captions.copy);
    ActionOf(Command::Paste)->setText(captions.paste);
    // An explicit tool tip does not follow the caption, so it is copied again after each change of
    // text.
    for (const Command command : kClipboardCommands) ActionOf(command)->setToolTip(ActionOf(command)->text());
    ActionOf(Command::Find)->setToolTip(ActionOf(Command::Find)->text());
}

bool lineCaptions = false;

}  // namespace

void PrepareCellContextMenu() {
    ActionOf(Command::CellItemSeparator)->setVisible(true);
    lineCaptions = false;
    ShowClipboardCaptions(CellClipboardCaptions());
    SetClipboardCommands(true);
    const CellMenu menu = BuildCellMenu();
    for (int i = 0; i < kCellMenuItems; ++i) {
        QAction* item = CellItemAction(i);
        // The actions are reused, so the flag is set either way: an item that was a separator for
        // the last cell must turn back into a normal one.
        item->setSeparator(menu[i].caption == "-");
        item->setText(menu[i].caption == "-" ? QString() : menu[i].caption);
        item->setEnabled(menu[i].enabled);
        item->setVisible(menu[i].visible);
    }
}

void PrepareLineContextMenu() {
    for (int i = 0; i < kCellMenuItems; ++i) CellItemAction(i)->setVisible(false);
    const auto items = LineItemCaptions();
    for (int i = 0; i < 2; ++i) {
        // Only items 6 and 7 come back after the loop above hid them all; either may have been
        // left as a separator by the cell menu.
        QAction* item = CellItemAction(6 + i);
        item->setSeparator(false);
        item->setText(items[i]);
        item->setEnabled(!gblnSimRunning);
        item->setVisible(true);
    }
    lineCaptions = true;
    ShowClipboardCaptions(LineClipboardCaptions());
    SetClipboardCommands(true);
}

bool ClipboardActsOnLine() {
    return lineCaptions;
}

void SetClipboardCommands(bool enabled) {
    // A request to enable is overruled while a simulation runs.
    for (const Command command : kClipboardCommands) ActionOf(command)->setEnabled(enabled && !gblnSimRunning);
}

void DisableClipboardCommands() {
    SetClipboardCommands(false);
    ShowClipboardCaptions(CellClipboardCaptions());
    for (int i = 0; i < kCellMenuItems; ++i) CellItemAction(i)->setVisible(false);
}

void SetEditCommands(bool enabled) {
    for (const Command command :
         {Command::FileNew,         Command::FileOpen,       Command::FileSave,           Command::FileSaveAs,
          Command::Print,           Command::PrintShort,     Command::PrintDetail,        Command::PrintParameters,
          Command::PrintComments,   Command::FileSend,       Command::UpdateFirmware,     Command::EditPrintFooter,
          Command::ViewToolbox,     Command::ViewErrors,     Command::ViewToolbar,        Command::ConfigModel,
          Command::DeviceUtilities, Command::SimulateWithPc, Command::SimulateWithDevice, Command::TransferProgram,
          Command::TransferClock,   Command::CommPort,       Command::DeviceSimulator,    Command::InstallUsbDrivers}) {
        ActionOf(command)->setEnabled(enabled);
    }
    SetClipboardCommands(enabled);
    // These two run opposite to the rest: SetEditCommands(false) enables them. Undo and Redo are
    // left to UpdateUndoRedoCommands.
    for (const Command command : {Command::ViewDeviceScreen, Command::SimulationEnd}) {
        ActionOf(command)->setEnabled(!enabled);
    }
}

void UpdateUndoRedoCommands(bool enabled) {
    const bool allowed = enabled && !gblnSimRunning;
    ActionOf(Command::Undo)->setEnabled(allowed && TheUndoStore().CanUndoMore());
    ActionOf(Command::Redo)->setEnabled(allowed && TheUndoStore().CanRedoMore());
}

QMenu* CellPopupMenu() {
    if (QMainWindow* main = FindMainWindow()) {
        if (auto* edit = main->findChild<QMenu*>("mnuEdit")) return edit;
    }
    // Built once, without a parent, and kept for later calls, so callers must not delete it. It
    // holds the shared actions themselves, so what the Prepare functions change shows here too.
    static QMenu* own = [] {
        auto* menu = new QMenu;
        menu->setObjectName("mnuEdit");
        for (const Command command : {Command::Cut, Command::Copy, Command::Paste, Command::Undo, Command::Redo,
                                      Command::Find, Command::CellItemSeparator}) {
            menu->addAction(ActionOf(command));
        }
        for (int i = 0; i < kCellMenuItems; ++i) menu->addAction(CellItemAction(i));
        return menu;
    }();
    return own;
}
