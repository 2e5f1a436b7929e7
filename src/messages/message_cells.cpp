/*
 * Converts a message between its stored bytes and the editor's cells, and decides where an item
 * fits. In the bytes an item is a four-byte header (marker, kind, number, field) padded with
 * blanks to its value width; in the cells it is the readable characters of its token. LoadCells
 * and StoreCells must mirror each other, since a message that is opened and stored untouched has
 * to keep its items. An item may claim more cells than its value takes, so both advance by the
 * value width and not by the claimed width.
 */
#include "messages/message_cells.h"

namespace {

constexpr Byte kMarker = kItemMarker;

Byte DigitCharacter(int value) {
    return static_cast<Byte>('0' + value);
}

// The digit a cell shows; a blank, an empty cell or any other character counts as 0.
int DigitOf(const MessageCell& cell) {
    return cell.code >= '0' && cell.code <= '9' ? cell.code - '0' : 0;
}

bool InRange(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

// Accepts just the headers that StoreCells can write: a one-digit field for timers and counters, a
// blank field for an analog value, a blank number for a date or time. A looser test here would let
// an item change its bytes on the way through the cells.
bool HasNumberAndField(const MessageItem& item) {
    if (item.Is(ItemKind::Timer)) return InRange(item.number, 1, kTimerCount) && item.field <= 9;
    if (item.Is(ItemKind::Counter)) return InRange(item.number, 1, kCounterCount) && item.field <= 9;
    if (item.Is(ItemKind::Analog)) return InRange(item.number, 1, kAnalogInputCount) && item.field == kBlank;
    if (item.Is(ItemKind::DateTime)) return item.number == kBlank && item.field <= DateTimeItemField::Time;
    return false;
}

// An item that storing its cells gives back byte for byte.
bool IsWholeItem(std::span<const Byte, kMessageLength> bytes, const MessageItem& item) {
    // FitsItsRow comes before the loop, which reads on to the end of the value and relies on the
    // item ending within its row.
    if (!HasNumberAndField(item) || !FitsItsRow(item)) return false;
    constexpr int kHeaderBytes = 4;
    for (int p = item.position + kHeaderBytes; p < item.position + ValueWidth(item); ++p) {
        if (bytes[p] != kBlank) return false;
    }
    return true;
}

// The characters an item's cells show after loading: the marker and the kind digit, then the number and the field.
std::array<Byte, 4> LoadedCharacters(const MessageItem& item) {
    const Byte kind = DigitCharacter(item.kind);
    if (item.Is(ItemKind::Analog)) return {kMarker, kind, DigitCharacter(item.number), kBlank};
    if (item.Is(ItemKind::DateTime)) return {kMarker, kind, kBlank, DigitCharacter(item.field)};
    // Number 5 shows as a blank and "5", number 12 as "1" and "2". DigitOf reads the blank as 0,
    // so storing gives 5 again.
    const Byte tens = item.number < 10 ? kBlank : DigitCharacter(item.number / 10);
    return {kMarker, kind, tens, DigitCharacter(item.number % 10)};
}

}  // namespace

ItemRoom CheckItemRoom(const MessageCells& cells, std::string_view token, int column, int row) {
    const int width = TokenWidth(token);
    // The character test comes first in each round, but the width test looks at the whole item.
    // With column 10 and width 5 the answer is therefore OverText if cell 10 holds a character,
    // and TooLong otherwise.
    for (int c = column; c < column + width; ++c) {
        if (c < kMessageRowLength && cells[CellIndexOf(row, c)].HoldsCharacter()) return {RoomVerdict::OverText, 0};
        if (column + width > kMessageRowLength) return {RoomVerdict::TooLong, 0};
    }
    // A width of 0 skips the loop, so a token that claims no cells is refused here.
    if (width == 0) return {RoomVerdict::TooLong, 0};
    return {RoomVerdict::Fits, width};
}

int GetItemWidth(const MessageCells& cells, int row, int column) {
    const int start = CellIndexOf(row, column);
    // A marker in the row's last column has no kind character beside it, and the next cell belongs
    // to another row.
    if (cells[start].code != kMarker || column + 1 >= kMessageRowLength) return 0;
    const Byte fourth = column + 3 < kMessageRowLength ? cells[start + 3].code : kBlank;
    const auto item = SpelledItem(static_cast<char>(cells[start + 1].code), static_cast<char>(fourth));
    return item ? item->width : 0;
}

// Expects a width for which CheckItemRoom answered Fits, as it does no bounds check of its own.
// Cells beyond the token's last character become item cells too but keep their code.
void PlaceToken(MessageCells& cells, std::string_view token, int column, int row, int width) {
    for (int k = 0; k < width; ++k) {
        MessageCell& cell = cells[CellIndexOf(row, column + k)];
        cell.item = true;
        if (k < std::ssize(token)) cell.code = static_cast<Byte>(token[k]);
    }
}

LoadedMessage LoadCells(std::span<const Byte, kMessageLength> bytes) {
    LoadedMessage loaded;
    for (int p = 0; p < kMessageLength;) {
        const MessageItem item = ItemAt(bytes, p);
        // A marker without a whole item behind it becomes an ordinary cell, and StoreCells later
        // writes it back as a plain character because its item flag is off.
        if (bytes[p] != kMarker || !IsWholeItem(bytes, item)) {
            loaded.cells[p] = {.code = bytes[p] == kNoCharacter ? kBlank : bytes[p], .item = false};
            ++p;
            continue;
        }
        loaded.items.push_back({.position = p, .width = item.width, .item = item});
        // All claimed cells are blanked and flagged first, then the characters go over them.
        // Timers and counters need a fifth one for the field, as their number takes two cells.
        for (int k = 0; k < item.width; ++k) loaded.cells[p + k] = {.code = kBlank, .item = true};
        const auto characters = LoadedCharacters(item);
        for (int k = 0; k < 4; ++k) loaded.cells[p + k].code = characters[k];
        if (!item.Is(ItemKind::Analog) && !item.Is(ItemKind::DateTime))
            loaded.cells[p + 4].code = DigitCharacter(item.field);
        p += ValueWidth(item);
        // The free character after a counter or an analog value is an ordinary cell again.
        if (ValueWidth(item) < item.width) loaded.cells[p].item = false;
    }
    return loaded;
}

void RepairEmptyPositions(std::span<Byte, kMessageLength> bytes) {
    std::array<bool, kMessageLength> inItem{};
    // Uses the same recognition as loading, so a field of 0 in a whole item survives, while a zero
    // in a broken item becomes a blank.
    for (const LoadedItem& item : LoadCells(bytes).items) {
        std::fill_n(&inItem[item.position], ValueWidth(item.item), true);
    }
    for (int p = 0; p < kMessageLength; ++p) {
        if (!inItem[p] && bytes[p] == kNoCharacter) bytes[p] = kBlank;
    }
}

MessageBytes StoreCells(const MessageCells& cells) {
    MessageBytes bytes{};
    for (int p = 0; p < kMessageLength;) {
        const MessageCell& cell = cells[p];
        const int column = p % kMessageRowLength;
        // The item flag is tested before the characters, so that ordinary cells which happen to
        // spell an item stay text.
        const int width = cell.item ? GetItemWidth(cells, p / kMessageRowLength, column) : 0;
        if (cell.code != kMarker || width == 0 || column + width > kMessageRowLength) {
            bytes[p] = cell.code == kNoCharacter ? kBlank : cell.code;
            ++p;
            continue;
        }
        MessageItem item = *SpelledItem(static_cast<char>(cells[p + 1].code), static_cast<char>(cells[p + 3].code));
        // Starts from blanks and fills in only what the kind carries, which is the form
        // HasNumberAndField expects. Timer cells "1", "2", "0" give number 12 and field 0.
        item.number = kBlank;
        item.field = kBlank;
        if (item.Is(ItemKind::Counter) || item.Is(ItemKind::Timer)) {
            item.number = static_cast<Byte>(10 * DigitOf(cells[p + 2]) + DigitOf(cells[p + 3]));
            item.field = static_cast<Byte>(DigitOf(cells[p + 4]));
        } else if (item.Is(ItemKind::Analog)) {
            item.number = static_cast<Byte>(DigitOf(cells[p + 2]));  // the token's "x" is not stored
        } else {
            item.field = static_cast<Byte>(DigitOf(cells[p + 3]));
        }
        const int valueWidth = ValueWidth(item);
        const Byte header[] = {kMarker, item.kind, item.number, item.field};
        std::ranges::copy(header, bytes.begin() + p);
        std::fill(bytes.begin() + p + 4, bytes.begin() + p + valueWidth, kBlank);
        // A claimed cell behind the value is handled by the next round as a plain character.
        p += valueWidth;
    }
    return bytes;
}

void RemoveEmbeddedData(ItemKind kind, int number) {
    for (auto& message : gbytSoftMessageText) {
        for (int p = 0; p + 3 < kMessageLength; ++p) {
            // The field is not compared, so items for the preset and for the current value of the
            // same block both go. Blanking four bytes is enough, because StoreCells has already
            // padded the rest of the value with blanks.
            if (message[p] == kMarker && message[p + 1] == static_cast<Byte>(kind) && message[p + 2] == number) {
                std::fill_n(&message[p], 4, kBlank);
            }
        }
    }
}
