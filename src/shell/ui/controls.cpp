/*
 * Stores the id of each text as a dynamic property on the object that shows it, so ApplyLanguage
 * can look the texts up again without keeping a list of controls.
 */
#include "shell/ui/controls.h"

#include <QVariant>
#include <QWidget>

namespace {

constexpr auto kCaptionId = "captionId";
constexpr auto kToolTipId = "toolTipId";

// Picks the property by what the object's class declares: a QLabel or QAction has text, a QMenu or
// QGroupBox has title, and a plain window has neither.
const char* CaptionProperty(const QObject& object) {
    for (const char* name : {"text", "title"}) {
        if (object.metaObject()->indexOfProperty(name) >= 0) return name;
    }
    return "windowTitle";
}

void ShowTexts(QObject& object) {
    if (const QVariant id = object.property(kCaptionId); id.isValid()) {
        object.setProperty(CaptionProperty(object), GetText(Text{id.toInt()}));
    }
    if (const QVariant id = object.property(kToolTipId); id.isValid()) {
        object.setProperty("toolTip", WithoutAccessKey(GetText(Text{id.toInt()})));
    }
}

}  // namespace

void SetCaption(QObject* object, Text text) {
    object->setProperty(kCaptionId, static_cast<int>(text));
    ShowTexts(*object);
}

void SetToolTip(QObject* object, Text text) {
    object->setProperty(kToolTipId, static_cast<int>(text));
    ShowTexts(*object);
}

void ApplyLanguage(QObject* window) {
    ShowTexts(*window);
    // findChildren searches the whole tree below the window but leaves out the window itself,
    // hence the separate call before it.
    for (QObject* child : window->findChildren<QObject*>()) ShowTexts(*child);
}

void KeepRoomWhenHidden(QWidget* control) {
    QSizePolicy policy = control->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    control->setSizePolicy(policy);
}
