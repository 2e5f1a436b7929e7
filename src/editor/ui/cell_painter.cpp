/*
 * Paints a ladder cell in layers: a symbol helper fills the rectangle and strokes the wire or
 * symbol, then picture, label and comment go on top, so that order must hold. The cell painters
 * wrap painter and rectangle in a Surface and choose the helper by cell code and symbol style.
 * Label positions come from the two area functions, which a caller can also use to find the label
 * under a click.
 */
#include "editor/ui/cell_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <map>
#include <memory>

#include "core/element_kinds.h"

namespace {

constexpr int kPenWidth = 2;
constexpr int kOverrun = 2;  // wires start this far outside the cell, so that they meet the neighbour's
constexpr QSize kFunctionPicture{11, 17};
const QColor kGridColor = Qt::black;
const QColor kLabelColor = Qt::black;
// A time switch shows these signs of the code page before its number: open and closed.
const QChar kTimeSwitchOpenSign = QChar(0xD8);
const QChar kTimeSwitchClosedSign = QChar(0xF8);

// Halves go to the even neighbour in the default rounding mode: in a cell of 97 x 49 the centre
// 48.5, 24.5 becomes 48, 24, while 43.5 becomes 44.
int R(double value) {
    return static_cast<int>(std::nearbyint(value));
}

// Painting inside one cell, in the cell's own pixel coordinates.
struct Surface {
    QPainter& painter;
    QRect cell;
    int W() const { return cell.width(); }
    int H() const { return cell.height(); }
    int cx() const { return R(W() / 2.0); }
    int cy() const { return R(H() / 2.0); }

    void Line(const QColor& color, int x1, int y1, int x2, int y2, Qt::PenStyle pen = Qt::SolidLine,
              int width = kPenWidth) const {
        painter.setPen(QPen(color, width, pen, Qt::FlatCap));
        painter.drawLine(cell.left() + x1, cell.top() + y1, cell.left() + x2, cell.top() + y2);
    }
    // Also wipes what earlier neighbours drew into this rectangle. A wire's overrun reaches left
    // and up, so it survives only where those neighbours were painted before this cell.
    void Clear(const QColor& back) const { painter.fillRect(cell, back); }
};

void DrawDottedCell(const Surface& s, const QColor& back, bool vertical) {
    s.Clear(back);
    s.Line(kGridColor, -kOverrun, s.cy(), s.W(), s.cy(), Qt::DotLine, 1);
    if (vertical) s.Line(kGridColor, s.cx(), -kOverrun, s.cx(), s.H(), Qt::DotLine, 1);
}

void DrawWire(const Surface& s, const QColor& back, const QColor& line) {
    s.Clear(back);
    s.Line(line, -kOverrun, s.cy(), s.W(), s.cy());
}

// The label has no background of its own, so the wire must leave room for it. In a cell 97 wide a
// gap of 30 ends the left wire at R(33.5) = 34 and starts the right one at R(63.5) = 64.
void DrawWireWithGap(const Surface& s, const QColor& back, const QColor& line, double gap) {
    s.Clear(back);
    s.Line(line, -kOverrun, s.cy(), R(s.W() / 2.0 - gap / 2), s.cy());
    s.Line(line, R(gap / 2 + s.W() / 2.0), s.cy(), s.W(), s.cy());
}

// At k = 1 in a cell of 97 x 49 the plates stand at x = 44 and 54, from y = 14 to 34; the closed
// contact's slash then runs from (44, 34) up to (54, 14).
void DrawPlc(const Surface& s, const QColor& back, const QColor& line, double k, bool closed) {
    s.Clear(back);
    const double half = s.W() / 2.0;
    const int a = R(half - 5 * k);
    const int b = R(half - 5 * k + 10);  // the plates stand 10 pixels apart at every scale
    const int top = R(s.H() / 2.0 - 10 * k);
    const int bottom = R(s.H() / 2.0 + 10 * k);
    s.Line(line, -kOverrun, s.cy(), a, s.cy());
    s.Line(line, a, top, a, bottom);
    s.Line(line, b, top, b, bottom);
    s.Line(line, b, s.cy(), s.W(), s.cy());
    if (closed) s.Line(line, R(half - 5 * k), bottom, R(half + 5 * k), top);
}

void DrawElectrical(const Surface& s, const QColor& back, const QColor& line, double k, bool closed) {
    s.Clear(back);
    const double half = s.W() / 2.0;
    const int a = R(half - 7.5 * k);
    // With k = 1 and height 49 the closed blade stops at y = 20, just above the wire at 24, and
    // the open one drops to y = 34, well clear of it.
    const int bladeEnd = closed ? R(s.H() / 2.0 - 2 * kPenWidth) : R(s.H() / 2.0 + 10 * k);
    s.Line(line, -kOverrun, s.cy(), a, s.cy());
    s.Line(line, a, s.cy(), R(half + 9 * k), bladeEnd);
    s.Line(line, R(half + 7.5 * k), s.cy(), s.W(), s.cy());
}

void DrawCoilSymbol(const Surface& s, const QColor& back, const QColor& line, double k) {
    s.Clear(back);
    s.Line(line, -kOverrun, s.cy(), s.W(), s.cy());
    const double radius = 8 * k;
    // The circle is filled with the background after the wire is drawn, which hides the wire
    // inside it. Resetting the brush keeps later shapes on this painter unfilled.
    s.painter.setPen(QPen(line, kPenWidth));
    s.painter.setBrush(back);
    s.painter.drawEllipse(QPointF(s.cell.left() + s.cx(), s.cell.top() + s.cy()), radius, radius);
    s.painter.setBrush(Qt::NoBrush);
}

// The map owns each renderer, so callers must not delete it. The code is padded to three digits: 7
// asks for coil-007.svg. A picture that failed to load stays in the map as well, and later calls
// get null without another try.
QSvgRenderer* FunctionPicture(Cell function) {
    static std::map<Cell, std::unique_ptr<QSvgRenderer>> pictures;
    auto& picture = pictures[function];
    if (!picture)
        picture = std::make_unique<QSvgRenderer>(QString(":/pictures/coil-%1.svg").arg(function, 3, 10, QChar('0')));
    return picture->isValid() ? picture.get() : nullptr;
}

void DrawLabel(QPainter& painter, const QRect& area, const QString& text, const QFont& font) {
    painter.setFont(font);
    painter.setPen(kLabelColor);
    painter.drawText(area, Qt::AlignCenter, text);
}

QSize LabelBox(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    return {metrics.horizontalAdvance(text) + 4, metrics.height()};
}

QString CoilLabel(Cell element, Cell operand) {
    return QChar(element) + QString::number(operand - kOperandBase);
}

}  // namespace

