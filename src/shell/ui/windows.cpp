#include "shell/ui/windows.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QWindow>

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

// Fits a window to its screen each time it is shown, once its size is known, and when it leaves the maximised state.
class ScreenKeeper : public QObject {
public:
    explicit ScreenKeeper(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            // Once shown, the window has the place that Qt gives it, centred over its owner; only then is it fitted.
            // The window manager's frame is known only once it has put the window on the screen, so it is fitted
            // again then.
            case QEvent::Show:
                if (watched != window_) break;
                placing_ = true;
                if (QWindow* handle = window_->windowHandle()) handle->installEventFilter(this);
                FitSoon();
                break;
            case QEvent::Expose:
                if (std::exchange(placing_, false)) FitSoon();
                break;
            // A window shown maximised gets its restored place from the window manager after the change of state.
            case QEvent::WindowStateChange:
                restoring_ = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMaximized &&
                             !window_->isMaximized() && !window_->isMinimized();
                break;
            case QEvent::Resize:
                if (std::exchange(restoring_, false)) FitSoon();
                break;
            default: break;
        }
        return false;
    }

private:
    void FitSoon() {
        QMetaObject::invokeMethod(
            window_, [window = window_] { ScaleFormToScreen(window); }, Qt::QueuedConnection);
    }

    QWidget* window_;
    bool placing_ = false;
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
