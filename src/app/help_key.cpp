/*
 * Catches F1 through one filter on the application object, before the receiver handles the key,
 * and asks the user object for help on the topic found.
 */
#include "app/help_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include "platform/user.h"
#include "shell/ui/windows.h"

namespace {

class HelpKey : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1) return false;
        // Qt also delivers keys to objects that are not widgets, such as the window handle; those
        // pass on.
        if (!receiver->isWidgetType()) return false;
        TheUser().ShowHelp(HelpTopicForKeyAt(receiver));
        return true;
    }
};

}  // namespace

HelpTopic HelpTopicForKeyAt(const QObject* receiver) {
    if (const auto* menu = qobject_cast<const QMenu*>(receiver)) {
        if (const QAction* item = menu->activeAction()) {
            // Introduction counts as no topic of its own, so the menu's topic is used instead.
            if (const HelpTopic topic = HelpTopicOf(item); topic != HelpTopic::Introduction) return topic;
        }
        return HelpTopicOf(menu);
    }
    const QObject* focused = QApplication::focusWidget();
    return HelpTopicOf(focused ? focused : receiver);
}

void InstallHelpKey() {
    static HelpKey* filter = nullptr;
    if (filter) return;
    filter = new HelpKey(qApp);
    qApp->installEventFilter(filter);
}
