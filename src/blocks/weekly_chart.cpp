/*
 * Turns a time switch's days and minutes into bar positions in twips. BuildWeekBars asks DayRange
 * for the weekdays and gives each one bar, or two when the period runs past midnight; CursorAt
 * uses the same scale, so cursor and bars line up.
 */
#include "blocks/weekly_chart.h"

#include <algorithm>
#include <cmath>

namespace {

// The scale and its products are single precision, and a bar takes the whole twips at or below them.
int Twips(float scale, int minutes) {
    return static_cast<int>(std::floor(scale * static_cast<float>(minutes)));
}

constexpr float kScale = static_cast<float>(ChartGeometry::kRowWidth) / ChartGeometry::kMinutesPerDay;

}  // namespace

std::vector<int> DayRange(int firstDay, int lastDay) {
    if (lastDay == 0) lastDay = firstDay;
    if (firstDay == 0) firstDay = lastDay;
    if (firstDay == 0) return {};
    int count = lastDay - firstDay + 1;
    // From Saturday (6) to Tuesday (2) the count is -3, and 7 more make 4: 6, 7, 1, 2.
    if (lastDay < firstDay) count += 7;
    std::vector<int> days;
    for (int day = firstDay; std::ssize(days) < count; day = day % 7 + 1) days.push_back(day);
    return days;
}

WeekBars BuildWeekBars(const TimeSwitchSettings& settings) {
    WeekBars bars;
    int on = settings.OnMinuteOfDay();
    const int off = settings.OffMinuteOfDay();
    for (const int day : DayRange(settings.firstDay, settings.lastDay)) {
        const int row = day - 1;
        if (off > on) {
            const int start = std::min(on, ChartGeometry::kLatestDrawnStart);
            bars.day[row] = ChartBar{ChartGeometry::kRowLeft + Twips(kScale, start), Twips(kScale, off - start)};
        } else {
            // Equal times come here too, as a period of 24 hours. On at 23:00 and off at 01:00
            // give left 6731 and width 241, then 240 on the next row; Sunday's night wraps to
            // Monday.
            const int left = ChartGeometry::kRowLeft + Twips(kScale, on);
            bars.day[row] = ChartBar{left, ChartGeometry::kRowWidth - left + ChartGeometry::kRowLeft};
            bars.overnight[(row + 1) % 7] = ChartBar{ChartGeometry::kRowLeft, Twips(kScale, off)};
        }
    }
    return bars;
}

ChartCursor CursorAt(const LocalTime& time) {
    const int minutes = time.hour * 60 + time.minute;
    const int row = std::clamp(time.weekday, 1, 7) - 1;
    return {kScale * static_cast<float>(minutes) + ChartGeometry::kRowLeft, ChartGeometry::RowTop(row)};
}
