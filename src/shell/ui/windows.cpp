#include "shell/ui/windows.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>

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
}

BusyPointer::BusyPointer() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyPointer::~BusyPointer() {
    QApplication::restoreOverrideCursor();
}
