// A turn of the mouse wheel over a widget, handed on as the application hands a real one: to the widget under the
// pointer, then up its parents until one takes it or the window is reached.
#pragma once

#include <QPoint>

class QWidget;

// `angle` is in eighths of a degree, 120 a notch: {0, 120} turns away from the user, {0, -120} towards.
void TurnWheelOver(const QWidget* over, QPoint angle);
