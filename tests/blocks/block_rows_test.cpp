// A block's stored row and the settings its dialog shows, both ways, for each kind; stored values out of range.
#include "blocks/block_rows.h"

#include <gtest/gtest.h>

namespace {

// Checks the conversions between stored byte rows and the settings structs, with no dialog
// involved. Most tests read a literal row, or write settings into a fresh one, and compare field
// by field or as a whole row. Values out of range are expected to come back as valid ones, in some
// fields cut to the limit and in others replaced by a default. The literals spell out the byte
// layout, so a changed layout shows up here first.
TEST(TimerRow, ReadsAndWritesEveryField) {
    // Locked, mode 4, preset 1 in MM:SS 01:30, preset 2 in HH:MM 02:00.
    const TimerRow stored{BlockFlag::Used | BlockFlag::Locked, 0x21, 4, 0, 1, 3, 0, 0, 2, 0, 0};
    // In 0x21 the low half, 1, is the time base of preset 1 and the high half, 2, that of preset
    // 2. Mode follows, then four digits for each preset.
    const TimerSettings timer = ReadTimer(stored);
    EXPECT_TRUE(timer.locked);
    EXPECT_EQ(timer.mode, 4);
    EXPECT_EQ(timer.preset1, (TimerPreset{TimeBase::MinutesSeconds, {0, 1, 3, 0}}));
    EXPECT_EQ(timer.preset2, (TimerPreset{TimeBase::HoursMinutes, {0, 2, 0, 0}}));

    // Starts with the used bit alone. The settings do not carry that bit, so matching the stored
    // row proves that WriteTimer keeps it.
    TimerRow written{BlockFlag::Used};
    const TimerChange change = WriteTimer(timer, written);
    EXPECT_EQ(written, stored);
    EXPECT_TRUE(change.baseChanged);
    EXPECT_TRUE(change.presetChanged);
    // Changes are judged against what the row held before the write, so writing the same settings
    // again reports none.
    EXPECT_FALSE(WriteTimer(timer, written).presetChanged);
}

TEST(TimerRow, OnePresetModeStoresNoSecondTimeBaseButKeepsItsDigits) {
    TimerSettings timer{
        .mode = 2, .preset1 = {TimeBase::Seconds, {0, 0, 1, 5}}, .preset2 = {TimeBase::HoursMinutes, {0, 3, 0, 0}}};
    TimerRow row{};
    WriteTimer(timer, row);
    // Both halves are 0: seconds for preset 1, and nothing for preset 2 although its settings say
    // hours and minutes.
    EXPECT_EQ(row[TimerField::TimeBases], 0);
    EXPECT_EQ(row[TimerField::Preset2 + 1], 3);
}

TEST(TimerRow, StoredValuesOutOfRangeReadAsValidOnesAndAreNeverWritten) {
    // Mode 200 falls back to 0 and the unknown time base to seconds, while the digits 12 and 250
    // are cut to 9.
    const TimerRow stored{0, 0x5F, 200, 12, 9, 250, 9, 0, 0, 0, 0};
    const TimerSettings timer = ReadTimer(stored);
    EXPECT_EQ(timer.mode, 0);
    EXPECT_EQ(timer.preset1.base, TimeBase::Seconds);
    EXPECT_EQ(timer.preset1.digits, (PresetDigits{9, 9, 9, 9}));

    // A zero preset becomes the least, 00:01; seconds above 59 cannot be stored.
    TimerRow row{};
    WriteTimer({.mode = 40,
                .preset1 = {TimeBase::MinutesSeconds, {0, 0, 0, 0}},
                .preset2 = {TimeBase::MinutesSeconds, {1, 2, 9, 9}}},
               row);
    // Writing cuts a mode of 40 to the highest, 12, unlike reading, which turned 200 into 0.
    EXPECT_EQ(row[TimerField::Mode], 12);
    EXPECT_EQ((PresetDigits{row[3], row[4], row[5], row[6]}), (PresetDigits{0, 0, 0, 1}));
    EXPECT_EQ((PresetDigits{row[7], row[8], row[9], row[10]}), (PresetDigits{1, 2, 5, 9}));
}

TEST(CounterRow, PresetDigitsAndFlags) {
    // Digits are stored highest first: 0, 0, 1, 5, 0 is 150.
    const CounterRow stored{BlockFlag::Used | BlockFlag::Retentive, 0, 0, 1, 5, 0};
    const CounterSettings counter = ReadCounter(stored);
    EXPECT_EQ(counter.preset, 150);
    EXPECT_TRUE(counter.retentive);
    EXPECT_FALSE(counter.locked);

    CounterRow row{BlockFlag::Used};
    WriteCounter({.locked = true, .retentive = false, .preset = 123456}, row);
    // 123456 does not fit in five digits and becomes 99999, not its last five digits.
    EXPECT_EQ(row, (CounterRow{BlockFlag::Used | BlockFlag::Locked, 9, 9, 9, 9, 9}));
    // The leading 12 counts as 9, which gives 90000.
    EXPECT_EQ(ReadCounter({0, 12, 0, 0, 0, 0}).preset, 90000);
}

TEST(CompareRow, TheTwoFormsOfARow) {
    struct Case {
        CompareRow stored;
        CompareSettings settings;
    };
    // The operator sits in the flags byte, shifted by 4. With a constant, the next five bytes are
    // its digits, 0 1 5 0 0 for 1500, and the last byte is the first counter. With two counters,
    // the last byte holds the first in its low half and the second in its high half: 2 << 4 | 15
    // is C16 with C3.
    const std::array cases{
        // C2 >= the constant 1500.
        Case{{BlockFlag::WithConstant | 2 << 4, 0, 1, 5, 0, 0, 1}, {.op = 2, .first = 1, .constant = 1500}},
        // C16 <> C3, locked.
        Case{{BlockFlag::Locked | 5 << 4, 0, 0, 0, 0, 0, 2 << 4 | 15},
             {.locked = true, .op = 5, .first = 15, .second = 2}},
    };
    for (const Case& c : cases) {
        const CompareSettings read = ReadCompare(c.stored);
        EXPECT_EQ(read.op, c.settings.op);
        EXPECT_EQ(read.first, c.settings.first);
        EXPECT_EQ(read.second, c.settings.second);
        EXPECT_EQ(read.locked, c.settings.locked);
        CompareRow row{};
        WriteCompare(c.settings, row, true);
        EXPECT_EQ(row, c.stored);
    }
}

TEST(CompareRow, ANewRowComparesC1WithItselfAndABadOperatorReadsAsGreater) {
    // Operators are shifted by 4, so 128 would be operator 8; it reads as 0. The last byte of 0
    // names C1 on both sides.
    const CompareSettings compare = ReadCompare({128, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(compare.op, 0);
    EXPECT_TRUE(compare.SameCounterTwice());

    // Outside a simulation the row is cleared first, so the used bit waits for the next check; during one it stays.
    CompareRow row{BlockFlag::Used | BlockFlag::Locked, 1, 2, 3, 4, 5, 0};
    WriteCompare({.locked = true, .op = 1, .first = 3, .second = 4}, row, false);
    // With false the used bit survives; with true, below, the same row ends up with the operator
    // alone. The old constant digits go to 0 either way.
    EXPECT_EQ(row, (CompareRow{BlockFlag::Used | BlockFlag::Locked | 1 << 4, 0, 0, 0, 0, 0, 4 << 4 | 3}));
    WriteCompare({.op = 1, .first = 3, .second = 4}, row, true);
    EXPECT_EQ(row[CompareField::Flags], 1 << 4);
}

TEST(AnalogRow, OperandsAndReference) {
    struct Case {
        AnalogSettings settings;
        Byte operands;
    };
    // V1 with the reference gives 128, V8 with V1 gives 14.
    for (const Case& c : {Case{{.first = 0, .reference = 1023}, 128}, Case{{.first = 7, .second = 0}, 14}}) {
        AnalogRow row{};
        WriteAnalog(c.settings, row);
        EXPECT_EQ(row[AnalogField::Operands], c.operands);
        EXPECT_EQ(ReadAnalog(row).second, c.settings.second);
    }
    AnalogRow row{};
    WriteAnalog({.reference = 1023}, row);
    EXPECT_EQ(row[AnalogField::ReferenceHigh], 3);
    EXPECT_EQ(row[AnalogField::ReferenceLow], 255);
    EXPECT_EQ(ReadAnalog({0, 0, 128, 128, 0, 0}).reference, 128);
}

TEST(AnalogRow, StoredValuesOutOfRange) {
    // A high byte of 120 makes 120 * 256 = 30720, cut to 1023. Operator 9 falls back to 0, and
    // operand bits 14 are still V8.
    const AnalogSettings analog = ReadAnalog({0, 120, 0, 0xF0 | 14, 9, 0});
    EXPECT_EQ(analog.reference, 1023);
    EXPECT_EQ(analog.second, std::nullopt);  // codes 8-15 all stand for the reference
    EXPECT_EQ(analog.op, 0);
    EXPECT_EQ(analog.first, 7);
}

TEST(TimeSwitchRow, DaysAndTimes) {
    const TimeSwitchRow stored{BlockFlag::Used, 5, 7, 22, 0, 6, 30};
    const TimeSwitchSettings time = ReadTimeSwitch(stored);
    EXPECT_EQ(time.OnMinuteOfDay(), 22 * 60);
    EXPECT_EQ(time.OffMinuteOfDay(), 6 * 60 + 30);
    TimeSwitchRow row{BlockFlag::Used};
    WriteTimeSwitch(time, row);
    EXPECT_EQ(row, stored);

    // A bad weekday reads as 0, no day chosen, rather than as the nearest day. Hours and minutes
    // are cut to 23 and 59 instead.
    const TimeSwitchSettings bad = ReadTimeSwitch({0, 9, 200, 24, 60, 99, 61});
    EXPECT_EQ(bad.firstDay, 0);
    EXPECT_EQ(bad.lastDay, 0);
    EXPECT_EQ(bad.onHour, 23);
    EXPECT_EQ(bad.onMinute, 59);
}

}  // namespace
