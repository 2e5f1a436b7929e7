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
            // A window manager frames the window and may place it again later, each time with a move or a resize
            // of its own: until the user first acts in the window, every such change fits it once more, so that
            // neither a late frame nor a late place leaves a part of it below or beside the screen.
            case QEvent::Show:
                if (watched != window_) break;
                placing_ = true;
                if (QWindow* handle = window_->windowHandle()) handle->installEventFilter(this);
                FitSoon();
                break;
            case QEvent::Expose:
            case QEvent::Move:
            case QEvent::Resize:
                if (placing_) FitSoon();
                break;
            case QEvent::MouseButtonPress:
            case QEvent::KeyPress: placing_ = false; break;
            case QEvent::Hide:
                if (watched == window_) placing_ = false;
                break;
            // A window shown maximised gets its restored place from the window manager after the change of state,
            // and until then Qt holds the maximised size: a fit made on that size would replace the restored place.
            // So the place that it had before it was maximised is given back at once, and fitted.
            case QEvent::WindowStateChange: {
                if (watched != window_) break;
                const bool wasMaximised =
                    static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMaximized;
                if (window_->isMaximized() && !wasMaximised) restoredPlace_ = window_->normalGeometry();
                if (!wasMaximised || window_->isMaximized() || window_->isMinimized()) break;
                if (restoredPlace_.isValid()) window_->setGeometry(restoredPlace_);
                // The window manager frames a restored window anew, and may keep its size: it is fitted now and
                // after each change the window manager makes, as after a first show.
                placing_ = true;
                FitSoon();
                break;
            }
            default: break;
        }
        return false;
    }

private:
    // One fit for a burst of changes, after the events that brought them.
    void FitSoon() {
        if (std::exchange(fitDue_, true)) return;
        QMetaObject::invokeMethod(
            window_,
            [this] {
                fitDue_ = false;
                ScaleFormToScreen(window_);
            },
            Qt::QueuedConnection);
    }

    QWidget* window_;
    bool placing_ = false;
    bool fitDue_ = false;
    QRect restoredPlace_;  // the place before the window was maximised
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
