/*
 * Reads an item's kind, number and field from the three bytes after its marker and derives the
 * width from kind and field; the row and value checks then need only the stored position and
 * width.
 */
#include "core/message_items.h"

namespace {

constexpr int kRowLength = 12;
constexpr int kHeaderBytes = 4;  // marker, kind, number, field

Byte ByteAt(std::span<const Byte> message, int position) {
    return position < std::ssize(message) ? message[position] : kBlank;
}

}  // namespace

int ItemWidth(Byte kind, Byte field) {
    switch (static_cast<ItemKind>(kind)) {
        case ItemKind::Timer: return 5;
        case ItemKind::Counter: return 6;
        case ItemKind::Analog: return 5;
        case ItemKind::DateTime: return field == DateTimeItemField::Date ? 8 : 5;
    }
    return kHeaderBytes;
}

MessageItem ItemAt(std::span<const Byte> message, int position) {
    MessageItem item;
    item.position = position;
    item.kind = ByteAt(message, position + 1);
    item.number = ByteAt(message, position + 2);
    item.field = ByteAt(message, position + 3);
    item.width = ItemWidth(item.kind, item.field);
    return item;
}

bool FitsItsRow(const MessageItem& item) {
    // Position 19 is in the row that ends at 24, so a timer of width 5 just fits; at position 20
    // it does not.
    const int rowEnd = (item.position / kRowLength + 1) * kRowLength;
    return item.position + item.width <= rowEnd;
}

int ValueWidth(const MessageItem& item) {
    return item.Is(ItemKind::Counter) || item.Is(ItemKind::Analog) ? item.width - 1 : item.width;
}
