/*
 * Paints a timer mode's function diagram from the table that DiagramOf returns, and wraps the
 * painter in a fixed-size widget. PaintTimingDiagram lays down the ground and frame, the row
 * names, the guide lines, the three waveforms and last the marked set times, so later layers cover
 * earlier ones. Instants become x by their share of diagram.length across the plot, and row
 * heights are fractions of the area, so the drawing scales with the area it is given. The widget
 * holds just the mode number and draws the whole picture anew from it at each paint event.
 */
#include "blocks/ui/timing_diagram_view.h"

#include <QPainter>
#include <QPainterPath>

#include "blocks/timing_diagrams.h"

namespace {

const QColor kGround(0xE8, 0xF5, 0xE9);
const QColor kFrame(0x43, 0xA0, 0x47);
const QColor kSignal(0x21, 0x21, 0x21);
const QColor kGuide(0xF9, 0xA8, 0x25);
const QColor kMark(0x37, 0x47, 0x4F);

// The picture's rows, as fractions of its height: the label column, then the three signals and the set times.
constexpr double kLabelWidth = 0.15;
// Rows lie 0.24 apart and a signal rises 0.14, which leaves 0.10 of the height free between a
// row's high level and the low level above it.
constexpr double kRowHeight = 0.14;
constexpr std::array<double, 3> kRowBase{0.26, 0.50, 0.74};  // the low level of T, R and Vodiz
constexpr double kMarkRow = 0.88;

// An edge list holds instants without levels: the signal starts low and each edge flips it, so the
// edges must ascend. With length 10 and edges 2 and 5 it is low to 2, high to 5 and low to the
// right border; an edge at 0 makes it start high.
void DrawSignal(QPainter& painter, const Edges& edges, double length, const QRectF& plot, double base) {
    const auto x = [&](double instant) { return plot.left() + plot.width() * instant / length; };
    const double low = plot.top() + plot.height() * base;
    const double high = low - plot.height() * kRowHeight;
    QPainterPath path({plot.left(), low});
    bool isHigh = false;
    for (const double edge : edges) {
        const double y = isHigh ? high : low;
        path.lineTo(x(edge), y);
        isHigh = !isHigh;
        path.lineTo(x(edge), isHigh ? high : low);
    }
    path.lineTo(plot.right(), isHigh ? high : low);
    painter.drawPath(path);
}

// Direction 1 points right and -1 left; both strokes run back from the tip.
void DrawArrowHead(QPainter& painter, QPointF tip, double direction, double size) {
    painter.drawLine(tip, tip + QPointF(-direction * size, -size / 2));
    painter.drawLine(tip, tip + QPointF(-direction * size, size / 2));
}

void DrawSpan(QPainter& painter, const MarkedSpan& span, double length, const QRectF& plot) {
    const double from = plot.left() + plot.width() * span.from / length;
    const double to = plot.left() + plot.width() * span.to / length;
    const double y = plot.top() + plot.height() * kMarkRow;
    // A third of the span at most, so that the two heads cannot meet: a span of 9 pixels gets
    // heads of 3, and from 12 on they stay at 4.
    const double head = std::min(4.0, (to - from) / 3);
    painter.drawLine(QPointF(from, y), QPointF(to, y));
    DrawArrowHead(painter, {from, y}, -1, head);
    DrawArrowHead(painter, {to, y}, 1, head);

    QFont font = painter.font();
    const double size = plot.height() * 0.08;
    font.setPixelSize(static_cast<int>(size));
    painter.setFont(font);
    const QRectF letter(from, y + 1, to - from, size + 2);
    if (span.label == SetTime::T) {
        painter.drawText(letter, Qt::AlignHCenter | Qt::AlignTop, "t");
        return;
    }
    // t with its index below: "on" or "off".
    const QString index = span.label == SetTime::On ? "on" : "off";
    QFont small = font;
    small.setPixelSize(std::max(1, static_cast<int>(size * 0.75)));
    const double tWidth = QFontMetricsF(font).horizontalAdvance(u't');
    const double indexWidth = QFontMetricsF(small).horizontalAdvance(index);
    const double left = (from + to - tWidth - indexWidth) / 2;
    // Drawing at a point sets the baseline, so the index sinks by 0.3 of the letter size: in a
    // picture 150 high the size is 12, t stands at 145 and the index at 148.6, still inside.
    painter.drawText(QPointF(left, y + 1 + size), "t");
    painter.setFont(small);
    painter.drawText(QPointF(left + tWidth, y + 1 + size * 1.3), index);
}

}  // namespace

void PaintTimingDiagram(QPainter& painter, const QRectF& area, int mode) {
    const TimingDiagram& diagram = DiagramOf(mode);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, kGround);
    painter.setPen(QPen(kFrame, 1));
    painter.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));

    const QRectF plot(area.left() + area.width() * kLabelWidth, area.top(), area.width() * (1 - kLabelWidth - 0.03),
                      area.height());

    QFont font = painter.font();
    font.setPixelSize(static_cast<int>(area.height() * 0.085));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(kSignal);
    const std::array<const char*, 3> labels{"T", "R", "Vodiz"};
    for (int row = 0; row < 3; ++row) {
        const double low = area.top() + area.height() * kRowBase[row];
        const QRectF label(area.left() + 3, low - area.height() * kRowHeight, area.width() * kLabelWidth - 6,
                           area.height() * kRowHeight);
        painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, labels[row]);
    }

    painter.setPen(QPen(kGuide, 1, Qt::SolidLine));
    const double guideTop = area.top() + area.height() * (kRowBase[0] - kRowHeight - 0.04);
    const double guideBottom = area.top() + area.height() * (kMarkRow + 0.02);
    for (const double instant : GuideInstants(diagram)) {
        const double x = plot.left() + plot.width() * instant / diagram.length;
        painter.drawLine(QPointF(x, guideTop), QPointF(x, guideBottom));
    }

    painter.setPen(QPen(kSignal, 1.5));
    painter.setBrush(Qt::NoBrush);
    const std::array<const Edges*, 3> waveforms{&diagram.trigger, &diagram.reset, &diagram.output};
    // Waveforms, labels and kRowBase share one row index, so their orders must agree.
    for (int row = 0; row < 3; ++row) DrawSignal(painter, *waveforms[row], diagram.length, plot, kRowBase[row]);

    painter.setPen(QPen(kMark, 1));
    font.setBold(false);
    painter.setFont(font);
    for (const MarkedSpan& span : diagram.spans) DrawSpan(painter, span, diagram.length, plot);
    painter.restore();
}

TimingDiagramView::TimingDiagramView(const QString& objectName) {
    setObjectName(objectName);
    setFixedSize(kDiagramSize);
}

void TimingDiagramView::SetMode(int mode) {
    if (mode == mode_) return;
    mode_ = mode;
    update();
}

void TimingDiagramView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    PaintTimingDiagram(painter, rect(), mode_);
}
