// The embedded data items of a soft text message: a live timer, counter, analog, date or time value inside the 36
// characters. Each begins with the byte 96, then a kind, a number and a field byte, then blanks up to its width. The
// checker, the device image, the message editor, the device screen and the listings all walk items with this code.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

using Byte = std::uint8_t;

inline constexpr Byte kItemMarker = 96;  // "`"
inline constexpr Byte kBlank = 32;

enum class ItemKind : Byte { Timer = 1, Counter = 2, Analog = 4, DateTime = 7 };

struct TimerItemField {
    static constexpr Byte SetPointOff = 0;  // "SP OFF"
    static constexpr Byte Value = 1;        // "PV"
    static constexpr Byte SetPoint = 2;     // "SP"
};
struct CounterItemField {
    static constexpr Byte SetPoint = 0;  // "SP"
    static constexpr Byte Value = 1;     // "PV"
};
struct DateTimeItemField {
    static constexpr Byte Date = 0;
    static constexpr Byte Time = 1;
};

struct MessageItem {
    int position = 0;  // of the marker, 0-35
    Byte kind = 0;
    Byte number = 0;  // timer or counter 1-16, analog channel 1-8, a blank for date and time
    Byte field = 0;
    int width = 0;  // the characters it occupies, marker included

    bool Is(ItemKind itemKind) const { return kind == static_cast<Byte>(itemKind); }
};

// Timer 5, counter 6, analog 5, date 8, time 5. A kind that the editor never writes covers its four bytes.
int ItemWidth(Byte kind, Byte field);

// The item whose marker stands at the position. Its bytes past the end of the message read as blanks, so a marker in
// the last three positions gives an item that does not fit its row.
MessageItem ItemAt(std::span<const Byte> message, int position);

// Whether the item lies within its row.
bool FitsItsRow(const MessageItem& item);

// The positions over which the device draws the live value: the item's width less the free character that counters
// and analog inputs keep after their value.
int ValueWidth(const MessageItem& item);
