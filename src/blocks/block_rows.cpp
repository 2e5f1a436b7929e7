/*
 * Converts rows of the block table to settings structs and back. The Read functions mask, shift
 * and cap the stored bytes; the matching Write functions clamp the settings before packing them,
 * so each pair must agree on the bit and digit positions. The Write functions work on the existing
 * row, because its flag byte also holds bits that the settings do not carry, such as the used bit.
 * WriteTimer also reports what changed, by comparing before it stores.
 */
#include "blocks/block_rows.h"

#include <algorithm>

namespace {

bool IsLocked(Byte flags) {
    return (flags & BlockFlag::Locked) != 0;
}

// Changes one bit and returns the other flags as they were; the casts narrow the int that the bit
// operators yield.
Byte WithLocked(Byte flags, bool locked) {
    return locked ? static_cast<Byte>(flags | BlockFlag::Locked) : static_cast<Byte>(flags & ~BlockFlag::Locked);
}

PresetDigits ReadDigits(const TimerRow& row, int first) {
    PresetDigits digits{};
    for (int i = 0; i < 4; ++i) digits[i] = std::min<Byte>(row[first + i], 9);
    return digits;
}

// A preset of zero does not run: the least is 0.1 s, or 00:01.
TimerPreset AtLeastTheMinimum(TimerPreset preset) {
    for (Byte& digit : preset.digits) digit = std::min<Byte>(digit, 9);
    // The third digit is the tens of seconds or minutes, so 0 0 7 5 in minutes and seconds becomes
    // 0 0 5 5, or 00:55.
    if (preset.base != TimeBase::Seconds) preset.digits[2] = std::min<Byte>(preset.digits[2], 5);
    if (preset.digits == PresetDigits{0, 0, 0, 0}) preset.digits[3] = 1;
    return preset;
}

}  // namespace

// WriteTimer stores the enum's own number, so 1 and 2 have to stay the values of these
// enumerators. Other nibbles read as seconds.
TimeBase TimeBaseOf(int nibble) {
    return nibble == 1 ? TimeBase::MinutesSeconds : nibble == 2 ? TimeBase::HoursMinutes : TimeBase::Seconds;
}

// Works from the left, ten times the value so far plus the digit: 0 0 1 5 0 gives 150.
int NumberOfDigits(std::span<const Byte> digits) {
    int value = 0;
    for (const Byte digit : digits) value = value * 10 + std::min<Byte>(digit, 9);
    return value;
}

// Digits that do not fit the span are lost, and a negative value would give negative remainders,
// so callers clamp first. 150 in five places becomes 0 0 1 5 0.
void StoreDigits(int value, std::span<Byte> digits) {
    // Testing before the decrement lets the unsigned index reach 0 without wrapping round.
    for (std::size_t place = digits.size(); place-- > 0;) {  // the units last
        digits[place] = static_cast<Byte>(value % 10);
        value /= 10;
    }
}

TimerSettings ReadTimer(const TimerRow& row) {
    TimerSettings settings;
    settings.locked = IsLocked(row[TimerField::Flags]);
    const int mode = row[TimerField::Mode];
    // The mode serves as an index into the table of timer modes, so an unknown one falls back to
    // 0.
    settings.mode = mode < kTimerModeCount ? mode : 0;
    settings.preset1 = {TimeBaseOf(row[TimerField::TimeBases] & 0x0F), ReadDigits(row, TimerField::Preset1)};
    // A byte of 0x21 gives the first preset minutes and seconds and the second hours and minutes.
    settings.preset2 = {TimeBaseOf(row[TimerField::TimeBases] >> 4), ReadDigits(row, TimerField::Preset2)};
    return settings;
}

TimerChange WriteTimer(const TimerSettings& settings, TimerRow& row) {
    // The comparisons below use the corrected presets: entering 0000 over a stored 0001 counts as
    // no change.
    const TimerPreset preset1 = AtLeastTheMinimum(settings.preset1);
    const TimerPreset preset2 = AtLeastTheMinimum(settings.preset2);
    const int mode = std::clamp(settings.mode, 0, kTimerModeCount - 1);
    const int secondBase = HasTwoPresets(mode) ? static_cast<int>(preset2.base) : 0;
    const auto bases = static_cast<Byte>(static_cast<int>(preset1.base) | secondBase << 4);

    TimerChange change;
    // Compared before the row is overwritten below. Leaving a two-preset mode clears the upper
    // nibble, so that alone can count as a changed base.
    change.baseChanged = bases != row[TimerField::TimeBases];
    for (int i = 0; i < 4; ++i) {
        change.presetChanged |= row[TimerField::Preset1 + i] != preset1.digits[i];
        change.presetChanged |= row[TimerField::Preset2 + i] != preset2.digits[i];
    }
    row[TimerField::Flags] = WithLocked(row[TimerField::Flags], settings.locked);
    row[TimerField::TimeBases] = bases;
    row[TimerField::Mode] = static_cast<Byte>(mode);
    std::copy(preset1.digits.begin(), preset1.digits.end(), row.begin() + TimerField::Preset1);
    std::copy(preset2.digits.begin(), preset2.digits.end(), row.begin() + TimerField::Preset2);
    return change;
}

CounterSettings ReadCounter(const CounterRow& row) {
    const Byte flags = row[CounterField::Flags];
    return {.locked = IsLocked(flags),
            .retentive = (flags & BlockFlag::Retentive) != 0,
            .preset = NumberOfDigits(std::span(row).subspan(CounterField::Preset, 5))};
}

