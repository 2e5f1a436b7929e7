#include "messages/embedded_token.h"

namespace {

constexpr char kMarker = static_cast<char>(kItemMarker);

char Digit(int value) {
    return static_cast<char>('0' + value);
}

// A blank and the digit for 1-9, the two digits for 10-16.
std::string TwoCharacters(int number) {
    return {number < 10 ? ' ' : Digit(number / 10), Digit(number % 10)};
}

EmbeddedDataToken NumberedToken(ItemKind kind, int number, Byte field) {
    return EmbeddedDataToken{kMarker, Digit(static_cast<int>(kind))} + TwoCharacters(number) + Digit(field);
}

}  // namespace

EmbeddedDataToken CounterToken(int number, Byte field) {
    return NumberedToken(ItemKind::Counter, number, field);
}

EmbeddedDataToken TimerToken(int number, Byte field) {
    return NumberedToken(ItemKind::Timer, number, field);
}

EmbeddedDataToken AnalogToken(int channel) {
    return {kMarker, Digit(static_cast<int>(ItemKind::Analog)), Digit(channel), 'x'};
}

EmbeddedDataToken DateToken() {
    return {kMarker, Digit(static_cast<int>(ItemKind::DateTime)), ' ', Digit(DateTimeItemField::Date)};
}

EmbeddedDataToken TimeToken() {
    return {kMarker, Digit(static_cast<int>(ItemKind::DateTime)), ' ', Digit(DateTimeItemField::Time)};
}

std::optional<MessageItem> SpelledItem(char kindDigit, char dateTimeField) {
    MessageItem item;
    item.kind = static_cast<Byte>(kindDigit - '0');
    switch (static_cast<ItemKind>(item.kind)) {
        case ItemKind::Timer:
        case ItemKind::Counter:
        case ItemKind::Analog: break;
        case ItemKind::DateTime:
            if (dateTimeField != Digit(DateTimeItemField::Date) && dateTimeField != Digit(DateTimeItemField::Time)) {
                return std::nullopt;
            }
            item.field = static_cast<Byte>(dateTimeField - '0');
            break;
        default: return std::nullopt;
    }
    item.width = ItemWidth(item.kind, item.field);
    return item;
}

int TokenWidth(std::string_view token) {
    if (token.size() < 2 || token[0] != kMarker) return 0;
    const auto item = SpelledItem(token[1], token.size() > 3 ? token[3] : ' ');
    return item ? item->width : 0;
}
