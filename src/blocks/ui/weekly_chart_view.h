// The weekly chart of the time switch dialog: seven rows, Monday at the top, by 24 hours, the switch's on periods as
// blue bars and, while a simulation runs, a red cursor at the PC's weekday and time of day. One painter draws it for
// the screen, the printer and the tests, at its designed geometry (15 twips a pixel).
#pragma once

#include <QWidget>

#include <optional>

#include "blocks/weekly_chart.h"

class QPainter;

void PaintWeeklyChart(QPainter& painter, const WeekBars& bars, const std::optional<ChartCursor>& cursor);

class WeeklyChartView final : public QWidget {
public:
    explicit WeeklyChartView(const QString& objectName);

    const WeekBars& Bars() const { return bars_; }
    void SetBars(const WeekBars& bars);
    // Nothing hides the cursor. It repaints only when the cursor moved.
    void SetCursor(const std::optional<ChartCursor>& cursor);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WeekBars bars_;
    std::optional<ChartCursor> cursor_;
};
