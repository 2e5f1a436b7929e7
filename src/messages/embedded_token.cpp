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

int TokenWidth(std::string_view token) {
    if (token.size() < 2 || token[0] != kMarker) return 0;
    switch (token[1] - '0') {
        case static_cast<int>(ItemKind::Counter): return 6;
        case static_cast<int>(ItemKind::Timer): return 5;
        case static_cast<int>(ItemKind::Analog): return 5;
        case static_cast<int>(ItemKind::DateTime):
            if (token.size() < 4) return 0;
            if (token[3] == Digit(DateTimeItemField::Date)) return 8;
            return token[3] == Digit(DateTimeItemField::Time) ? 5 : 0;
        default: return 0;
    }
}
