// The texts of timer presets and elapsed times, of counts and of analog values, as the dialogs, the Parameters window,
// the device screen and the printed listings show them. A time is rounded once, to what its unit shows, and only then
// split into its two parts, so 59.6 s reads 01:00 and never 00:00.
#pragma once

#include <QString>

#include "blocks/block_rows.h"

// Seconds with three integer digits and the tenth, "012.5", with the locale's decimal separator.
QString TenthsText(double seconds);

// A time in minutes and seconds, or hours and minutes, after rounding to the whole second (halves to even).
struct ClockParts {
    int first = 0;   // minutes, or hours
    int second = 0;  // seconds, or minutes
};
ClockParts SplitSeconds(double seconds, TimeBase base);

// Two digits each, "01", as the preset and live boxes show a part.
QString TwoDigits(int value);

// "012.5 s", "01:30 m:s", "02:00 h:m": a stored preset, as the Parameters window and the listings show it.
QString PresetText(const TimerPreset& preset);

// The elapsed time of a running phase in the unit of the preset it runs against: "012.3 s", "01:15 m:s".
QString ElapsedText(double seconds, TimeBase base);

// "00150": five digits with leading zeros.
QString CountText(int count);

// "0512": an analog value or reference count, four digits with leading zeros.
QString AnalogText(int value);
