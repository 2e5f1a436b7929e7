/*
 * Draws the weekly chart in twips, turning each coordinate into pixels as it goes to the painter.
 * PaintWeeklyChart puts the names and row bands first, then the hour lines, the bars and the
 * cursor, so bars cover the lines and the cursor lies on top. It takes the bars and the cursor as
 * they are and computes no times. The widget stores copies of both, asks for a repaint through its
 * setters, and lays its light ground before the shared painter runs.
 */
#include "blocks/ui/weekly_chart_view.h"

#include <QPainter>

#include "blocks/preset_text.h"
#include "shell/texts.h"

namespace {

constexpr double kTwipsPerPixel = 15;
const QColor kBarColour(0, 0, 255);
const QColor kCursorColour(255, 0, 0);
const QColor kLineColour(0x37, 0x47, 0x4F);
// The chart's own light ground, so that its dark lines and names read the same under any desktop palette.
const QColor kGround(0xFB, 0xFB, 0xFB);

QRectF InPixels(double left, double top, double width, double height) {
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel};
}

QPointF At(double x, double y) {
    return {x / kTwipsPerPixel, y / kTwipsPerPixel};
}

constexpr std::array<Text, 7> kDayNames{Text::Monday, Text::Tuesday,  Text::Wednesday, Text::Thursday,
                                        Text::Friday, Text::Saturday, Text::Sunday};

}  // namespace

void PaintWeeklyChart(QPainter& painter, const WeekBars& bars, const std::optional<ChartCursor>& cursor) {
    using G = ChartGeometry;
    painter.save();
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(kLineColour);
    for (int hour = 0; hour < 24; ++hour) {
        painter.drawText(InPixels(G::kRowLeft + G::kHourPitch * hour - 60, 240, 240, 252), Qt::AlignCenter,
                         TwoDigits(hour));
    }
    painter.drawText(InPixels(7080, 240, 1200, 252), Qt::AlignLeft | Qt::AlignVCenter, "( Hours )");
    for (int row = 0; row < 7; ++row) {
        const double top = G::RowTop(row);
        painter.drawText(InPixels(0, top - 60, 1092, 252), Qt::AlignRight | Qt::AlignVCenter, GetText(kDayNames[row]));
        painter.fillRect(InPixels(G::kRowLeft, top, G::kRowWidth, G::kRowHeight), QColor(192, 255, 255));
    }
    // Width 0 is a cosmetic pen: one device pixel wide at any painter scale.
    painter.setPen(QPen(kLineColour, 0));
    for (int hour = 1; hour < 24; ++hour) {
        const double x = G::kRowLeft + G::kHourPitch * hour;
        painter.drawLine(At(x, 480), At(x, 2280));
    }
    for (const double x : {1140.0, 7080.0}) painter.drawLine(At(x, 480), At(x, 2280));

    for (int row = 0; row < 7; ++row) {
        for (const auto& bar : {bars.day[row], bars.overnight[row]}) {
            // A night that ends at 00:00 gives an overnight bar of width 0, which is left out.
            if (bar && bar->width > 0)
                painter.fillRect(InPixels(bar->left, G::RowTop(row), bar->width, G::kRowHeight), kBarColour);
        }
    }
    if (cursor) {
        painter.setPen(QPen(kCursorColour, 1.5));
        // The first arrow runs down from the top edge, its tip 16 pixels below at the time of day;
        // the second points left at the weekday's row from beyond the bands.
        const double x = cursor->x;
        painter.drawLine(At(x, 0), At(x, 240));
        painter.drawLine(At(x, 240), At(x - 120, 120));
        painter.drawLine(At(x, 240), At(x + 120, 120));
        const double y = cursor->y;
        painter.drawLine(At(6960, y), At(7200, y));
        painter.drawLine(At(6960, y), At(7080, y - 120));
        painter.drawLine(At(6960, y), At(7080, y + 120));
    }
    painter.restore();
}

WeeklyChartView::WeeklyChartView(const QString& objectName) {
    setObjectName(objectName);
    setFixedSize(sizeHint());
}

QSize WeeklyChartView::sizeHint() const {
    // 8355 / 15 gives 557 pixels across and 2400 / 15 gives 160 down.
    return {static_cast<int>(ChartGeometry::kWidth / kTwipsPerPixel), static_cast<int>(2400 / kTwipsPerPixel)};
}

void WeeklyChartView::SetBars(const WeekBars& bars) {
    bars_ = bars;
    update();
}

void WeeklyChartView::SetCursor(const std::optional<ChartCursor>& cursor) {
    // CursorAt works in whole minutes, so its results within one minute are equal and cost no
    // repaint.
    if (cursor == cursor_) return;
    cursor_ = cursor;
    update();
}

void WeeklyChartView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), kGround);
    PaintWeeklyChart(painter, bars_, cursor_);
}
