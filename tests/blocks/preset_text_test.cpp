// The texts of presets and elapsed times: rounded once, then split.
#include "blocks/preset_text.h"

#include <gtest/gtest.h>

#include "shell/decimal_separator.h"

namespace {

// Checks the text functions for elapsed times, presets, tenths and counts against fixed strings.
// They share the global decimal separator, so a test that changes it must restore it.
struct ElapsedCase {
    double seconds;
    TimeBase base;
    const char* text;
};

TEST(ElapsedText, RoundsOnceThenSplits) {
    // Splitting before rounding would turn 59.6 s into "00:60"; rounded first it is 60 s, "01:00".
    // Hours and minutes drop the leftover seconds: 3599 s is 59 whole minutes.
    const std::array cases{
        ElapsedCase{12.34, TimeBase::Seconds, "012.3 s"},
        ElapsedCase{999.96, TimeBase::Seconds, "1000.0 s"},
        ElapsedCase{75.4, TimeBase::MinutesSeconds, "01:15 m:s"},
        ElapsedCase{59.6, TimeBase::MinutesSeconds, "01:00 m:s"},
        ElapsedCase{119.5, TimeBase::MinutesSeconds, "02:00 m:s"},  // halves go to the even second
        ElapsedCase{118.5, TimeBase::MinutesSeconds, "01:58 m:s"},
        ElapsedCase{3599, TimeBase::HoursMinutes, "00:59 h:m"},
        ElapsedCase{3599.6, TimeBase::HoursMinutes, "01:00 h:m"},
        ElapsedCase{5400, TimeBase::HoursMinutes, "01:30 h:m"},
    };
    for (const ElapsedCase& c : cases) EXPECT_EQ(ElapsedText(c.seconds, c.base), c.text) << c.seconds;
}

TEST(ElapsedText, UsesTheLocalesSeparator) {
    gstrDecimalSep = u',';
    EXPECT_EQ(ElapsedText(12.34, TimeBase::Seconds), "012,3 s");
    EXPECT_EQ(TenthsText(0.1), "000,1");
    // The next test expects a point again.
    gstrDecimalSep = u'.';
}

TEST(PresetText, EachTimeBase) {
    // Seconds use three whole digits and a tenth; the other bases use two pairs.
    EXPECT_EQ(PresetText({TimeBase::Seconds, {0, 1, 2, 5}}), "012.5 s");
    EXPECT_EQ(PresetText({TimeBase::MinutesSeconds, {0, 1, 3, 0}}), "01:30 m:s");
    EXPECT_EQ(PresetText({TimeBase::HoursMinutes, {0, 2, 0, 0}}), "02:00 h:m");
    EXPECT_EQ(CountText(150), "00150");
}

}  // namespace