void WriteCounter(const CounterSettings& settings, CounterRow& row) {
    Byte flags = WithLocked(row[CounterField::Flags], settings.locked);
    flags = settings.retentive ? static_cast<Byte>(flags | BlockFlag::Retentive)
                               : static_cast<Byte>(flags & ~BlockFlag::Retentive);
    row[CounterField::Flags] = flags;
    StoreDigits(std::clamp(settings.preset, 0, kLargestCount), std::span(row).subspan(CounterField::Preset, 5));
}

CompareSettings ReadCompare(const CompareRow& row) {
    const Byte flags = row[CompareField::Flags];
    const Byte counters = row[CompareField::Counters];
    CompareSettings settings;
    settings.locked = IsLocked(flags);
    settings.op = (flags >> 4) < kOperatorCount ? flags >> 4 : 0;
    settings.first = counters & 0x0F;
    // Counters of 0x52 mean C3 against C6 when the flag is clear; when it is set, the upper nibble
    // is ignored.
    if ((flags & BlockFlag::WithConstant) == 0) settings.second = counters >> 4;
    settings.constant = NumberOfDigits(std::span(row).subspan(CompareField::Constant, 5));
    return settings;
}

void WriteCompare(const CompareSettings& settings, CompareRow& row, bool clearRow) {
    Byte flags = clearRow ? Byte{0} : row[CompareField::Flags];
    flags = WithLocked(flags, settings.locked);
    flags = settings.second ? static_cast<Byte>(flags & ~BlockFlag::WithConstant)
                            : static_cast<Byte>(flags | BlockFlag::WithConstant);
    // The operator shares the flag byte: the upper nibble is replaced whole, and the flags in the
    // lower nibble stay.
    flags = static_cast<Byte>((flags & 0x0F) | std::clamp(settings.op, 0, kOperatorCount - 1) << 4);
    row[CompareField::Flags] = flags;
    const auto constant = std::span(row).subspan(CompareField::Constant, 5);
    // Choosing a second counter overwrites the stored constant, so reading the row back gives 0
    // for it.
    StoreDigits(settings.second ? 0 : std::clamp(settings.constant, 0, kLargestCount), constant);
    const int first = std::clamp(settings.first, 0, kCounterCount - 1);
    row[CompareField::Counters] =
        static_cast<Byte>(settings.second ? std::clamp(*settings.second, 0, kCounterCount - 1) << 4 | first : first);
}

AnalogSettings ReadAnalog(const AnalogRow& row) {
    const Byte operands = row[AnalogField::Operands];
    AnalogSettings settings;
    settings.locked = IsLocked(row[AnalogField::Flags]);
    settings.first = (operands >> 1) & 7;
    const int second = operands >> 4;
    // Values from kReferenceOperand up select the reference count and leave second empty.
    if (second < kReferenceOperand) settings.second = second;
    // High byte 2 and low byte 0 give 512; a pair above 3 and 255 is capped at 1023.
    settings.reference =
        std::min(row[AnalogField::ReferenceHigh] * 256 + row[AnalogField::ReferenceLow], kLargestReference);
    settings.op = row[AnalogField::Operator] < kOperatorCount ? row[AnalogField::Operator] : 0;
    return settings;
}

void WriteAnalog(const AnalogSettings& settings, AnalogRow& row) {
    const int reference = std::clamp(settings.reference, 0, kLargestReference);
    const int second = settings.second ? std::clamp(*settings.second, 0, 7) : kReferenceOperand;
    row[AnalogField::Flags] = WithLocked(row[AnalogField::Flags], settings.locked);
    row[AnalogField::ReferenceHigh] = static_cast<Byte>(reference / 256);
    row[AnalogField::ReferenceLow] = static_cast<Byte>(reference % 256);
    // Inputs 2 and 3 (V3 and V4) pack as 2 << 1 | 3 << 4 = 52; bit 0 stays clear.
    row[AnalogField::Operands] = static_cast<Byte>(std::clamp(settings.first, 0, 7) << 1 | second << 4);
    row[AnalogField::Operator] = static_cast<Byte>(std::clamp(settings.op, 0, kOperatorCount - 1));
}

TimeSwitchSettings ReadTimeSwitch(const TimeSwitchRow& row) {
    // A day above 7 becomes 0, none chosen, rather than Sunday, while the hours and minutes below
    // are capped at their largest value.
    const auto day = [&](int field) { return row[field] <= 7 ? int{row[field]} : 0; };
    return {.locked = IsLocked(row[TimeSwitchField::Flags]),
            .firstDay = day(TimeSwitchField::FirstDay),
            .lastDay = day(TimeSwitchField::LastDay),
            .onHour = std::min<int>(row[TimeSwitchField::OnHour], 23),
            .onMinute = std::min<int>(row[TimeSwitchField::OnMinute], 59),
            .offHour = std::min<int>(row[TimeSwitchField::OffHour], 23),
            .offMinute = std::min<int>(row[TimeSwitchField::OffMinute], 59)};
}

void WriteTimeSwitch(const TimeSwitchSettings& settings, TimeSwitchRow& row) {
    row[TimeSwitchField::Flags] = WithLocked(row[TimeSwitchField::Flags], settings.locked);
    row[TimeSwitchField::FirstDay] = static_cast<Byte>(std::clamp(settings.firstDay, 0, 7));
    row[TimeSwitchField::LastDay] = static_cast<Byte>(std::clamp(settings.lastDay, 0, 7));
    row[TimeSwitchField::OnHour] = static_cast<Byte>(std::clamp(settings.onHour, 0, 23));
    row[TimeSwitchField::OnMinute] = static_cast<Byte>(std::clamp(settings.onMinute, 0, 59));
    row[TimeSwitchField::OffHour] = static_cast<Byte>(std::clamp(settings.offHour, 0, 23));
    row[TimeSwitchField::OffMinute] = static_cast<Byte>(std::clamp(settings.offMinute, 0, 59));
}
