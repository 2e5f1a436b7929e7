#include "shell/ui/artwork.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

namespace {

constexpr int kLargestCachedIcon = 64;  // pixels
constexpr int kDarkLightness = 128;     // of the window colour, 0 to 255
constexpr char kOutline[] = "#37474F";  // the dark grey of every drawing's lines
constexpr char kOutlineOnDark[] = "#CFD8DC";

// The SVG text of a drawing; on a dark desktop its outlines are light.
QByteArray DrawingForDesktop(const QString& path, bool dark) {
    QFile file(path);
    QByteArray drawing = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (dark) drawing.replace(kOutline, kOutlineOnDark);
    return drawing;
}

QPixmap Render(QSvgRenderer& drawing, QSize size) {
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawing.render(&painter, QRectF(QPointF(), size));
    return picture;
}

// Draws one of the program's icons at the size that a control asks for, greyed as the style greys pictures when the
// control is disabled. The program's own engine, so that no icon plug-in has to be found and loaded at start-up.
class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(QString path) : path_(std::move(path)) {}

    QIconEngine* clone() const override { return new SvgIconEngine(path_); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatioF();
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), picture);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const bool dark = IsDarkDesktop();
        const QString key =
            QString("%1@%2x%3:%4%5").arg(path_).arg(size.width()).arg(size.height()).arg(mode).arg(dark ? "d" : "");
        QPixmap picture;
        if (QPixmapCache::find(key, &picture)) return picture;
        picture = QPixmap(size);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            QSvgRenderer(DrawingForDesktop(path_, dark)).render(&painter, QRectF(QPointF(), size));
        }
        if (mode != QIcon::Normal && mode != QIcon::Active) {
            QStyleOption option;
            option.palette = QApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        // Controls draw their icons again on every paint; the larger sizes are the window's icon, asked for once.
        if (size.width() <= kLargestCachedIcon) QPixmapCache::insert(key, picture);
        (void)state;
        return picture;
    }

private:
    QString path_;
};

QString PicturePath(const QString& name) {
    return ":/pictures/" + name + ".svg";
}

}  // namespace

QIcon LoadIcon(const QString& name) {
    return QIcon(new SvgIconEngine(":/icons/" + name + ".svg"));
}

QPixmap LoadPicture(const QString& name, QSize size) {
    QSvgRenderer drawing(PicturePath(name));
    return Render(drawing, size.isValid() ? size : drawing.defaultSize());
}

QPixmap LoadPictureForDesktop(const QString& name, QSize size) {
    QSvgRenderer drawing(DrawingForDesktop(PicturePath(name), IsDarkDesktop()));
    return Render(drawing, size);
}

bool IsDarkDesktop() {
    return QApplication::palette().color(QPalette::Window).lightness() < kDarkLightness;
}

void PaintPicture(QPainter& painter, const QString& name, const QRectF& area) {
    QSvgRenderer(PicturePath(name)).render(&painter, area);
}
