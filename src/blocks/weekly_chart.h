// The weekly chart of a time switch: on which rows, from where and how wide its on periods are drawn, and where the
// live cursor stands. Geometry is in twips inside the chart (15 twips are a pixel); the painter, the screen and the
// tests share it.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "blocks/block_rows.h"
#include "platform/clock.h"

struct ChartGeometry {
    static constexpr int kRowLeft = 1200;
    static constexpr int kRowTop = 720;
    static constexpr int kRowPitch = 240;
    static constexpr int kRowWidth = 5772;
    static constexpr int kRowHeight = 132;
    static constexpr int kHourPitch = 240;
    static constexpr int kWidth = 8355;
    static constexpr int kHeight = 2715;
    static constexpr int kMinutesPerDay = 1440;
    // A switch whose period ends the same day is drawn from 23:51 at the latest, so its bar stays visible.
    static constexpr int kLatestDrawnStart = 1431;

    static constexpr int RowTop(int row) { return kRowTop + kRowPitch * row; }
};

struct ChartBar {
    int left = 0;  // twips
    int width = 0;

    bool operator==(const ChartBar&) const = default;
};

// Row 0 is Monday. Each row has a bar for the period that starts on that day and one for the night that runs on
// from the day before.
struct WeekBars {
    std::array<std::optional<ChartBar>, 7> day;
    std::array<std::optional<ChartBar>, 7> overnight;
};

// The weekdays from the first to the last, forward, Sunday (7) followed by Monday (1). A day that is 0 takes the
// other's value; both 0 give no day.
std::vector<int> DayRange(int firstDay, int lastDay);

WeekBars BuildWeekBars(const TimeSwitchSettings& settings);

// The live cursor: the time of day across, the weekday's row down.
struct ChartCursor {
    float x = 0;  // twips
    int y = 0;

    bool operator==(const ChartCursor&) const = default;
};
ChartCursor CursorAt(const LocalTime& time);
