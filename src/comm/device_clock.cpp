/*
 * Reads and writes the device's clock and its daylight-saving rules. Each of these four calls
 * first asks for the firmware level and fails without one: above 0 the values travel as holding
 * registers, at 0 the clock goes through the date and time files and the daylight-saving calls
 * report NotSupported. Values read are checked before they reach the caller, whose moment or rules
 * stay unchanged unless the result is Done. DstRegisterValues and DecodeDstRegisters mirror each
 * other and must keep one register order.
 */
#include "comm/device_clock.h"

#include "comm/device_requests.h"
#include "comm/device_services.h"
#include "platform/clock.h"
#include "platform/user.h"
#include "shell/failure_text.h"
#include "shell/texts.h"

namespace {

constexpr auto kBetweenDateAndTime = 20ms;
constexpr int kCenturyStart = 2000;

int LowByte(std::uint16_t value) {
    return value & 0xFF;
}

// Returns the test's result, so that && in the validators stops at the first failure and shows one
// message.
bool Check(bool passes, Text message) {
    if (!passes) ShowMessage(GetText(message), Icon::Warning);
    return passes;
}

// The week, weekday and month of a rule: the first failing test speaks.
bool ValidateDstDate(int week, int day, int month) {
    return Check(week <= 6, Text::DstWeekNotValid) && Check(day <= 31, Text::DstDayNotValid) &&
           Check(month <= 12, Text::DstMonthNotValid);
}

bool ValidateDstTime(int hour, int minute) {
    return Check(hour <= 23, Text::DstHourNotValid) && Check(minute <= 59, Text::DstMinuteNotValid);
}

// QDate refuses a day that the month does not have, such as 30 February, so such a reading cannot
// become a QDateTime. The warning is shown here, and callers need only pass on the failure.
std::optional<QDateTime> ClockOf(int day, int month, int year, int hour, int minute, int second) {
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid()) {
        ShowMessage(GetText(Text::InvalidDeviceClock), Icon::Warning);
        return std::nullopt;
    }
    return QDateTime(date, time);
}

}  // namespace

void ResetDstCache() {
    gstrDstCache.fill(QStringLiteral("0"));
}

ClockRead ReadDeviceClock(QDateTime& moment) {
    const auto level = GetFirmwareLevel();
    if (!level) return ClockRead::Failed;
    std::optional<QDateTime> clock;
    if (*level > 0) {
        try {
            const auto registers = ReadHoldingRegisters(kClockRegister, kClockRegisterCount);
            if (!registers) return ClockRead::Failed;
            const auto& r = *registers;
            // The registers run day, month, year, hour, minute, second. The year keeps its full 16
            // bits: 2024 is 0x07E8, and its low byte alone would be 232.
            clock = ClockOf(LowByte(r[0]), LowByte(r[1]), r[2], LowByte(r[3]), LowByte(r[4]), LowByte(r[5]));
            if (!clock) return ClockRead::Invalid;
        } catch (const std::exception& fault) {
            // A short reply; the dialog's Read button must not take it past the event loop.
            ShowFailure(fault, Icon::Warning);
            return ClockRead::Failed;
        }
    } else {
        const auto date = ReadDeviceDateTime(DeviceFile::Date);
        if (!date) return ClockRead::Failed;
        const auto time = ReadDeviceDateTime(DeviceFile::Time);
        if (!time) return ClockRead::Failed;
        // The date file's year counts from 2000, so 24 becomes 2024.
        clock = ClockOf((*date)[0], (*date)[1], kCenturyStart + (*date)[2], (*time)[0], (*time)[1], (*time)[2]);
        if (!clock) return ClockRead::Failed;
    }
    moment = *clock;
    return ClockRead::Done;
}

bool WriteDeviceClock(const QDateTime& moment) {
    const auto level = GetFirmwareLevel();
    if (!level) return false;
    if (*level > 0) {
        const QDate date = moment.date();
        const QTime time = moment.time();
        // All six values go in one call, in the order in which ReadDeviceClock takes them apart.
        return WriteHoldingRegisters(
            kClockRegister, {static_cast<std::uint16_t>(date.day()), static_cast<std::uint16_t>(date.month()),
                             static_cast<std::uint16_t>(date.year()), static_cast<std::uint16_t>(time.hour()),
                             static_cast<std::uint16_t>(time.minute()), static_cast<std::uint16_t>(time.second())});
    }
    // Both halves must arrive: a clock with the new time and the old date would be wrong.
    if (!WriteDeviceDateTime(moment, DeviceFile::Date)) return false;
    Wait(kBetweenDateAndTime);
    return WriteDeviceDateTime(moment, DeviceFile::Time);
}

