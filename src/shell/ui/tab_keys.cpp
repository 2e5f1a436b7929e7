/*
 * Gives a window one shortcut object for each direction, each answering to several key
 * combinations.
 */
#include "shell/ui/tab_keys.h"

#include <QShortcut>
#include <QTabBar>

#include <utility>

void SwitchTabsByKeys(QWidget* window, QTabBar* tabs) {
    const std::pair<QList<QKeySequence>, int> moves[] = {
        {{Qt::CTRL | Qt::Key_Tab, Qt::CTRL | Qt::Key_PageDown}, 1},
        // Shift+Tab comes as Backtab from some keyboards and as Shift with Tab from others.
        {{Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, Qt::CTRL | Qt::Key_PageUp}, -1},
    };
    for (const auto& [keys, step] : moves) {
        auto* shortcut = new QShortcut(window);
        shortcut->setKeys(keys);
        QObject::connect(shortcut, &QShortcut::activated, tabs, [tabs, step] {
            // Adding the count keeps the remainder from going negative: with 3 tabs, one step back
            // from tab 0 gives (0 - 1 + 3) % 3 = 2. An empty bar is skipped, as it would divide by
            // zero.
            if (tabs->count() > 0) tabs->setCurrentIndex((tabs->currentIndex() + step + tabs->count()) % tabs->count());
        });
    }
}
