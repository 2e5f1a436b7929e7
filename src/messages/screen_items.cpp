// How the device screen draws a row of a message: plain characters as they stand, and each embedded item as its live
// value over the item's value width. An item the screen cannot show leaves blanks, never the characters of an
// earlier message.
#include "blocks/preset_text.h"
#include "core/message_items.h"
#include "core/run_state.h"
#include "messages/device_screen.h"
#include "platform/clock.h"
#include "platform/user.h"
#include "shell/texts.h"

namespace {

enum class Outcome { GoOn, BlankRest, Stop };
// What a drawing method tells DrawRow to do next. The column count matters only with GoOn;
// BlankRest ends the row normally, and Stop ends it with failure.
struct ItemStep {
    Outcome outcome = Outcome::GoOn;
    int columns = 1;  // drawing goes on this many columns further
};

// Five characters from column 7 end in column 11, the last of the row.
constexpr int kLastCounterColumn = 7;
constexpr int kLastAnalogColumn = 9;
// Eight characters of a date from column 4, or five of a time from column 7, also end in column
// 11.
constexpr int kLastDateColumn = 4;
constexpr int kLastTimeColumn = 7;
constexpr std::array kModuleMissing{Text::ModuleANotSelected, Text::ModuleBNotSelected, Text::ModuleCNotSelected};

bool IsUsed(Byte flags) {
    return (flags & BlockFlag::Used) != 0;
}

// The live value as the unit shows it: "012.3", "01:30".
std::optional<QString> TimeText(double seconds, int timeBase) {
    switch (timeBase) {
        case static_cast<int>(TimeBase::Seconds): return TenthsText(seconds);
        case static_cast<int>(TimeBase::MinutesSeconds):
        case static_cast<int>(TimeBase::HoursMinutes): {
            const ClockParts parts = SplitSeconds(seconds, static_cast<TimeBase>(timeBase));
            return TwoDigits(parts.first) + ":" + TwoDigits(parts.second);
        }
        default: return std::nullopt;
    }
}

}  // namespace

namespace {

// Draws one item at its place and reports how far drawing has come. It lives for a single item:
// DrawRow makes a new one at each marker.
class RowPainter {
public:
    RowPainter(DeviceScreen& screen, int position, int column) : screen_(screen), p_(position), c_(column) {}

    // Shows the bare marker for an item too close to the row's end. The step is one column, so
    // DrawRow continues with the bytes behind the marker as ordinary text.
    ItemStep Marker() {
        screen_.Show(p_, kItemMarker);
        return {};
    }
    ItemStep Blank() {
        screen_.Show(p_, kBlank);
        return {};
    }
    // Cuts the text to the value's width and always advances by that width, even if the text is
    // shorter, so the item's header bytes are not drawn as characters.
    ItemStep Value(const QString& text, int columns) {
        screen_.Show(p_, text.left(columns));
        return {.outcome = Outcome::GoOn, .columns = columns};
    }

    ItemStep Counter(const MessageItem& item) {
        if (c_ > kLastCounterColumn) return Marker();
        // A number without a counter, or a counter not in use, blanks the rest of the row,
        // including any text after the item.
        if (item.number < 1 || item.number > kCounterCount) return {.outcome = Outcome::BlankRest};
        const auto& row = gbytCounterParams[item.number - 1];
        if (!IsUsed(row[CounterField::Flags])) return {.outcome = Outcome::BlankRest};
        std::int32_t value = gsngCounterValue[item.number - 1];
        if (item.field == CounterItemField::SetPoint) {
            value = 0;
            // The preset is kept as five decimal digits, highest first: 0, 1, 2, 5, 0 builds up 1,
            // 12, 125 and ends as 1250.
            for (int d = 0; d < 5; ++d) value = value * 10 + row[CounterField::Preset + d];
        }
        return Value(CountText(value), 5);
    }

