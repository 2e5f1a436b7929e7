// Reading the cells the way the checker, find and the printouts walk them: line by line, slot by slot.
#pragma once

#include <functional>
#include <optional>

#include "core/element_kinds.h"
#include "core/ladder_program.h"

struct Slot {
    int line = 0;    // 0-based
    int column = 0;  // 1-3, as the user counts contacts and connections
};

inline Cell ContactAt(int line, int slot) {
    return gintLadderCells[CellIndex(line, kContactColumns[slot - 1])];
}
inline Cell ContactOperandAt(int line, int slot) {
    return gintLadderCells[CellIndex(line, kContactColumns[slot - 1] + 1)];
}
inline Cell ConnectionAt(int line, int slot) {
    return gintLadderCells[CellIndex(line, kConnectionColumns[slot - 1])];
}
inline Cell CoilFunctionAt(int line) {
    return gintLadderCells[CellIndex(line, kCoilFunctionColumn)];
}
inline Cell CoilElementAt(int line) {
    return gintLadderCells[CellIndex(line, kCoilElementColumn)];
}
inline Cell CoilOperandAt(int line) {
    return gintLadderCells[CellIndex(line, kCoilOperandColumn)];
}

// Where each element is named, gathered in one pass, so that rules which ask for every block need not walk the
// whole ladder each time. Numbers are 1-based; a number outside its kind's range is never found.
class LadderIndex {
public:
    LadderIndex();

    int CountCoils(ElementKind kind, int number, CoilFunction function) const;
    bool HasCoil(ElementKind kind, int number) const;
    std::optional<Slot> FirstContactNaming(ElementKind kind, int number) const;
    // A contact, or a coil of either code, names it.
    bool IsNamed(ElementKind kind, int number) const;

private:
    static constexpr int kFunctions = 8;
    static int FunctionSlot(Cell function);
    bool InRange(ElementKind kind, int number) const;

    struct Entry {
        std::array<std::uint8_t, kFunctions> coils{};
        std::optional<Slot> firstContact;
        bool namedByCoil = false;
    };
    std::array<std::array<Entry, 64>, kElementKindCount> entries_;
};

// Every contact slot, line by line and column by column.
void ForEachContact(const std::function<void(const Slot&, Cell element, Cell operand)>& visit);

// Whether the line's coil is the element (normally-open code) with that 1-based number, whatever its function.
bool IsCoilOf(int line, ElementKind kind, int number);
