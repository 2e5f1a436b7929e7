/*
 * Turns constant tables into the main window's menu bar and toolbar. Both take their entries from
 * ActionOf, so a menu item and a toolbar button of the same command are one QAction and share its
 * enabled and checked state. BuildMenus walks the menu table and Fill descends into nested menus;
 * BuildToolbar adds the button groups and then hangs a drop-down on Print, whose items forward to
 * the four print commands. The commands must exist before either function runs.
 */
#include "app/main_menus.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <variant>
#include <vector>

#include "shell/ui/commands.h"
#include "shell/ui/controls.h"
#include "shell/ui/windows.h"

namespace {

struct Separator {};
// Declared ahead because Entry holds a pointer to it; the pointer lets a menu contain menus
// although the type is still incomplete.
struct Submenu;
using Entry = std::variant<Command, Separator, const Submenu*>;

struct Submenu {
    const char* name;
    Text caption;
    std::vector<Entry> entries;
    // Read for the top-level menus only; Fill sets no topic on a nested menu.
    HelpTopic help = HelpTopic::None;
};

const Submenu kPrintMenu{"mnuPrint",
                         Text::MenuPrint,
                         {Command::PrintShort, Command::PrintDetail, Command::PrintParameters, Command::PrintComments}};
const Submenu kEditModeMenu{
    "mnuViewRefresh", Text::MenuEditMode, {Command::LetterStyle, Command::PlcStyle, Command::ElectricalStyle}};

const Submenu kMenuBar[]{
    {"mnuFile",
     Text::MenuFile,
     {Command::FileNew, Command::FileOpen, Separator{}, Command::FileSave, Command::FileSaveAs, Separator{},
      Command::EditPrintFooter, &kPrintMenu, Separator{}, Command::FileSend, Separator{}, Command::UpdateFirmware,
      Separator{}, Command::FileExit}},
    {"mnuEdit",
     Text::MenuEdit,
     {Command::Cut, Command::Copy, Command::Paste, Separator{}, Command::Undo, Command::Redo, Separator{},
      Command::Find, Command::CellItemSeparator}},
    {"mnuView",
     Text::MenuView,
     {Command::ViewErrors, Command::ViewToolbox, Separator{}, Command::ViewDeviceScreen, Separator{}, &kEditModeMenu,
      Separator{}, Command::ViewParameters, Command::ViewComments, Separator{}, Command::ViewToolbar}},
    {"mnuConfig", Text::MenuConfiguration, {Command::ConfigModel, Command::DeviceUtilities}, HelpTopic::Configuration},
    {"mnuSimulation",
     Text::MenuSimulation,
     {Command::SimulateWithDevice, Command::SimulateWithPc, Command::SimulationEnd}},
    {"mnuTransfer", Text::MenuTransfer, {Command::TransferProgram, Command::TransferClock}, HelpTopic::Transfer},
    {"mnuOptionS",
     Text::MenuOptions,
     {Command::CommPort, Command::InstallUsbDrivers, Separator{}, Command::DeviceSimulator}},
    {"mnuHelp", Text::MenuHelp, {Command::HelpContents, Separator{}, Command::HelpAbout}},
};

// Appends the entries in table order and calls itself for a nested menu. For mnuFile it adds
// FileNew, FileOpen and a separator, and on reaching &kPrintMenu creates that submenu with its
// four commands before going on.
void Fill(QMenu& menu, const Submenu& layout) {
    for (const Entry& entry : layout.entries) {
        if (const auto* command = std::get_if<Command>(&entry)) {
            menu.addAction(ActionOf(*command));
        } else if (std::holds_alternative<Separator>(entry)) {
            menu.addSeparator();
        } else {
            const Submenu& inner = *std::get<const Submenu*>(entry);
            // addMenu does not take ownership, so the submenu gets its parent here.
            auto* submenu = Named<QMenu>(inner.name, &menu);
            SetCaption(submenu, inner.caption);
            Fill(*submenu, inner);
            menu.addMenu(submenu);
        }
    }
}

// The drop-down of the toolbar's Print button has captions of its own.
struct PrintChoice {
    const char* name;
    Text caption;
    Command command;
};
constexpr PrintChoice kPrintChoices[]{
    {"Program In Short", Text::MenuPrintInShort, Command::PrintShort},
    {"Program In Detail", Text::MenuPrintInDetail, Command::PrintDetail},
    {"Parameters", Text::Parameters, Command::PrintParameters},
    {"Comments", Text::CounterColumnComments, Command::PrintComments},
};

// The Print button can be pressed while one of its printouts can run.
void EnablePrintButton() {
    bool any = false;
    // Reads the commands themselves, not the drop-down's items, so the result does not depend on
    // which enabledChanged slot runs first. If only PrintComments is enabled, any ends true; if
    // all four are disabled, Print is too.
    for (const PrintChoice& choice : kPrintChoices) any = any || ActionOf(choice.command)->isEnabled();
    ActionOf(Command::Print)->setEnabled(any);
}

QMenu* MakePrintDropDown(QWidget* owner) {
    auto* menu = Named<QMenu>("printDropDown", owner);
    for (const PrintChoice& choice : kPrintChoices) {
        QAction* item = menu->addAction(QString());
        item->setObjectName(choice.name);
        SetCaption(item, choice.caption);
        QAction* target = ActionOf(choice.command);
        QObject::connect(item, &QAction::triggered, target, &QAction::trigger);
        // The signal reports changes only, so the state that the command already has is copied
        // below.
        QObject::connect(target, &QAction::enabledChanged, item, &QAction::setEnabled);
        QObject::connect(target, &QAction::enabledChanged, menu, &EnablePrintButton);
        item->setEnabled(target->isEnabled());
    }
    EnablePrintButton();
    return menu;
}

using Group = std::vector<Command>;
// One separator goes between neighbouring groups and none before the first: nine groups give eight
// separators.
const Group kToolbarGroups[]{
    {Command::FileNew, Command::FileOpen, Command::FileSave},
    {Command::Print},
    {Command::Cut, Command::Copy, Command::Paste},
    {Command::Undo, Command::Redo},
    {Command::Find},
    {Command::SimulateWithPc, Command::SimulateWithDevice, Command::SimulationEnd},
    {Command::ViewParameters},
    {Command::TransferProgram, Command::TransferClock},
    {Command::HelpContents},
};

}  // namespace

