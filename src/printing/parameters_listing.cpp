/*
 * Turns the program's parameter tables into listing lines, one function for each kind of block.
 * UpdateBlockUsage has to run first, because the functions skip blocks that are not marked as
 * used. Their lines pass through a local Section, which prints the title before the first line and
 * the closing empty lines when the function returns; a kind without used blocks leaves nothing on
 * the page. The sections share one ListingPage, which breaks the pages, and WriteParameterListing
 * closes it at the end.
 */
#include "printing/parameters_listing.h"

#include "blocks/block_rows.h"
#include "blocks/preset_text.h"
#include "core/ladder_program.h"
#include "core/message_items.h"
#include "platform/code_page.h"

namespace {

const QString T = QStringLiteral("\t");
const QString kNoWeekday = QStringLiteral("--");  // a time switch whose days were never chosen
constexpr std::array<const char*, 8> kWeekdays{"", "MO", "TU", "WE", "TH", "FR", "SA", "SU"};
constexpr std::array<const char*, 4> kModules{" Base", " Ext A", " Ext B", " Ext C"};
constexpr int kAnalogInputCount = 8;

bool IsUsed(Byte flags) {
    return (flags & BlockFlag::Used) != 0;
}

// The section's title before its first used block, and two empty lines after it when it listed one.
class Section {
public:
    Section(ListingPage& listing, const char* title) : listing_(listing), title_(title) {}
    // Runs when the printing function returns, so the empty lines stand before the next section's
    // title. Copying is ruled out below because a copy would print them a second time.
    ~Section() {
        if (!printed_) return;
        listing_.PrintLine({});
        listing_.PrintLine({});
    }
    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;

    void Line(const QString& text) {
        if (!printed_) listing_.PrintParamSectionTitle(title_);
        printed_ = true;
        listing_.PrintLine(text);
    }

private:
    ListingPage& listing_;
    QString title_;
    bool printed_ = false;
};

// Each byte is one decimal digit, and leading zeros stay: 0, 0, 1, 2, 0 gives "00120".
QString Digits(std::span<const Byte> digits) {
    QString text;
    for (const Byte digit : digits) text += QString::number(digit);
    return text;
}

// Shows the last two decimal digits, with a leading zero: 7 becomes "07".
QString TwoDigitNumber(int value) {
    return QString::number(value / 10 % 10) + QString::number(value % 10);
}

QString WeekdayText(int day) {
    return day >= 1 && day <= 7 ? QString(kWeekdays[day]) : kNoWeekday;
}

// The input counts from 0, with two inputs to a module: 3 gives "V4 Ext A". It must be below 8,
// which both uses in PrintAnalogParams ensure.
QString AnalogInputText(int input) {
    return "V" + QString::number(input + 1) + kModules[input / 2];
}

// The index comes from parameter bytes that may hold more values than there are operators; one
// outside the table gives an empty text.
QString OperatorText(int op) {
    return op >= 0 && op < std::ssize(kComparisonOperators) ? QString::fromUtf8(kComparisonOperators[op]) : QString();
}

// A timer preset in its time base; closingTab is the tab after its unit, which the second preset's clock forms lack.
QString ListedPreset(int base, std::span<const Byte> d, bool closingTab) {
    // The four bytes are decimal digits. 1, 2, 3, 4 stands for 123.4 seconds in base 0 and for
    // 12:34 in bases 1 and 2; another base lists nothing.
    switch (base) {
        case 0: return TenthsText((d[0] * 100 + d[1] * 10 + d[2]) + d[3] / 10.0) + T + "SEC" + T;
        case 1: return Digits(d.first(2)) + ":" + Digits(d.subspan(2)) + T + "MM:SS" + (closingTab ? T : QString());
        case 2: return Digits(d.first(2)) + ":" + Digits(d.subspan(2)) + T + "HH:MM" + (closingTab ? T : QString());
        default: return {};
    }
}

// ItemText looks up to three cells past a marker, so a marker near the message's end would read
// beyond the array; such cells count as blank.
Byte MessageByte(int message, int position) {
    return position < kMessageLength ? gbytSoftMessageText[message][position] : kBlank;
}

// The text of the item whose marker stands at the cell, and the cell after it.
std::pair<QString, int> ItemText(int message, int k) {
    // The cells after the marker hold the kind, the number and the field. The second part of the
    // result skips all the cells that the item takes up. An unknown kind skips just the marker, so
    // the cells after it are listed as characters.
    const Byte kind = MessageByte(message, k + 1);
    const Byte number = MessageByte(message, k + 2);
    const Byte field = MessageByte(message, k + 3);
    switch (static_cast<ItemKind>(kind)) {
        case ItemKind::Counter:
            return {"C " + TwoDigitNumber(number) + (field != 0 ? " :- Current Count " : " :- Set Point ") + T, k + 5};
        case ItemKind::Timer: {
            QString name = " :- Preset Time";
            if (field == TimerItemField::Value) name = " :- Current Time";
            // The number in the message counts from 1, the timer table from 0. For a timer with a
            // single preset the name stays "Preset Time".
            if (field == TimerItemField::SetPointOff && TimerHasTwoPresets(number - 1)) name = " :- Preset Off Time";
            return {"T " + TwoDigitNumber(number) + name + T, k + 5};
        }
        case ItemKind::Analog: return {"V " + TwoDigitNumber(number) + T, k + 4};
        case ItemKind::DateTime:
            if (field != DateTimeItemField::Date) return {"Time" + T, k + 5};
            return {"Date" + T, k + 8};
    }
    return {{}, k + 1};
}

}  // namespace

