#include "devsim/editing_lock.h"

#include <QMainWindow>
#include <QMenu>

#include <array>

#include "shell/ui/windows.h"

namespace {

constexpr std::array kMenus{"mnuFile",       "mnuEdit",     "mnuView",    "mnuConfig",
                            "mnuSimulation", "mnuTransfer", "mnuOptionS", "mnuHelp"};

}  // namespace

void EnableEditingUI(bool enabled) {
    QMainWindow* main = FindMainWindow();
    if (!main) return;
    for (const char* name : kMenus) {
        // The menu's own action carries its commands' shortcuts with it.
        if (auto* menu = main->findChild<QMenu*>(name)) {
            menu->menuAction()->setEnabled(enabled);
            menu->setEnabled(enabled);
        }
    }
    for (const char* name : {"toolbarMain", "Picture4", "Form2"}) {
        if (auto* widget = main->findChild<QWidget*>(name)) widget->setEnabled(enabled);
    }
}
