/*
 * Sends a new event to each widget in turn, with the pointer at the centre of the given one.
 */
#include "support/wheel_turn.h"

#include <QCoreApplication>
#include <QWheelEvent>
#include <QWidget>

void TurnWheelOver(const QWidget* over, QPoint angle) {
    QWidget* window = over->window();
    const QPoint at = over->mapTo(window, over->rect().center());
    // childAt() finds the topmost child there, which may lie inside or over the given widget;
    // without one nothing is sent.
    for (QWidget* widget = window->childAt(at); widget; widget = widget->parentWidget()) {
        const QPointF local = widget->mapFrom(window, at);
        QWheelEvent wheel(local, widget->mapToGlobal(local), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(widget, &wheel);
        if (wheel.isAccepted() || widget == window) return;
    }
}