QString MessageRowText(int message, int row) {
    QString text;
    const int first = row * kMessageRowLength;
    // The step is made in the body: one cell for a character, the item's whole width for a marker.
    // An item may carry k past the row's end, which also ends the loop.
    for (int k = first; k < first + kMessageRowLength;) {
        const Byte code = gbytSoftMessageText[message][k];
        if (code != kItemMarker) {
            text += code == kBlank ? QString(" ") : FromCodePage(std::string(1, static_cast<char>(code)));
            ++k;
            continue;
        }
        auto [item, next] = ItemText(message, k);
        text += item;
        k = next;
    }
    return text;
}

void PrintTimeSwitchParams(ListingPage& listing) {
    Section section(listing, "Timer Switch Block Parameters");
    for (int n = 0; n < kTimeSwitchCount; ++n) {
        const auto& row = gbytTimeSwitchParams[n];
        if (!IsUsed(row[TimeSwitchField::Flags])) continue;
        QString line = T + T + T + "RTC" + QString::number(n + 1) + T + T;
        const int first = row[TimeSwitchField::FirstDay];
        const int last = row[TimeSwitchField::LastDay];
        // With both days 0 the line shows just the block's name, without times. Days 1 and 5 give
        // "MO - FR"; a first day of 0 with a last day set gives "--" alone, followed by the times.
        if (first != 0 || last != 0) {
            line += WeekdayText(first);
            if (first != 0) line += " - " + WeekdayText(last);
            line += T + T + "ON - " + TwoDigitNumber(row[TimeSwitchField::OnHour]) + " : " +
                    TwoDigitNumber(row[TimeSwitchField::OnMinute]) + T + T + "OFF - " +
                    TwoDigitNumber(row[TimeSwitchField::OffHour]) + " : " +
                    TwoDigitNumber(row[TimeSwitchField::OffMinute]);
        }
        section.Line(line);
    }
}

void PrintTimerParams(ListingPage& listing) {
    Section section(listing, "Timer Block Parameters");
    // The column heading is printed once, before the first used timer, and through the Section, so
    // that the title comes above it.
    bool headed = false;
    for (int n = 0; n < kTimerCount; ++n) {
        const auto& row = gbytTimerParams[n];
        if (!IsUsed(row[TimerField::Flags])) continue;
        const int mode = row[TimerField::Mode];
        // Mode 0 is listed as type A, mode 1 as type B, and so on.
        QString line = T + T + T + "T" + QString::number(n + 1) + T + T + "Type - " + QChar(u'A' + mode);
        // The single preset of mode B stands under "SP OFF".
        line += QString(mode == 1 ? 5 : 2, u'\t');
        const std::span<const Byte> digits(row);
        // One byte holds both time bases, the first preset's in the low four bits and the second's
        // in the high four: 0x21 lists the first as MM:SS and the second as HH:MM.
        line += ListedPreset(row[TimerField::TimeBases] & 0x0F, digits.subspan(TimerField::Preset1, 4), true);
        if (HasTwoPresets(mode)) {
            line +=
                ";" + T + ListedPreset(row[TimerField::TimeBases] >> 4, digits.subspan(TimerField::Preset2, 4), false);
        }
        if (!headed) {
            section.Line(T + T + T + "TIMER" + T + T + "Type  " + T + T + T + "SP ON" + T + T + T + "SP OFF");
            section.Line({});
            headed = true;
        }
        section.Line(line);
    }
}

