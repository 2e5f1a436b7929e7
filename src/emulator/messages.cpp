// The 16 soft text messages: which are active and which one the I/O status screen shows, and the message drawn
// with its embedded timer, counter, analog, date and time values.
#include "emulator/blocks.h"
#include "emulator/device_state.h"
#include "emulator/device_text.h"
#include "emulator/screens.h"

namespace devemu {

namespace {

constexpr uint8_t kItemMark = 96;
constexpr uint8_t kShownRung = 1;
constexpr int kMessageCells = kMessageBytes;

enum ItemKind : uint8_t { kTimerItem = 1, kCounterItem = 2, kAnalogItem = 4, kDateTimeItem = 7 };

// Cells of the shown message, written from an item's first cell on.
struct MessageCells {
    std::array<uint16_t, kMessageCells> cells;
    int at = 0;

    void Put(uint16_t code) {
        if (at < kMessageCells) cells[at] = code;
        ++at;
    }
    void Digits(uint32_t value, int count) {
        for (int k = count - 1; k >= 0; --k) {
            uint32_t digit = value;
            for (int j = 0; j < k; ++j) digit /= 10;
            Put(static_cast<uint16_t>('0' + digit % 10));
        }
    }
    void Blanks(int count) {
        for (int k = 0; k < count; ++k) Put(kBlankGlyph);
    }
};

// A timer value in its base: tenths as "123.4", the other bases as "12:34".
void TimerValue(MessageCells& out, uint16_t value, uint8_t base) {
    if (base == kTenths) {
        out.Digits(value / 10, 3);
        out.Put('.');
        out.Digits(value % 10, 1);
    } else {
        out.Digits(value >> 8, 2);
        out.Put(Glyphs::kColon);
        out.Digits(value & 0xFF, 2);
    }
}

// Writes an item; returns the number of cells it took.
int WriteItem(MessageCells& out, uint8_t kind, uint8_t number, uint8_t field) {
    const DeviceState& d = gDevice;
    const int from = out.at;
    switch (kind) {
        case kTimerItem: {
            if (number >= kTimers) {
                out.Blanks(5);
                break;
            }
            const TimerRecord& timer = d.gbytDeviceProgram.timers[number];
            const uint8_t low = timer.TimeBaseOf(false), high = timer.TimeBaseOf(true);
            if (field == 1) {
                TimerValue(out, d.timerRuns[number].elapsed, TimesSecondPreset(number) ? high : low);
            } else if (field == 0) {
                TimerValue(out, timer.preset1.Get(), low);
            } else if (field == 2) {
                TimerValue(out, timer.preset2.Get(), high);
            } else {
                out.Blanks(5);
            }
            break;
        }
        case kCounterItem:
            if (number >= kCounters) {
                out.Blanks(5);
            } else {
                out.Digits(field == 1 ? d.glngCounterValues[number] : d.gbytDeviceProgram.counters[number].preset.Get(),
                           5);
            }
            break;
        case kAnalogItem:
            if (number >= kAnalogChannels) {
                out.Blanks(4);
            } else {
                out.Digits(d.gintAnalogValues[number], 4);
            }
            break;
        case kDateTimeItem:
            if (field == 0) {
                out.Digits(d.clock.day, 2);
                out.Put('/');
                out.Digits(d.clock.month, 2);
                out.Put('/');
                out.Digits(d.clock.year, 2);
            } else if (field == 1) {
                out.Digits(d.clock.hour, 2);
                out.Put(Glyphs::kColon);
                out.Digits(d.clock.minute, 2);
            } else {
                ++out.at;
            }
            break;
        default: ++out.at; break;  // the cell is left as it was
    }
    return out.at - from;
}

}  // namespace

void UpdateMessages() {
    DeviceState& d = gDevice;
    MessageState& m = d.messages;
    if (d.gbytSecondsCountdown == 0 || m.activeCount == 0) {
        m.position = 1;
        m.recount = 1;
        if (d.currentScreen == kParameterHost && IsRunning() && d.gbytScreenType != kPasswordSetType) {
            d.gbytItem = 3;
            d.gbytColumn = 0;
        }
        m.activeCount = 0;
        m.toShow = kNoMessage;
    } else if (m.recount) {
        m.activeCount = 0;
        m.toShow = kNoMessage;
    }
    for (int x = kMessages - 1; x >= 0; --x) {
        const int index = KindState(kRowX, x + 1);
        uint8_t& s = d.stateTable[index];
        uint8_t& c = d.coilUse[index];
        if (!(s & kShownRung)) {
            if (IsOn(s)) d.gbytSecondsCountdown = 0;
            SwitchOff(s);
            c |= CoilUse::kArmed;
        } else if (c & CoilUse::kArmed) {
            c &= static_cast<uint8_t>(~CoilUse::kArmed);
            SwitchOn(s);
        }
        if (IsOn(s) && m.recount) {
            if (m.toShow == kNoMessage && m.position == m.activeCount + 1) m.toShow = static_cast<uint8_t>(x);
            ++m.activeCount;
        }
    }
    m.recount = 0;
}

void ShowMessage() {
    DeviceState& d = gDevice;
    const MessageState& m = d.messages;
    if (m.toShow >= kMessages) return;
    const auto& text = d.gbytDeviceProgram.messages[m.toShow];
    MessageCells out;
    for (int i = 0; i < kMessageCells; ++i) out.cells[i] = d.gintScreenText[i];
    int i = 0;
    while (i < kMessageCells) {
        out.at = i;
        if (text[i] == kItemMark) {
            const uint8_t kind = i + 1 < kMessageCells ? text[i + 1] : 0;
            const uint8_t number = i + 2 < kMessageCells ? text[i + 2] : 0;
            const uint8_t field = i + 3 < kMessageCells ? text[i + 3] : 0;
            i += WriteItem(out, kind, number, field);
        } else {
            out.Put(text[i]);
            ++i;
        }
    }
    for (int k = 0; k < kMessageCells; ++k) d.gintScreenText[k] = out.cells[k];
    constexpr int kRow3 = 3 * kScreenColumns;
    auto twoDigits = [&d](int cell, int value) {
        d.gintScreenText[cell] = static_cast<uint16_t>('0' + value / 10 % 10);
        d.gintScreenText[cell + 1] = static_cast<uint16_t>('0' + value % 10);
    };
    twoDigits(kRow3 + 7, m.position);
    d.gintScreenText[kRow3 + 9] = '/';
    twoDigits(kRow3 + 10, m.activeCount);
    if (d.gintBlinkPhase != 0) {
        if (d.gbytItem < kScreenRows && d.gbytColumn < kScreenColumns) {
            d.gintScreenText[d.gbytItem * kScreenColumns + d.gbytColumn] = 0;
        }
    } else {
        d.gintScreenText[kRow3] = 'E';
    }
}

}  // namespace devemu
