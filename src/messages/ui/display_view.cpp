/*
 * A fixed-size widget that leaves drawing and clicks to two functions given at construction.
 */
#include "messages/ui/display_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "messages/ui/display_painter.h"

DisplayView::DisplayView(std::function<void(QPainter&)> paint, std::function<void(QPoint)> click, QWidget* parent)
    : QWidget(parent), paint_(std::move(paint)), click_(std::move(click)) {
    setObjectName("Picture1");
    // With the size fixed to the display's, widget coordinates can serve directly as display
    // points.
    setFixedSize(kDisplaySize);
    setFocusPolicy(Qt::StrongFocus);
}

void DisplayView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    paint_(painter);
}

void DisplayView::mousePressEvent(QMouseEvent* event) {
    // Presses of other buttons are dropped here.
    if (event->button() == Qt::LeftButton) click_(event->position().toPoint());
}