void PrintCounterParams(ListingPage& listing) {
    Section section(listing, "Counter Block Parameters");
    for (int n = 0; n < kCounterCount; ++n) {
        const auto& row = gbytCounterParams[n];
        if (!IsUsed(row[CounterField::Flags])) continue;
        section.Line(T + T + T + "C" + QString::number(n + 1) + T + T + "Set Point" + T + "=" + T +
                     Digits(std::span(row).subspan(CounterField::Preset, 5)));
    }
}

void PrintAnalogParams(ListingPage& listing) {
    Section section(listing, "Analog Function Block Parameters");
    for (int n = 0; n < kAnalogCount; ++n) {
        const auto& row = gbytAnalogParams[n];
        if (!IsUsed(row[AnalogField::Flags])) continue;
        // Bits 1 to 3 hold the first input and bits 4 to 7 the second operand. 0x34 gives 2 and 3,
        // listed as "V3 Ext A" and "V4 Ext A".
        const int operands = row[AnalogField::Operands];
        QString line = T + T + T + "A" + QString::number(n + 1) + T + T + "Function" + T + "-" + T +
                       AnalogInputText((operands >> 1) & 7);
        const QString op = OperatorText(row[AnalogField::Operator]);
        if (!op.isEmpty()) line += T + op + T;
        const int second = (operands >> 4) & 15;
        // Values 0 to 7 are inputs and kReferenceOperand selects the fixed number; for other
        // values the right side stays empty.
        if (second < kAnalogInputCount) {
            line += AnalogInputText(second);
        } else if (second == kReferenceOperand) {
            // The reference is split over two bytes and padded to four digits: high 1 and low 44
            // make 300, listed as "0300".
            const int reference = row[AnalogField::ReferenceHigh] * 256 + row[AnalogField::ReferenceLow];
            line += QString("%1").arg(reference, 4, 10, QChar(u'0'));
        }
        section.Line(line);
    }
}

void PrintCompareParams(ListingPage& listing) {
    Section section(listing, "Compare Counter Block Parameters");
    for (int n = 0; n < kCompareCount; ++n) {
        const auto& row = gbytCompareParams[n];
        const Byte flags = row[CompareField::Flags];
        if (!IsUsed(flags)) continue;
        // The low four bits hold the first counter and the high four the second, both counted from
        // 0: 0x21 compares C2 with C3. The operator sits in bits 4 to 6 of the flags byte.
        const Byte counters = row[CompareField::Counters];
        QString line = T + T + T + "P" + QString::number(n + 1) + T + T + "Function" + T + "-" + T + "C" +
                       QString::number((counters & 0x0F) + 1) + T + OperatorText((flags >> 4) & 7) + T;
        // Without the constant flag the right side is the second counter; with it, the five digits
        // stored in the row.
        if ((flags & BlockFlag::WithConstant) == 0) {
            line += "C" + QString::number((counters >> 4) + 1);
        } else {
            line += Digits(std::span(row).subspan(CompareField::Constant, 5));
        }
        section.Line(line);
    }
}

void PrintSoftTextParams(ListingPage& listing) {
    Section section(listing, "Soft Text Message Block Parameters");
    for (int n = 0; n < kMessageCount; ++n) {
        // Messages have their own usage table instead of a flags byte in their row.
        if (gbytSoftMessageUsed[n] != 1) continue;
        section.Line(T + T + T + "X" + QString::number(n + 1) + " - ");
        for (int row = 0; row < 3; ++row) section.Line(QString(5, u'\t') + MessageRowText(n, row));
        section.Line(" ");
        section.Line(" ");
    }
}

void WriteParameterListing(ListingPage& listing) {
    // The sections read the usage marks that this call renews, so it must stay ahead of them.
    UpdateBlockUsage();
    PrintTimeSwitchParams(listing);
    PrintTimerParams(listing);
    PrintCounterParams(listing);
    PrintAnalogParams(listing);
    PrintCompareParams(listing);
    // The page counts two lines here that it does not show.
    listing.PageFooterIfFull();
    // Unlike PrintLine, these calls add no top margin when they begin a page. If the second one
    // does so and no message follows, Close finds a count of 0 and drops the empty page.
    listing.PageFooterIfFull();
    PrintSoftTextParams(listing);
    listing.Close();
}
