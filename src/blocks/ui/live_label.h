// The labels that show live values while a simulation runs. They are written only when their text changes, so a
// scan that changed nothing repaints nothing.
#pragma once

#include <QLabel>

inline void ShowIfChanged(QLabel* label, const QString& text) {
    if (label->text() != text) label->setText(text);
}

// A framed box for one live value, wide enough for the widest text it shows.
QLabel* LiveValueBox(const QString& name, const QString& widest);
