/*
 * Turns an item's kind, number and field into its caption; loaded and inserted items share the
 * helpers that name the field, so the two forms differ only in the blanks after ":-".
 */
#include "messages/item_captions.h"

#include "blocks/block_rows.h"
#include "blocks/preset_text.h"
#include "core/ladder_program.h"
#include "shell/texts.h"

namespace {

// Field 0 of a timer is its only preset, or the OFF preset of a two-preset mode.
QString TimerPresetName(int number, Byte field) {
    if (field == TimerItemField::Value) return GetText(Text::TimerPv);
    // Item numbers count from 1 and the lookup from 0, so T 12 asks about index 11. In a
    // one-preset mode this field falls through to the plain SP.
    if (field == TimerItemField::SetPointOff && TimerHasTwoPresets(number - 1)) return GetText(Text::TimerSpOff);
    return GetText(Text::TimerSp);
}

QString CounterFieldName(Byte field) {
    return GetText(field == CounterItemField::SetPoint ? Text::CounterSp : Text::CounterPv);
}

QString DateTimeCaption(Byte field) {
    return " " + GetText(field == DateTimeItemField::Date ? Text::Date : Text::Time);
}

}  // namespace

QString LoadedItemCaption(const MessageItem& item) {
    if (item.Is(ItemKind::Counter)) {
        const QString separator = item.field == CounterItemField::SetPoint ? " :-  " : " :- ";
        return "C  " + TwoDigits(item.number) + separator + CounterFieldName(item.field);
    }
    if (item.Is(ItemKind::Timer))
        return "T  " + TwoDigits(item.number) + " :- " + TimerPresetName(item.number, item.field);
    if (item.Is(ItemKind::Analog)) return "V  " + TwoDigits(item.number);
    // LoadCells lists only items of the four known kinds, so here the item is a date or a time.
    return DateTimeCaption(item.field);
}

QString InsertedItemCaption(ItemKind kind, int number, Byte field) {
    switch (kind) {
        case ItemKind::Counter: return "C  " + TwoDigits(number) + " :-   " + CounterFieldName(field);
        case ItemKind::Timer: return "T  " + TwoDigits(number) + " :-  " + TimerPresetName(number, field);
        case ItemKind::Analog: return "V  " + TwoDigits(number);
        case ItemKind::DateTime: return DateTimeCaption(field);
    }
    // Reached when the kind digit matches none of the four kinds; the caption is then empty.
    return {};
}
