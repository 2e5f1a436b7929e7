// How a ladder program is held: 250 lines of 12 cells, and what the codes in the cells mean. Program files, the
// device image, the checker, the compiler, the editor and the scan all read the cells through these names.
#pragma once

#include <array>
#include <cstdint>

using Cell = std::int16_t;

inline constexpr int kLineCount = 250;
inline constexpr int kCellsPerLine = 12;
inline constexpr int kCellCount = kLineCount * kCellsPerLine;

// Every column: no element, no operand, no wire, no coil.
inline constexpr Cell kEmptyCell = 128;
// A straight wire through a contact slot; its element cell and its operand cell both hold it.
inline constexpr Cell kJoiningLink = 133;
// The normally-closed code of a kind is its normally-open code plus this.
inline constexpr Cell kClosedOffset = 26;

// A line: three contacts, each followed by its operand and a connection cell, then the coil.
inline constexpr std::array<int, 3> kContactColumns{0, 3, 6};
inline constexpr std::array<int, 3> kConnectionColumns{2, 5, 8};
inline constexpr int kCoilFunctionColumn = 9;
inline constexpr int kCoilElementColumn = 10;
inline constexpr int kCoilOperandColumn = 11;

constexpr int CellIndex(int line, int column) {
    return line * kCellsPerLine + column;
}

constexpr bool IsOperandColumn(int column) {
    return column == 1 || column == 4 || column == 7 || column == kCoilOperandColumn;
}

constexpr bool IsConnectionColumn(int column) {
    return column == 2 || column == 5 || column == 8;
}

// The wires of a connection cell, added to kEmptyCell. A cell with one bit alone is an improper connection.
struct Wire {
    static constexpr Cell Left = 1;   // the contact before it feeds the cell
    static constexpr Cell Up = 2;     // joined to the same column of the line above
    static constexpr Cell Right = 4;  // the cell feeds the next contact, or the coil
    static constexpr Cell Down = 8;   // joined to the line below
    static constexpr Cell All = Left | Up | Right | Down;
};

constexpr bool HasWire(Cell connection, Cell wire) {
    return connection >= kEmptyCell && connection <= kEmptyCell + Wire::All && ((connection - kEmptyCell) & wire) != 0;
}

// A connection with a single direction bit.
constexpr bool IsImproperConnection(Cell connection) {
    return connection == kEmptyCell + Wire::Left || connection == kEmptyCell + Wire::Up ||
           connection == kEmptyCell + Wire::Right || connection == kEmptyCell + Wire::Down;
}

// What a coil does with its rung's result. The values are those of program files.
enum class CoilFunction : Cell {
    None = 128,
    Direct = 148,    // on while the rung conducts; for X the message is shown
    Pulse = 149,     // changes state at each rising edge
    Set = 83,        // "S"
    Reset = 82,      // "R"; for T, C and X the reset input
    Trigger = 84,    // "T", the timer's trigger input
    Count = 67,      // "C", the counter's count input
    Direction = 68,  // "D", the counter's direction input
};

constexpr Cell Code(CoilFunction function) {
    return static_cast<Cell>(function);
}

// Operand n (1-based) is stored as 209 + n. Files of the older encoding stored 48 + n.
inline constexpr Cell kOperandBase = 209;
// In a search: any number.
inline constexpr Cell kAnyOperand = kOperandBase;

constexpr Cell OperandCode(int number) {
    return static_cast<Cell>(kOperandBase + number);
}

// The 0-based operand index of an operand cell, in either encoding. It may lie outside the kind's range.
constexpr int OperandIndex(Cell code) {
    return code > kOperandBase ? code - (kOperandBase + 1) : code - 49;
}
