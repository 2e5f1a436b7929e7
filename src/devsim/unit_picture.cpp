/*
 * Shows one unit of the bench and, for the base unit, turns mouse and PC keys into KeyPressed and
 * KeyReleased signals. The unit's drawing is loaded once at the zoomed size; everything above it
 * is painted in design pixels under a scaled painter, the display and keys on the base unit, the
 * LEDs and captions on a module. State comes in through ShowState and ShowDisplay, and
 * RepaintDisplay asks for a new painting of the glass. Mouse points go back through DesignPoint
 * before keys_ looks for a key.
 */
#include "devsim/unit_picture.h"

#include <QKeyEvent>
#include <QPainter>

#include "devsim/display_capture.h"
#include "devsim/panel_layout.h"
#include "shell/ui/artwork.h"

namespace {

using namespace panel_layout;

const QColor kStroke(0x37, 0x47, 0x4F);
const QColor kGlass(0x00, 0xFF, 0x80);  // the display's green backlight
const QColor kDot(0x10, 0x26, 0x1C);
const QColor kGreyKey(0xC0, 0xC0, 0xC0);
const QColor kZKey(0xC0, 0xFF, 0xC0);
const QColor kZKeyDesign(0xFF, 0x80, 0x00);
const QColor kInputLed(0x43, 0xA0, 0x47);
const QColor kOutputLed(0xE5, 0x39, 0x35);

// These tables are indexed by Index(unit), so their entries must keep the order of Unit. The blank
// module letter fills the base unit's place and is never painted.
constexpr std::array<const char*, kUnitCount> kUnitNames{"picCorvo", "picExtA", "picExtB", "picExtC"};
constexpr std::array<char, kUnitCount> kModuleLetter{' ', 'A', 'B', 'C'};
// Each module has its own letters for its inputs and outputs.
constexpr std::array<char, kUnitCount> kInputLetter{'I', 'J', 'K', 'L'};
constexpr std::array<char, kUnitCount> kOutputLetter{'Q', 'U', 'V', 'W'};

}  // namespace

// The three modules share one drawing, which is why their letters are painted on top of it.
QString UnitPictureName(Unit unit, bool dcModel) {
    return QString("device-%1-%2").arg(dcModel ? "dc" : "ac", unit == Unit::Base ? "base" : "extension");
}

UnitPicture::UnitPicture(Unit unit, bool dcModel, double zoom, QWidget* parent)
    : QWidget(parent), unit_(unit), zoom_(zoom) {
    setObjectName(kUnitNames[Index(unit)]);
    const QRect area = UnitArea(unit);
    // Position and size are rounded separately: at zoom 1.5 module A stands at (387, 366) and
    // measures 365 by 462.
    setGeometry(QRect((QPointF(area.topLeft()) * zoom).toPoint(), (QSizeF(area.size()) * zoom).toSize()));
    // The picture takes the widget's size, so the geometry has to be set before it is loaded.
    picture_ = LoadPicture(UnitPictureName(unit, dcModel), size());
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (unit == Unit::Base) {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
    }
}

void UnitPicture::ShowState(const UnitState& state) {
    // Compared before the new state overwrites the old one. The base unit paints nothing from this
    // state, so it only stores it.
    const bool changed = state.inputs != state_.inputs || state.lamps != state_.lamps;
    state_ = state;
    if (changed && unit_ != Unit::Base) update();
}

void UnitPicture::RepaintDisplay() {
    const QRectF glass = DisplayCapture::GlassArea();
    // The area is widened to whole pixels and by 2 more on each side, so that the smoothed edge of
    // the glass is repainted too.
    update(QRectF(glass.topLeft() * zoom_, glass.size() * zoom_).toAlignedRect().adjusted(-2, -2, 2, 2));
}

// Undoes the zoom and cuts off the fraction: at zoom 1.5 a click at x 100 gives 66.67 and so
// design pixel 66.
QPoint UnitPicture::DesignPoint(QPointF point) const {
    return QPoint(static_cast<int>(point.x() / zoom_), static_cast<int>(point.y() / zoom_));
}

void UnitPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Drawn before the painter is scaled, because the picture already has its final size and would
    // otherwise be zoomed twice.
    painter.drawPixmap(0, 0, picture_);
    painter.scale(zoom_, zoom_);
    painter.setRenderHint(QPainter::Antialiasing);
    if (unit_ == Unit::Base) {
        PaintDisplay(painter);
        PaintKeyShapes(painter);
    } else {
        PaintLeds(painter);
        PaintModuleCaptions(painter);
    }
}

void UnitPicture::PaintDisplay(QPainter& painter) const {
    const QRectF glass = DisplayCapture::GlassArea();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGlass);
    painter.drawRoundedRect(glass, 2, 2);
    // Without a display the glass stays blank. The pointer is borrowed, so the display must live
    // as long as it is set here.
    if (!display_) return;
    PaintDots(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kDot, 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int segment = 0; segment < kIconSegments; ++segment) {
        if (display_->SegmentLit(segment)) painter.drawLine(display_->SegmentLine(segment));
    }
}

// The dots lie on a grid of whole screen pixels where the zoom allows it within the glass, so every character is
// drawn alike; else on the design's grid of 1.6 pixels.
void UnitPicture::PaintDots(QPainter& painter) const {
    const QRectF first = DisplayCapture::DotArea(kFirstDisplayColumn, 0);
    // A dot of 1.6 at zoom 1.5 is 2.4 screen pixels and becomes 2; at zoom 1.6 it is 2.56 and
    // becomes 3. Rounding up can make the row wider than the glass, and then the grid is not
    // snapped.
    const int pitch = static_cast<int>(std::lround(first.width() * zoom_));
    const bool snapped = pitch * kVisibleDisplayColumns <= DisplayCapture::GlassArea().width() * zoom_;
    painter.save();
    // Smoothing would blend the edges of neighbouring dots and leave faint seams between them.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDot);
    // The text stays centred under the line-number digits whatever its width in screen pixels.
    const double centre = (first.left() + first.width() * kVisibleDisplayColumns / 2) * zoom_;
    const QPoint origin(static_cast<int>(std::lround(centre - pitch * kVisibleDisplayColumns / 2.0)),
                        static_cast<int>(std::lround(first.top() * zoom_)));
    // Origin and pitch already contain the zoom, so the scaling must be off while they are used;
    // restore() brings it back for the icon segments that PaintDisplay draws next.
    if (snapped) painter.resetTransform();
    for (int row = 0; row < kDisplayRows; ++row) {
        for (int column = kFirstDisplayColumn; column < kFirstDisplayColumn + kVisibleDisplayColumns; ++column) {
            if (!display_->DotOn(column, row)) continue;
            if (snapped) {
                painter.drawRect(origin.x() + (column - kFirstDisplayColumn) * pitch, origin.y() + row * pitch, pitch,
                                 pitch);
            } else {
                painter.drawRect(DisplayCapture::DotArea(column, row));
            }
        }
    }
    painter.restore();
}

