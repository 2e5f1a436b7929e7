#include "shell/ui/windows.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>

#include "platform/ui/title_bar.h"
#include "shell/ui/screen_fit.h"

namespace {

constexpr auto kHelpTopic = "helpTopic";

}  // namespace

QMainWindow* FindMainWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* mainWindow = qobject_cast<QMainWindow*>(window)) return mainWindow;
    }
    return nullptr;
}

void SetHelpTopic(QObject* object, HelpTopic topic) {
    object->setProperty(kHelpTopic, static_cast<int>(topic));
}

HelpTopic HelpTopicOf(const QObject* object) {
    for (; object; object = object->parent()) {
        if (const int topic = object->property(kHelpTopic).toInt()) return HelpTopic{topic};
    }
    return HelpTopic::Introduction;
}

void FinishDialog(QDialog* dialog, const QString& objectName, HelpTopic topic) {
    // A dialog has no minimise or maximise button; one that chose its title bar itself keeps it.
    if (!dialog->windowFlags().testFlag(Qt::CustomizeWindowHint)) SetTitleBarOnly(dialog);
    dialog->setObjectName(objectName);
    SetHelpTopic(dialog, topic);
    dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
    KeepOnScreen(dialog);
}

namespace {

// Fits a window to its screen each time it is shown, once its size is known.
class ScreenKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Once shown, the window has the place that Qt gives it, centred over its owner; only then is it fitted.
        if (event->type() == QEvent::Show) {
            auto* window = static_cast<QWidget*>(watched);
            QMetaObject::invokeMethod(
                window, [window] { ScaleFormToScreen(window); }, Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace

void KeepOnScreen(QWidget* window) {
    window->installEventFilter(new ScreenKeeper(window));
}

BusyPointer::BusyPointer() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyPointer::~BusyPointer() {
    QApplication::restoreOverrideCursor();
}
