#include "shell/ui/windows.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>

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
    dialog->setObjectName(objectName);
    SetHelpTopic(dialog, topic);
    dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
    KeepOnScreen(dialog);
}

namespace {

// Fits a window to its screen each time it is shown, once its size is known, and when it leaves the maximised state.
class ScreenKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        switch (event->type()) {
            // Once shown, the window has the place that Qt gives it, centred over its owner; only then is it fitted.
            case QEvent::Show: FitSoon(window); break;
            // A window shown maximised gets its restored place from the window manager after the change of state.
            case QEvent::WindowStateChange:
                restoring_ = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMaximized &&
                             !window->isMaximized() && !window->isMinimized();
                break;
            case QEvent::Resize:
                if (std::exchange(restoring_, false)) FitSoon(window);
                break;
            default: break;
        }
        return false;
    }

private:
    static void FitSoon(QWidget* window) {
        QMetaObject::invokeMethod(
            window, [window] { ScaleFormToScreen(window); }, Qt::QueuedConnection);
    }

    bool restoring_ = false;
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
