// Live values are written only when their text changes, so a scan that changed nothing repaints nothing.
#pragma once

#include <QLabel>

inline void ShowIfChanged(QLabel* label, const QString& text) {
    if (label->text() != text) label->setText(text);
}
