#include "shell/ui/artwork.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace {

QString PicturePath(const QString& name) {
    return ":/pictures/" + name + ".svg";
}

}  // namespace

QIcon LoadIcon(const QString& name) {
    return QIcon(":/icons/" + name + ".svg");
}

QPixmap LoadPicture(const QString& name, QSize size) {
    QSvgRenderer drawing(PicturePath(name));
    if (!size.isValid()) size = drawing.defaultSize();

    const qreal ratio = qApp->devicePixelRatio();
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawing.render(&painter, QRectF(QPointF(), size));
    return picture;
}

void PaintPicture(QPainter& painter, const QString& name, const QRectF& area) {
    QSvgRenderer(PicturePath(name)).render(&painter, area);
}