QColor FromColorRef(std::uint32_t colorRef) {
    return QColor(colorRef & 0xFF, (colorRef >> 8) & 0xFF, (colorRef >> 16) & 0xFF);
}

CellStyle DefaultCellStyle(SymbolStyle symbols) {
    CellStyle style;
    style.symbols = symbols;
    style.labelFont = QFont("Times New Roman");
    style.labelFont.setPointSizeF(9.75);
    style.labelFont.setBold(true);
    style.commentFont = QFont("Arial");
    style.commentFont.setPixelSize(10);
    return style;
}

QString ElementLabel(Cell element, Cell operand) {
    QChar first;
    // The time switch is tested first because its codes would otherwise fall into a letter branch.
    // Below 91 the code is the capital itself; 99 plus 6 is 105, the 'i' that belongs to 'I' (73).
    if (element == kTimeSwitchOpen) {
        first = kTimeSwitchOpenSign;
    } else if (element == kTimeSwitchClosed) {
        first = kTimeSwitchClosedSign;
    } else if (element < 91) {
        first = QChar(element);
    } else {
        first = QChar(element + 6);  // the normally-closed code shows the lower-case letter
    }
    return first + QString::number(operand - kOperandBase);
}

QRect ContactLabelArea(const QRect& cell, Cell element, Cell operand, const CellStyle& style) {
    const QSize box = LabelBox(ElementLabel(element, operand), style.labelFont);
    if (style.symbols == SymbolStyle::Letters) {
        return QRect(cell.left() + (cell.width() - box.width()) / 2, cell.top() + (cell.height() - box.height()) / 2,
                     box.width(), box.height());
    }
    return QRect(cell.topLeft() + QPoint(2, 2), box);
}