// Gives thirteen values: state 1, then week, weekday, month, hour and minute of the begin, the
// same five for the end, and the offset in hours and minutes.
std::vector<std::uint16_t> DstRegisterValues(const DstRules& rules) {
    std::vector<std::uint16_t> values{1};
    const auto add = [&](int value) { values.push_back(static_cast<std::uint16_t>(value)); };
    for (int i = 0; i < 3; ++i) add(rules.lists[i]);
    add(rules.beginHour);
    add(rules.beginMinute);
    for (int i = 3; i < 6; ++i) add(rules.lists[i]);
    add(rules.endHour);
    add(rules.endMinute);
    add(rules.offsetHours);
    add(rules.offsetMinutes);
    return values;
}

std::optional<DstRules> DecodeDstRegisters(const std::vector<std::uint16_t>& registers) {
    if (registers.size() < kDstRegisterCount) return std::nullopt;
    std::array<int, kDstRegisterCount> v{};
    // Each register counts by its low byte, so 0x0103 is taken as 3.
    for (int i = 0; i < kDstRegisterCount; ++i) v[i] = LowByte(registers[i]);
    // Both checks of a rule run, so two messages can follow each other.
    const bool beginDate = ValidateDstDate(v[1], v[2], v[3]);
    const bool beginTime = ValidateDstTime(v[4], v[5]);
    if (!beginDate || !beginTime) return std::nullopt;
    const bool endDate = ValidateDstDate(v[6], v[7], v[8]);
    const bool endTime = ValidateDstTime(v[9], v[10]);
    if (!endDate || !endTime) return std::nullopt;
    if (v[0] > 2) return std::nullopt;
    DstRules rules;
    rules.state = v[0];
    // For any other state the remaining fields keep their defaults, so a caller must look at state
    // first.
    if (rules.state != 1) return rules;
    // Values that passed the checks but have no place in their lists.
    const bool listed =
        v[1] <= 4 && v[2] <= 6 && v[3] <= 11 && v[6] <= 4 && v[7] <= 6 && v[8] <= 11 && v[11] <= 3 && v[12] <= 59;
    // Week 5 shows the difference: the range check allows up to 6, while the list ends at 4.
    if (!listed) {
        ShowMessage(QStringLiteral("The device holds a daylight-saving value that has no entry in its list."),
                    Icon::Warning);
        return std::nullopt;
    }
    // The lists take week, weekday and month of the begin, then those of the end, as
    // DstRegisterValues expects them.
    rules.lists = {v[1], v[2], v[3], v[6], v[7], v[8]};
    rules.beginHour = v[4];
    rules.beginMinute = v[5];
    rules.endHour = v[9];
    rules.endMinute = v[10];
    rules.offsetHours = v[11];
    rules.offsetMinutes = v[12];
    return rules;
}

DstResult ReadDstRules(DstRules& rules) {
    const auto level = GetFirmwareLevel();
    if (!level) return DstResult::Failed;
    if (*level == 0) return DstResult::NotSupported;
    try {
        const auto registers = ReadHoldingRegisters(kDstRegister, kDstRegisterCount);
        if (!registers) return DstResult::Failed;
        const auto decoded = DecodeDstRegisters(*registers);
        if (!decoded) return DstResult::Failed;
        rules = *decoded;
        return DstResult::Done;
    } catch (const std::exception& fault) {
        ShowFailure(fault, Icon::Warning);
        return DstResult::Failed;
    }
}

// Any state but 1 is written as off, state 2 included.
DstResult WriteDstRules(const DstRules& rules) {
    const auto level = GetFirmwareLevel();
    if (!level) return DstResult::Failed;
    if (*level == 0) return DstResult::NotSupported;
    // Off is one register; the device keeps the rest of its rules.
    const bool written = rules.state == 1 ? WriteHoldingRegisters(kDstRegister, DstRegisterValues(rules))
                                          : WriteHoldingRegisters(kDstRegister, {0});
    return written ? DstResult::Done : DstResult::Failed;
}
