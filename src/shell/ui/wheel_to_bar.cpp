/*
 * Forwards a wheel event to a scroll bar as a copy in the bar's own coordinates.
 */
#include "shell/ui/wheel_to_bar.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QWheelEvent>

bool TurnBarByWheel(QScrollBar* bar, const QWheelEvent& event) {
    QWheelEvent turn(bar->mapFromGlobal(event.globalPosition()), event.globalPosition(), event.pixelDelta(),
                     event.angleDelta(), event.buttons(), event.modifiers(), event.phase(), event.inverted());
    // sendEvent returns after delivery, so the accepted flag is already the bar's answer.
    QCoreApplication::sendEvent(bar, &turn);
    return turn.isAccepted();
}
