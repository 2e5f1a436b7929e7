#include "editor/ui/toolbox_artwork.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPalette>
#include <QSvgRenderer>

#include "shell/ui/artwork.h"

namespace {

bool IsDarkDesktop() {
    constexpr int kDarkestLightWindow = 128;
    return QApplication::palette().color(QPalette::Window).lightness() < kDarkestLightWindow;
}

QPixmap DrawnForDesktop(const QString& path, QSize size) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QSvgRenderer drawing(file.readAll().replace("#37474F", "#CFD8DC"));
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawing.render(&painter, QRectF(QPointF(), size));
    return picture;
}

}  // namespace

QIcon ToolboxIcon(const QString& name) {
    if (!IsDarkDesktop()) return LoadIcon(name);
    QIcon icon;
    for (const int side : {24, 48}) icon.addPixmap(DrawnForDesktop(":/icons/" + name + ".svg", QSize(side, side)));
    return icon;
}

QPixmap ToolboxPicture(const QString& name, QSize size) {
    return IsDarkDesktop() ? DrawnForDesktop(":/pictures/" + name + ".svg", size) : LoadPicture(name, size);
}
