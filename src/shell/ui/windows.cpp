#include "shell/ui/windows.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QWindow>

#include "platform/clock.h"
#include "platform/ui/title_bar.h"
#include "shell/ui/screen_fit.h"

QMainWindow* FindMainWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* mainWindow = qobject_cast<QMainWindow*>(window)) return mainWindow;
    }
    return nullptr;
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

// How long after a window first appears the window manager may still frame it, or place it once more.
constexpr Duration kPlacingTime = 500ms;

// Fits a window to its screen each time it is shown, once its size is known, and when it leaves the maximised state.
//
// A window stands where the program puts it: Qt centres it over its owner, a window may choose a place of its own,
// and the fit moves it only as far as the screen needs. The window manager then frames it and may report it at other
// places meanwhile (while it frames a window, at the screen's corner): those reports are never taken for its place,
// but each of them fits the window again to the program's place with the frame known by then. This placing ends at
// the first fit that changes nothing once the window is framed and on the screen, a short time after it appears, at
// the user's first click or key in it, and when it hides. From then on a move is the user's own and is kept, partly
// off the screen too.
class ScreenKeeper : public QObject {
public:
    explicit ScreenKeeper(QWidget* window)
        : QObject(window), window_(window), placingTime_([this] { placing_ = false; }) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Show:
                if (watched != window_) break;
                BeginPlacing();
                if (QWindow* handle = window_->windowHandle()) handle->installEventFilter(this);
                FitSoon();
                break;
            // The program's own moves give the window its place; the window system's reports do not.
            case QEvent::Move:
                if (watched == window_ && !event->spontaneous()) place_ = window_->geometry().topLeft();
                if (placing_) FitSoon();
                break;
            case QEvent::Expose:
                if (placing_ && !shownOnScreen_ && window_->windowHandle()->isExposed()) {
                    shownOnScreen_ = true;
                    placingTime_.StartOnce(kPlacingTime);
                }
                if (placing_) FitSoon();
                break;
            case QEvent::Resize:
                if (placing_) FitSoon();
                break;
            case QEvent::MouseButtonPress:
            case QEvent::KeyPress: EndPlacing(); break;
            case QEvent::Hide:
                if (watched == window_) EndPlacing();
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
                // The window manager frames a restored window anew, and may keep its size: it is placed as after a
                // first show.
                BeginPlacing();
                if (restoredPlace_.isValid()) {
                    window_->setGeometry(restoredPlace_);
                    place_ = restoredPlace_.topLeft();
                }
                FitSoon();
                break;
            }
            default: break;
        }
        return false;
    }

private:
    // Until the window is on the screen its place is the program's alone, a place that the user gave it included.
    void BeginPlacing() {
        place_ = window_->geometry().topLeft();
        placing_ = true;
        shownOnScreen_ = false;
        placingTime_.Stop();
    }

    void EndPlacing() {
        placing_ = false;
        placingTime_.Stop();
    }

    // One fit for a burst of changes, after the events that brought them.
    void FitSoon() {
        if (std::exchange(fitDue_, true)) return;
        QMetaObject::invokeMethod(
            window_, [this] { Fit(); }, Qt::QueuedConnection);
    }

    void Fit() {
        fitDue_ = false;
        const QRect before = window_->geometry();
        place_ = ScaleFormToScreen(window_, place_);
        const bool changed = place_ != before.topLeft() || window_->size() != before.size();
        const QWindow* handle = window_->windowHandle();
        const bool framed = handle && !handle->frameMargins().isNull();
        if (!changed && shownOnScreen_ && framed) EndPlacing();
    }

    QWidget* window_;
    Timer placingTime_;
    bool placing_ = false;
    bool shownOnScreen_ = false;  // exposed since placing began
    bool fitDue_ = false;
    QPoint place_;         // where the program put the window, inside its frame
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
