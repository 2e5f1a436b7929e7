/*
 * Sets a window's flags so that its title bar holds a caption and, on request, a close box, and
 * attaches an event filter that undoes minimising. The filter is a child of the window and is
 * found again by its object name, so repeated calls install it once.
 */
#include "platform/ui/title_bar.h"

#include <QEvent>
#include <QWidget>

namespace {

const QString kGuardName = QStringLiteral("neverMinimised");

class NeverMinimised : public QObject {
public:
    explicit NeverMinimised(QWidget* window) : QObject(window) { setObjectName(kGuardName); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::WindowStateChange && window->isMinimized()) {
            // Once the window manager has finished minimising it, the window takes back its place.
            QMetaObject::invokeMethod(
                window,
                [window] {
                    // Clears the minimised bit alone, so that a maximised window comes back
                    // maximised.
                    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
                    window->show();
                    window->raise();
                    window->activateWindow();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace

void SetTitleBarOnly(QWidget* window, Qt::WindowType type, CloseBox closeBox) {
    Qt::WindowFlags flags = type | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox == CloseBox::Yes) flags |= Qt::WindowCloseButtonHint;
    // Qt hides a visible window when its flags change, so a window already on screen has to be
    // shown again afterwards.
    window->setWindowFlags(flags);
    if (!window->findChild<QObject*>(kGuardName, Qt::FindDirectChildrenOnly)) {
        window->installEventFilter(new NeverMinimised(window));
    }
}
