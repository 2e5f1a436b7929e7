/*
 * Takes the frame margins from the native window while the widget is visible, and otherwise works
 * them out from the widget's own two rectangles.
 */
#include "platform/ui/window_frame.h"

#include <QWidget>
#include <QWindow>

QMargins FrameOf(const QWidget* window) {
    if (const QWindow* handle = window->windowHandle(); handle && window->isVisible()) return handle->frameMargins();
    const QRect inside = window->geometry();
    const QRect framed = window->frameGeometry();
    return {inside.left() - framed.left(), inside.top() - framed.top(), framed.right() - inside.right(),
            framed.bottom() - inside.bottom()};
}
