// The program's drawings: the SVG files of resources/icons/ and resources/pictures/, sharp at every scale.
#pragma once

#include <QIcon>
#include <QPixmap>

class QPainter;

// resources/icons/<name>.svg. On a dark desktop its outlines are drawn light, so that it stands out from the toolbar;
// its coloured parts stay as they are.
QIcon LoadIcon(const QString& name);

// resources/pictures/<name>.svg, at its own size unless one is given.
QPixmap LoadPicture(const QString& name, QSize size = {});
void PaintPicture(QPainter& painter, const QString& name, const QRectF& area);

// The same, for a picture that stands on the window's own background: on a dark desktop, its outlines are light like
// the icons'.
QPixmap LoadPictureForDesktop(const QString& name, QSize size);

// The desktop's windows are dark, and dark lines would not show on them.
bool IsDarkDesktop();