void UnitPicture::PaintKeyShapes(QPainter& painter) const {
    for (const KeyShape& shape : kKeyShapes) {
        // Compares addresses, so the held key has to point into kKeyShapes itself, not to a copy.
        if (keys_.Held() == &shape) continue;  // the pressed key below shows through
        const QColor fill = shape.zKey ? (zKeysColoured_ ? kZKey : kZKeyDesign) : kGreyKey;
        painter.setPen(QPen(kStroke, 1.2));
        painter.setBrush(fill);
        // Half of the 1.2 wide outline falls outside the rectangle; the inset of 0.5 keeps it
        // within the key's area but for 0.1 pixel.
        painter.drawRoundedRect(QRectF(shape.area).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        const QPointF centre = QRectF(shape.area).center();
        if (shape.zKey) {
            // The arrow of the key: a triangle pointing left, up, right or down.
            const int quarter = shape.key == DeviceKey::Z1   ? 0
                                : shape.key == DeviceKey::Z4 ? 1
                                : shape.key == DeviceKey::Z3 ? 2
                                                             : 3;
            QTransform turn;
            turn.translate(centre.x(), centre.y());
            // The turn applies to the triangle first and the move second, so it spins about its
            // own centre. With y pointing down, 90 degrees is clockwise: one quarter takes the tip
            // from (-3.5, 0) to (0, -3.5), which is up.
            turn.rotate(90 * quarter);
            painter.setBrush(kStroke);
            painter.setPen(Qt::NoPen);
            painter.drawPolygon(turn.map(QPolygonF({{-3.5, 0}, {2.5, -3.5}, {2.5, 3.5}})));
            continue;
        }
        static const std::array<const char*, 8> kCaps{"", "ESC", "", "DEL", "ALT", "", "OK", ""};
        QFont caption("DejaVu Sans");
        caption.setPointSizeF(4.6);
        caption.setBold(true);
        painter.setFont(caption);
        // The key's number picks its caption, so it must stay within the table's 8 entries. Z keys
        // have left the loop by now and need none.
        painter.drawText(QRectF(shape.area), Qt::AlignCenter, kCaps[KeyNumber(shape.key)]);
    }
}

// The module's letter, and the names of its inputs and outputs: J1-J8 and U1-U4 on module A.
void UnitPicture::PaintModuleCaptions(QPainter& painter) const {
    const int u = Index(unit_);
    painter.setPen(kStroke);
    painter.setFont(QFont("DejaVu Sans", 16, QFont::Bold));
    painter.drawText(QRectF(180, 42, 50, 28), Qt::AlignRight | Qt::AlignVCenter, QString(kModuleLetter[u]));
    painter.setFont(QFont("DejaVu Sans", 6));
    const QString in(kInputLetter[u]), out(kOutputLetter[u]);
    // The 8 and 4 are written out here and do not follow kUnitInputs and kUnitOutputs.
    painter.drawText(QRectF(110, 78, 120, 12), Qt::AlignRight, in + "1-" + in + "8   " + out + "1-" + out + "4");
}

void UnitPicture::PaintLeds(QPainter& painter) const {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInputLed);
    for (int input = 0; input < kUnitInputs; ++input) {
        // An LED that is off is not painted, which leaves the unit's drawing visible there. Input
        // 0 lies at (56, 100) within the unit.
        if (state_.InputOn(input)) painter.drawEllipse(QPointF(InputTerminalX(input), kInputLedY), 3.5, 3.5);
    }
    painter.setBrush(kOutputLed);
    for (int output = 0; output < kUnitOutputs; ++output) {
        if (state_.LampOn(output)) painter.drawEllipse(QPointF(OutputTerminalX(output), kOutputLedY), 3.5, 3.5);
    }
}

void UnitPicture::keyPressEvent(QKeyEvent* event) {
    // A held key repeats its press, so the device sees repeated presses.
    if (const auto key = DeviceKeyOfPcKey(event->key())) {
        // One KeyReleased can follow many KeyPressed, so a receiver must not count them in pairs.
        emit KeyPressed(*key);
        return;
    }
    QWidget::keyPressEvent(event);
}

void UnitPicture::keyReleaseEvent(QKeyEvent* event) {
    const auto key = DeviceKeyOfPcKey(event->key());
    if (!key) return QWidget::keyReleaseEvent(event);
    // The system's key repeat sends a release before every repeated press; only the last release counts.
    if (!event->isAutoRepeat()) emit KeyReleased(*key);
}

void UnitPicture::mousePressEvent(QMouseEvent* event) {
    if (unit_ != Unit::Base) return QWidget::mousePressEvent(event);
    setFocus();
    if (const auto key = keys_.Press(DesignPoint(event->position()))) {
        update();
        emit KeyPressed(*key);
    }
}

void UnitPicture::mouseReleaseEvent(QMouseEvent* event) {
    if (unit_ != Unit::Base) return QWidget::mouseReleaseEvent(event);
    // Noted before Release, which may end the hold. A release can yield no key although one was
    // held, and its shape still has to be drawn again.
    const bool held = keys_.Held() != nullptr;
    const auto key = keys_.Release(DesignPoint(event->position()));
    if (held) update();
    if (key) emit KeyReleased(*key);
}
