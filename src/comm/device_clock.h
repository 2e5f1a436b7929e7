// The device's clock and daylight-saving rules. Firmware level 0 keeps date and time in device files 5 and 6 and
// has no daylight saving; higher levels use the holding registers:
//   288 day, 289 month, 290 year (whole word), 291 hour, 292 minute, 293 second;
//   294 DST on, 295-299 begin week, weekday, month, hour, minute, 300-304 the same for the end,
//   305 offset hours, 306 offset minutes. On reading, every register but the year counts by its low byte.
#pragma once

#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

inline constexpr int kClockRegister = 288;
inline constexpr int kClockRegisterCount = 6;
inline constexpr int kDstRegister = 294;
inline constexpr int kDstRegisterCount = 13;

struct DstRules {
    int state = 0;  // 0 off, 1 on, 2 the box's third state
    // Begin week, weekday, month, then the same for the end: the positions in their lists.
    std::array<int, 6> lists{};
    int beginHour = 0;
    int beginMinute = 0;
    int endHour = 0;
    int endMinute = 0;
    int offsetHours = 0;
    int offsetMinutes = 0;
};

// The dialog's daylight-saving entries between its openings: [0] the box, [1]-[6] the lists, [7]-[10] begin and end
// times, [11]-[12] the offset; "0" after start-up, File New and File Open.
inline std::array<QString, 15> gstrDstCache = [] {
    std::array<QString, 15> cache;
    cache.fill(QStringLiteral("0"));
    return cache;
}();
void ResetDstCache();

// Caller's port. Done puts the device's date and time into moment. Invalid: above level 0 the device answered with a
// clock that was never set (or holds no real date), which the user has been told; setting it is what helps, so it is
// no failed read. Failed: the read did not succeed, or a level-0 clock was impossible.
enum class ClockRead { Done, Invalid, Failed };
ClockRead ReadDeviceClock(QDateTime& moment);
bool WriteDeviceClock(const QDateTime& moment);

std::vector<std::uint16_t> DstRegisterValues(const DstRules& rules);
// Checks the thirteen registers as the device sent them, telling the user what is wrong. Rules whose state is off
// carry nothing else.
std::optional<DstRules> DecodeDstRegisters(const std::vector<std::uint16_t>& registers);

// Caller's port: level 0 has no daylight saving (text 304). True when done.
enum class DstResult { Done, Failed, NotSupported };
DstResult ReadDstRules(DstRules& rules);
DstResult WriteDstRules(const DstRules& rules);