QRect CoilLabelArea(const QRect& cell, Cell element, Cell operand, const CellStyle& style) {
    const QSize box = LabelBox(CoilLabel(element, operand), style.labelFont);
    if (style.symbols == SymbolStyle::Letters) {
        // The function's picture and the label stand together in the middle of the wire.
        const int left = (cell.width() - (box.width() + kFunctionPicture.width())) / 2 + kFunctionPicture.width();
        // With a label box 30 wide in a cell of 97, the pair starts at (97 - 41) / 2 = 28 and the
        // label at 39. PaintCoilCell puts the picture directly left of this area, so the two must
        // change together.
        return QRect(cell.left() + left, cell.top() + (cell.height() - box.height()) / 2, box.width(), box.height());
    }
    return QRect(cell.topLeft() + QPoint(15, 2), box);
}

void PaintContactCell(QPainter& painter, const QRect& cell, Cell element, Cell operand, const QColor& back,
                      const CellStyle& style) {
    const Surface s{painter, cell};
    if (element == kEmptyCell) return DrawDottedCell(s, back, false);
    if (element == kJoiningLink) return DrawWire(s, back, style.element);
    const QString label = ElementLabel(element, operand);
    const QRect area = ContactLabelArea(cell, element, operand, style);
    const auto kind = KindOfCode(element);
    const bool closed = IsClosedCode(element);
    if (style.symbols == SymbolStyle::Letters) {
        // Letters takes every code left here, with or without a kind; the other styles need a kind
        // to choose a symbol.
        DrawWireWithGap(s, back, style.element, area.width());
    } else if (kind && style.symbols == SymbolStyle::Plc) {
        DrawPlc(s, back, style.element, style.scale, closed);
    } else if (kind) {
        DrawElectrical(s, back, style.element, style.scale, closed);
    } else {
        s.Clear(back);
    }
    DrawLabel(painter, area, label, style.labelFont);
}

void PaintConnectionCell(QPainter& painter, const QRect& cell, Cell connection, const QColor& back,
                         const CellStyle& style) {
    const Surface s{painter, cell};
    DrawDottedCell(s, back, true);
    // kEmptyCell itself gives 0 and leaves just the dotted cross; each set bit strokes one arm
    // from the centre over the dots.
    const Cell bits = static_cast<Cell>((connection - kEmptyCell) & Wire::All);
    if (bits & Wire::Left) s.Line(style.element, -kOverrun, s.cy(), s.cx(), s.cy());
    if (bits & Wire::Up) s.Line(style.element, s.cx(), s.cy(), s.cx(), -kOverrun);
    if (bits & Wire::Right) s.Line(style.element, s.cx(), s.cy(), s.W(), s.cy());
    if (bits & Wire::Down) s.Line(style.element, s.cx(), s.cy(), s.cx(), s.H());
}

void PaintCoilCell(QPainter& painter, const QRect& cell, Cell function, Cell element, Cell operand, const QColor& back,
                   const CellStyle& style) {
    const Surface s{painter, cell};
    if (function == kEmptyCell) return DrawDottedCell(s, back, false);
    const QRect labelArea = CoilLabelArea(cell, element, operand, style);
    QRect picture;
    if (style.symbols == SymbolStyle::Letters) {
        DrawWireWithGap(s, back, style.element, labelArea.width() + kFunctionPicture.width());
        picture =
            QRect(labelArea.left() - kFunctionPicture.width(), cell.top() + (s.H() - kFunctionPicture.height()) / 2,
                  kFunctionPicture.width(), kFunctionPicture.height());
    } else {
        DrawCoilSymbol(s, back, style.element, style.scale);
        picture = QRect(cell.topLeft() + QPoint(3, 3), kFunctionPicture);
    }
    if (QSvgRenderer* drawing = FunctionPicture(function)) drawing->render(&painter, picture);
    DrawLabel(painter, labelArea, CoilLabel(element, operand), style.labelFont);
}

void PaintCommentStrip(QPainter& painter, const QRect& cell, const QString& comment, const CellStyle& style) {
    if (comment.isEmpty()) return;
    // QRect::bottom() is the last row inside, hence the + 1: a cell with top 0 and height 49 has
    // bottom 48, and the strip covers rows 32 to 48.
    const QRect strip(cell.left(), cell.bottom() - kCommentStripHeight + 1, cell.width(), kCommentStripHeight);
    painter.setFont(style.commentFont);
    painter.setPen(kLabelColor);
    const QString shown = QFontMetrics(style.commentFont).elidedText(comment, Qt::ElideRight, strip.width() - 2);
    painter.drawText(strip, Qt::AlignHCenter | Qt::AlignBottom, shown);
}
