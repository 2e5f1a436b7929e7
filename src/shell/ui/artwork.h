// The program's drawings: the SVG files of resources/icons/ and resources/pictures/, sharp at every scale.
#pragma once

#include <QIcon>
#include <QPixmap>

class QPainter;

// resources/icons/<name>.svg
QIcon LoadIcon(const QString& name);

// resources/pictures/<name>.svg, at its own size unless one is given.
QPixmap LoadPicture(const QString& name, QSize size = {});
void PaintPicture(QPainter& painter, const QString& name, const QRectF& area);
