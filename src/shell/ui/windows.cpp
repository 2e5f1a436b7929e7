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

// Fits a window to its screen each time it is shown, once its size is known.
class ScreenKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) ScaleFormToScreen(static_cast<QWidget*>(watched));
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
