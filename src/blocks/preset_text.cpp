/*
 * Formats times, counts and analog values as text padded with zeros; PresetText and ElapsedText
 * share TenthsText for times in seconds.
 */
#include "blocks/preset_text.h"

#include <cmath>

#include "shell/decimal_separator.h"

QString TenthsText(double seconds) {
    // Rounding to whole tenths before splitting lets the carry through: 59.96 becomes 600 tenths,
    // shown as 060.0.
    const auto tenths = static_cast<long long>(std::round(seconds * 10));
    return QString("%1%2%3").arg(tenths / 10, 3, 10, QChar(u'0')).arg(gstrDecimalSep).arg(tenths % 10);
}

ClockParts SplitSeconds(double seconds, TimeBase base) {
    // A negative time counts as zero.
    const auto whole = static_cast<long long>(std::nearbyint(std::max(seconds, 0.0)));
    // Seconds left over are dropped: 3719 s gives 1 hour and 1 minute.
    if (base == TimeBase::HoursMinutes) return {static_cast<int>(whole / 3600), static_cast<int>(whole % 3600 / 60)};
    return {static_cast<int>(whole / 60), static_cast<int>(whole % 60)};
}

QString TwoDigits(int value) {
    return QString("%1").arg(value, 2, 10, QChar(u'0'));
}

QString PresetText(const TimerPreset& preset) {
    const PresetDigits& d = preset.digits;
    // Digits 0 1 2 5 are 125 tenths, hence 12.5 s.
    if (preset.base == TimeBase::Seconds)
        return TenthsText((d[0] * 1000 + d[1] * 100 + d[2] * 10 + d[3]) / 10.0) + " s";
    // The digits are printed as stored: 0 1 3 0 reads 01:30.
    return QString("%1%2:%3%4").arg(d[0]).arg(d[1]).arg(d[2]).arg(d[3]) +
           (preset.base == TimeBase::MinutesSeconds ? " m:s" : " h:m");
}

QString ElapsedText(double seconds, TimeBase base) {
    if (base == TimeBase::Seconds) return TenthsText(seconds) + " s";
    const ClockParts parts = SplitSeconds(seconds, base);
    return TwoDigits(parts.first) + ":" + TwoDigits(parts.second) +
           (base == TimeBase::MinutesSeconds ? " m:s" : " h:m");
}

QString CountText(int count) {
    return QString("%1").arg(count, 5, 10, QChar(u'0'));
}

QString AnalogText(int value) {
    return QString("%1").arg(value, 4, 10, QChar(u'0'));
}
