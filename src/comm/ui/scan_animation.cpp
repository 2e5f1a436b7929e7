#include "comm/ui/scan_animation.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr int kFramesPerSecond = 25;

}  // namespace

ScanAnimation::ScanAnimation(QWidget* parent)
    : QWidget(parent), drawing_(new QSvgRenderer(QStringLiteral(":/pictures/scan.svg"), this)) {
    setObjectName("gifScan");
    drawing_->setFramesPerSecond(0);
    connect(drawing_, &QSvgRenderer::repaintNeeded, this, qOverload<>(&QWidget::update));
}

void ScanAnimation::Start() {
    drawing_->setFramesPerSecond(kFramesPerSecond);
    update();
}

void ScanAnimation::Stop() {
    drawing_->setFramesPerSecond(0);
}

void ScanAnimation::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QSizeF size = drawing_->defaultSize();
    size.scale(this->size(), Qt::KeepAspectRatio);
    const QRectF area(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    drawing_->render(&painter, area);
}