    ItemStep Timer(const MessageItem& item) {
        if (item.number < 1 || item.number > kTimerCount) return {.outcome = Outcome::BlankRest};
        const int t = item.number - 1;
        const auto& row = gbytTimerParams[t];
        if (!IsUsed(row[TimerField::Flags])) return {.outcome = Outcome::BlankRest};
        // One byte holds both time bases, the first preset's in the low four bits and the second's
        // in the high four: 0x21 gives base1 = 1 and base2 = 2.
        const int base1 = row[TimerField::TimeBases] & 0x0F;
        const int base2 = row[TimerField::TimeBases] >> 4;
        const bool two = row[TimerField::Mode] >= 3 && row[TimerField::Mode] <= 6;
        double seconds = 0;
        int base = base1;
        if (item.field == TimerItemField::Value) {
            seconds = gsngTimerElapsed[t];
            // The elapsed time is shown in the base of the preset that the phase belongs to.
            base = gbytTimerPhase[t] <= 1 ? base1 : base2;
        } else if ((item.field == TimerItemField::SetPointOff) == two) {
            // The OFF preset of a two-preset mode, or the second preset named by any other field of a one-preset mode.
            seconds = gsngTimerPreset2[t];
            base = base2;
        } else {
            seconds = gsngTimerPreset1[t];
        }
        const auto text = TimeText(seconds, base);
        // Without a text only one column is blanked, and drawing goes on right behind the marker.
        return text ? Value(*text, 5) : Blank();
    }

    ItemStep Analog(const MessageItem& item) {
        if (c_ > kLastAnalogColumn) return Marker();
        const int channel = item.number;
        if (channel < 1 || channel > kAnalogInputCount) return Blank();
        if (channel >= 3) {
            // Channels 1 and 2 need no module; from 3 on each module serves two. Channels 3 and 4
            // give index 0, channel 5 gives (5 - 3) / 2 = 1.
            const int module = (channel - 3) / 2;
            if (gintExtModules[module] == 0) {
                ShowMessage(GetText(kModuleMissing[module]));
                // A missing module ends the drawing after the message, and DrawRow returns false.
                return {.outcome = Outcome::Stop};
            }
        }
        return Value(AnalogText(gintAnalogInputs[channel - 1]), 4);
    }

    ItemStep DateOrTime(const MessageItem& item) {
        // Read once, so all parts of the text come from the same moment.
        const LocalTime now = CurrentLocalTime();
        if (item.field == DateTimeItemField::Date) {
            if (c_ > kLastDateColumn) return Marker();
            return Value(TwoDigits(now.day) + "/" + TwoDigits(now.month) + "/" + TwoDigits(now.year % 100), 8);
        }
        if (item.field == DateTimeItemField::Time) {
            if (c_ > kLastTimeColumn) return Marker();
            return Value(TwoDigits(now.hour) + ":" + TwoDigits(now.minute), 5);
        }
        return Blank();
    }

private:
    DeviceScreen& screen_;
    // Position in the whole message, as Show takes it; c_ is the column within the row and serves
    // only the tests against the row's end.
    int p_;
    int c_;
};

}  // namespace

// Walks the row by columns, one for a plain character and the value's width for an item. False
// comes only from an analog item whose module is missing; a row that ends in blanks still counts
// as drawn.
bool DeviceScreen::DrawRow(int message, int row) {
    const auto& text = gbytSoftMessageText[message];
    for (int c = 0; c < kMessageRowLength;) {
        const int p = row * kMessageRowLength + c;
        if (text[p] != kItemMarker) {
            Show(p, text[p]);
            ++c;
            continue;
        }
        const MessageItem item = ItemAt(text, p);
        RowPainter painter(*this, p, c);
        ItemStep step;
        switch (static_cast<ItemKind>(item.kind)) {
            case ItemKind::Counter: step = painter.Counter(item); break;
            case ItemKind::Timer: step = painter.Timer(item); break;
            case ItemKind::Analog: step = painter.Analog(item); break;
            case ItemKind::DateTime: step = painter.DateOrTime(item); break;
            default: step = painter.Blank(); break;
        }
        if (step.outcome == Outcome::Stop) return false;
        if (step.outcome == Outcome::BlankRest) {
            // Starts at the marker's own column, so nothing drawn there earlier remains.
            for (int rest = c; rest < kMessageRowLength; ++rest) Show(row * kMessageRowLength + rest, kBlank);
            return true;
        }
        c += step.columns;
    }
    return true;
}
