/*
 * Switches the editing controls of the main window and the shortcuts of its commands off and on
 * together. EnableEditingUI first installs or removes one application-wide event filter, held in
 * gBlock, and then sets the menus and widgets that it finds by object name. Repeating a call with
 * the same value adds no second filter.
 */
#include "devsim/editing_lock.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>

#include <array>

#include "shell/ui/commands.h"
#include "shell/ui/windows.h"

namespace {

// Object names are matched with their case, and a name that finds no menu is passed over silently.
constexpr std::array kMenus{"mnuFile",       "mnuEdit",     "mnuView",    "mnuConfig",
                            "mnuSimulation", "mnuTransfer", "mnuOptionS", "mnuHelp"};

// A disabled menu still passes on its commands' shortcuts; while editing rests, they reach no command.
class ShortcutBlock : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Shortcut) return false;
        const auto* action = qobject_cast<QAction*>(watched);
        // True swallows the shortcut; actions with any other parent keep theirs.
        return action && dynamic_cast<const Commands*>(action->parent());
    }
};

ShortcutBlock* gBlock = nullptr;

void BlockShortcuts(bool blocked) {
    if (blocked && !gBlock) {
        gBlock = new ShortcutBlock(qApp);
        qApp->installEventFilter(gBlock);
    } else if (!blocked && gBlock) {
        // Qt drops a destroyed filter from the application by itself.
        delete gBlock;
        gBlock = nullptr;
    }
}

}  // namespace

void EnableEditingUI(bool enabled) {
    BlockShortcuts(!enabled);
    QMainWindow* main = FindMainWindow();
    if (!main) return;
    for (const char* name : kMenus) {
        if (auto* menu = main->findChild<QMenu*>(name)) {
            menu->menuAction()->setEnabled(enabled);
            menu->setEnabled(enabled);
        }
    }
    for (const char* name : {"toolbarMain", "Picture4", "Form2"}) {
        if (auto* widget = main->findChild<QWidget*>(name)) widget->setEnabled(enabled);
    }
}