void BuildMenus(QMainWindow& window) {
    for (const Submenu& layout : kMenuBar) {
        auto* menu = Named<QMenu>(layout.name, &window);
        SetCaption(menu, layout.caption);
        SetHelpTopic(menu, layout.help);
        Fill(*menu, layout);
        window.menuBar()->addMenu(menu);
    }
    // Looked up by object name, so this must match the row in kMenuBar. The cell items follow
    // CellItemSeparator, the last entry of that row.
    QMenu* edit = window.findChild<QMenu*>("mnuEdit");
    for (int i = 0; i < kCellItemCount; ++i) edit->addAction(CellItemAction(i));
}

void BuildToolbar(QMainWindow& window) {
    auto* toolbar = Named<QToolBar>("toolbarMain", &window);
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setIconSize(QSize(24, 24));
    toolbar->toggleViewAction()->setVisible(false);  // View > Toolbar is the one switch
    window.addToolBar(Qt::TopToolBarArea, toolbar);

    bool first = true;
    for (const Group& group : kToolbarGroups) {
        if (!first) toolbar->addSeparator();
        first = false;
        for (const Command command : group) toolbar->addAction(ActionOf(command));
    }

    QAction* print = ActionOf(Command::Print);
    print->setMenu(MakePrintDropDown(toolbar));
    // The action has a button only once it is on the toolbar, so this comes after the loop.
    auto* printButton = qobject_cast<QToolButton*>(toolbar->widgetForAction(print));
    printButton->setObjectName("Print");
    // A press opens the drop-down at once and does not trigger Print itself.
    printButton->setPopupMode(QToolButton::InstantPopup);
}
