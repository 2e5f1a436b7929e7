// Making controls that tests can find by name and that show their texts in the current language.
#pragma once

#include <QObject>
#include <QString>

#include <utility>

#include "shell/texts.h"

class QWidget;

// Shows the text as the object's caption (label, button, frame, menu, action or window), now and after ApplyLanguage.
void SetCaption(QObject* object, Text text);
void SetToolTip(QObject* object, Text text);

// Renews every caption and tool tip that was set with the two functions above, of the window and all that it owns.
void ApplyLanguage(QObject* window);

// A control that comes and goes with a choice keeps its room, so the window around it keeps its size.
void KeepRoomWhenHidden(QWidget* control);

// The name of one of a row of like controls: "Text1(0)".
inline QString Indexed(const QString& name, int index) {
    return QString("%1(%2)").arg(name).arg(index);
}

template <typename Control, typename... Arguments>
Control* Named(const QString& objectName, Arguments&&... arguments) {
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(objectName);
    return control;
}

template <typename Control>
Control* Captioned(Text text, const QString& objectName = {}) {
    auto* control = Named<Control>(objectName);
    SetCaption(control, text);
    return control;
}
