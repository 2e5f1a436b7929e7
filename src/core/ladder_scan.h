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

// Every contact slot, line by line and column by column.
void ForEachContact(const std::function<void(const Slot&, Cell element, Cell operand)>& visit);

// Whether the line's coil is the element (normally-open code) with that 1-based number, whatever its function.
bool IsCoilOf(int line, ElementKind kind, int number);

// The lines whose coil is of the element with the function.
int CountCoils(ElementKind kind, int number, CoilFunction function);
bool HasCoil(ElementKind kind, int number);

// Whether a contact (or, with coils, also a coil) names the element with that 1-based number.
bool IsNamedByContact(ElementKind kind, int number, bool orCoil = false);
std::optional<Slot> FirstContactNaming(ElementKind kind, int number);
