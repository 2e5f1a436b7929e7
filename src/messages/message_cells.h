// The message editor's 36 cells, 3 rows of 12, and how they turn into the stored bytes and back. A cell holds one
// code page byte or nothing, and is an ordinary cell or a cell of an embedded item. The room check and the widths
// that decide where an item may go are here too, so that the editor's rules need no window.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "core/ladder_program.h"
#include "core/message_items.h"
#include "core/run_state.h"
#include "messages/embedded_token.h"

inline constexpr Byte kNoCharacter = 0;  // an empty cell, shown as a blank and stored as one
inline constexpr int kMessageRows = kMessageLength / kMessageRowLength;

struct MessageCell {
    Byte code = kNoCharacter;
    bool item = false;

    // Anything but an empty cell or a blank.
    bool HoldsCharacter() const { return code != kNoCharacter && code != kBlank; }
};
using MessageCells = std::array<MessageCell, kMessageLength>;
using MessageBytes = std::array<Byte, kMessageLength>;

constexpr int CellIndexOf(int row, int column) {
    return row * kMessageRowLength + column;
}

enum class RoomVerdict { Fits, TooLong, OverText };
struct ItemRoom {
    RoomVerdict verdict = RoomVerdict::TooLong;
    int width = 0;  // the cells the item claims, when it fits
};

// Whether the token can start at the cell: every cell it would claim must lie in the row and hold no character. The
// cells are looked at in order, so a character met before the row's end is reported as such.
ItemRoom CheckItemRoom(const MessageCells& cells, std::string_view token, int column, int row);

// The cells claimed by the item whose backquote stands at the cell, from the characters of its cells; 0 when none
// starts there.
int GetItemWidth(const MessageCells& cells, int row, int column);

// Writes the token's characters into the cells it claims and makes them item cells.
void PlaceToken(MessageCells& cells, std::string_view token, int column, int row, int width);

// An item found while loading: where it starts and how many cells it claims.
struct LoadedItem {
    int position = 0;
    int width = 0;
    MessageItem item;
};
struct LoadedMessage {
    MessageCells cells;
    std::vector<LoadedItem> items;
};

// Bytes into cells. An item that the editor could not have written (it crosses its row, names no block or has
// characters inside its value) loads as the ordinary characters it holds, so that storing gives the same bytes.
LoadedMessage LoadCells(std::span<const Byte, kMessageLength> bytes);

// The editor's repair of a message of a cleared program: zero bytes outside items become blanks. A zero inside an
// item is its field or its number, and stays.
void RepairEmptyPositions(std::span<Byte, kMessageLength> bytes);

// Cells into bytes: empty cells become blanks, item cells the stored form of their item.
MessageBytes StoreCells(const MessageCells& cells);

// Takes every item of that kind and 1-based number out of the 16 messages; their positions become blanks.
void RemoveEmbeddedData(ItemKind kind, int number);
