// The checker's rules on the soft text messages: their coils, the blocks their items show, and the items' layout.
#include "core/checker_rules.h"
#include "core/message_items.h"

namespace {

// The callers append the name of the data, so the finished row reads as prefix, label and block.
QString MessagePrefix(int message) {
    return QString("Soft Text Message  X%1 contain ").arg(message);
}

// A field that has no label gives an empty string; the row for the timer is still added, only
// without the label.
QString TimerLabel(Byte field) {
    switch (field) {
        case TimerItemField::SetPointOff: return "SP OFF";
        case TimerItemField::Value: return "PV";
        case TimerItemField::SetPoint: return "SP";
        default: return {};
    }
}

QString CounterLabel(Byte field) {
    switch (field) {
        case CounterItemField::SetPoint: return "SP";
        case CounterItemField::Value: return "PV";
        default: return {};
    }
}

// Analog inputs 3 and 4 are on extension module A, 5 and 6 on B, 7 and 8 on C.
void CheckAnalogItem(int channel, int message) {
    // Off a DC model any analog item is a finding whatever its channel, and the return keeps the
    // module test from adding a second row.
    if (!IsDcModel()) {
        Report(0, 0, ErrorPlace::None, 0, MessagePrefix(message) + QString(" V%1 Analog data").arg(channel));
        return;
    }
    // Channels 1 and 2 give -1 and need no module. Example: channel 5 gives (5 - 3) / 2 = 1,
    // module B, and channel 6 gives the same because the division drops the remainder.
    const int module = channel >= 3 && channel <= 8 ? (channel - 3) / 2 : -1;
    if (module >= 0 && !IsModuleFitted(module)) {
        Report(0, 0, ErrorPlace::None, 0, MessagePrefix(message) + QString(" V%1 Analog data.").arg(channel));
    }
}

void CheckItemData(std::span<const Byte> text, int message) {
    for (int position = 0; position < kMessageLength; ++position) {
        if (text[position] != kItemMarker) continue;
        const MessageItem item = ItemAt(text, position);
        // The index tells whether the program names the block at all; an item showing a timer or
        // counter that is not named there is reported.
        if (item.Is(ItemKind::Timer) && !Index().IsNamed(ElementKind::T, item.number)) {
            Report(0, 0, ErrorPlace::None, 0,
                   MessagePrefix(message) + " " + TimerLabel(item.field) +
                       QString(" data for Timer T%1").arg(item.number));
        } else if (item.Is(ItemKind::Counter) && !Index().IsNamed(ElementKind::C, item.number)) {
            Report(
                0, 0, ErrorPlace::None, 0,
                MessagePrefix(message) + CounterLabel(item.field) + QString(" data for Counter C%1").arg(item.number));
        } else if (item.Is(ItemKind::Analog)) {
            CheckAnalogItem(item.number, message);
        }
    }
}

// An item must lie within its row, with blanks after its four bytes up to its width.
void CheckItemLayout(std::span<const Byte> text, int message) {
    const QString error =
        QString("Soft text message incompatibility error. Reconfigure Soft text message  X%1").arg(message);
    for (int position = 0; position < kMessageLength; ++position) {
        if (text[position] != kItemMarker) continue;
        const MessageItem item = ItemAt(text, position);
        if (!FitsItsRow(item)) {
            Report(0, 0, ErrorPlace::None, 0, error);
            // Skips the test for blanks, which would otherwise read beyond the item's row and, for
            // the last row, beyond the text. The scan goes on, so several such items give several
            // rows.
            continue;
        }
        // The first four bytes are the item itself. Example: an item at position 8 with width 6
        // needs blanks at 12 and 13; a width of 4 or less leaves nothing to test.
        for (int p = position + 4; p < position + item.width; ++p) {
            if (text[p] != kBlank) {
                Report(0, 0, ErrorPlace::None, 0, error);
                // Leaves the whole message, so one filled position gives one row and the items
                // after it are not examined.
                return;
            }
        }
    }
}

}  // namespace

// Repeated coils are reported first, for all messages, then item data, then layout. The data is
// examined only for messages that have a coil, the layout for every message, used or not.
void CheckTextMessages() {
    for (int m = 1; m <= kMessageCount; ++m) {
        if (Index().CountCoils(ElementKind::X, m, CoilFunction::Direct) > 1) {
            Report(16, 0, ErrorPlace::None, 0,
                   Say("Text X", "Texto X") + QString::number(m) +
                       Say(" Trigger Input is used more than then once",
                           " acionador da conta está sendo usada mais de uma vez"));
        }
        if (Index().CountCoils(ElementKind::X, m, CoilFunction::Reset) > 1) {
            Report(17, 0, ErrorPlace::None, 0,
                   Say("Text X ", "O reiniciar do Texto X") + QString::number(m) +
                       Say(" Reset is used more than then once", " está sendo usado mais de uma vez"));
        }
    }
    // A message with two coils is examined once for each.
    for (int m = 1; m <= kMessageCount; ++m) {
        for (int line = 0; line < kLineCount; ++line) {
            if (IsCoilOf(line, ElementKind::X, m)) CheckItemData(gbytSoftMessageText[m - 1], m);
        }
    }
    for (int m = 1; m <= kMessageCount; ++m) CheckItemLayout(gbytSoftMessageText[m - 1], m);
}
