// The bars of the weekly chart and the live cursor, against the chart's geometry: rows of 5772 twips from 1200 for
// the 1440 minutes of a day.
#include "blocks/weekly_chart.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kScale = 5772.0F / 1440.0F;

int At(int minutes) {
    return 1200 + static_cast<int>(std::floor(kScale * static_cast<float>(minutes)));
}

int Width(int minutes) {
    return static_cast<int>(std::floor(kScale * static_cast<float>(minutes)));
}

TimeSwitchSettings Switch(int first, int last, int onHour, int onMinute, int offHour, int offMinute) {
    return {.firstDay = first,
            .lastDay = last,
            .onHour = onHour,
            .onMinute = onMinute,
            .offHour = offHour,
            .offMinute = offMinute};
}

TEST(DayRange, RunsForwardAndWrapsAfterSunday) {
    EXPECT_EQ(DayRange(1, 5), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(DayRange(6, 2), (std::vector<int>{6, 7, 1, 2}));
    EXPECT_EQ(DayRange(3, 3), (std::vector<int>{3}));
    EXPECT_EQ(DayRange(0, 4), (std::vector<int>{4}));
    EXPECT_EQ(DayRange(1, 7).size(), 7U);
    EXPECT_TRUE(DayRange(0, 0).empty());
}

TEST(WeekBars, SameDayPeriodOnMondayToFriday) {
    const WeekBars bars = BuildWeekBars(Switch(1, 5, 8, 0, 17, 0));
    for (int row = 0; row < 7; ++row) {
        EXPECT_FALSE(bars.overnight[row]);
        if (row < 5) {
            EXPECT_EQ(bars.day[row], (ChartBar{At(480), Width(540)})) << row;
        } else {
            EXPECT_FALSE(bars.day[row]) << row;
        }
    }
}

TEST(WeekBars, OvernightPeriodRunsOnIntoTheNextRowAndSundayIntoMonday) {
    const WeekBars bars = BuildWeekBars(Switch(5, 7, 22, 0, 6, 0));
    const ChartBar evening{At(1320), 5772 - At(1320) + 1200};
    const ChartBar morning{1200, Width(360)};
    for (const int row : {4, 5, 6}) EXPECT_EQ(bars.day[row], evening) << row;
    for (const int row : {5, 6, 0}) EXPECT_EQ(bars.overnight[row], morning) << row;
    EXPECT_FALSE(bars.day[0]);
    EXPECT_FALSE(bars.overnight[4]);
}

TEST(WeekBars, WeekWrappingRangeFromSaturdayToTuesday) {
    const WeekBars bars = BuildWeekBars(Switch(6, 2, 9, 30, 10, 0));
    for (int row = 0; row < 7; ++row) EXPECT_EQ(bars.day[row].has_value(), row <= 1 || row >= 5) << row;
}

TEST(WeekBars, EdgeTimes) {
    // A period that starts late in the day is drawn from 23:51 so that it shows.
    EXPECT_EQ(BuildWeekBars(Switch(1, 1, 23, 55, 23, 58)).day[0], (ChartBar{At(1431), Width(1438 - 1431)}));
    // Equal times: on from 08:00 to 08:00 the next day.
    const WeekBars equal = BuildWeekBars(Switch(2, 2, 8, 0, 8, 0));
    EXPECT_EQ(equal.day[1], (ChartBar{At(480), 5772 - At(480) + 1200}));
    EXPECT_EQ(equal.overnight[2], (ChartBar{1200, Width(480)}));
    // Both at midnight: the day bar fills the row and the night bar is empty.
    const WeekBars midnight = BuildWeekBars(Switch(3, 3, 0, 0, 0, 0));
    EXPECT_EQ(midnight.day[2], (ChartBar{1200, 5772}));
    EXPECT_EQ(midnight.overnight[3], (ChartBar{1200, 0}));
    // No weekday chosen: nothing.
    const WeekBars none = BuildWeekBars(Switch(0, 0, 8, 0, 9, 0));
    EXPECT_TRUE(std::ranges::none_of(none.day, [](const auto& bar) { return bar.has_value(); }));
}

TEST(ChartCursor, StandsAtTheWeekdayAndTimeOfDay) {
    const ChartCursor wednesday = CursorAt({.weekday = 3, .hour = 13, .minute = 30});
    EXPECT_FLOAT_EQ(wednesday.x, 1200 + 810 * kScale);
    EXPECT_EQ(wednesday.y, 720 + 2 * 240);
    EXPECT_EQ(CursorAt({.weekday = 7}).y, 720 + 6 * 240);
}

}  // namespace
