/*
 * Paints a round lamp whose fill follows one flag: SetLit stores it and requests a repaint, and
 * paintEvent reads it back through FillColour.
 */
#include "simulation/ui/output_lamp.h"

#include <QPainter>

namespace {

constexpr QColor kLitColour{255, 0, 0};
constexpr QColor kDarkColour{192, 192, 192};
constexpr QColor kRimColour{0x37, 0x47, 0x4F};
constexpr int kDiameter = 14;  // pixels

}  // namespace

OutputLamp::OutputLamp(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void OutputLamp::SetLit(bool lit) {
    // ShowState calls this for every lamp after each scan, so an unchanged lamp costs no repaint.
    if (lit == lit_) return;
    lit_ = lit;
    update();
}

QColor OutputLamp::FillColour() const {
    return lit_ ? kLitColour : kDarkColour;
}

QSize OutputLamp::sizeHint() const {
    // The spare pixel on each side holds the rim's outer half, 0.75 pixels.
    return {kDiameter + 2, kDiameter + 2};
}

void OutputLamp::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kRimColour, 1.5));
    painter.setBrush(FillColour());
    const QRectF circle((width() - kDiameter) / 2.0, (height() - kDiameter) / 2.0, kDiameter, kDiameter);
    painter.drawEllipse(circle);
}
