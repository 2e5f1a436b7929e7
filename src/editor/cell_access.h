// Reading and changing cells of the program by index, always within the table, and the wiring steps that the
// edits share.
#pragma once

#include "core/ladder_program.h"

// Throws on an index outside the program, which no edit computes.
inline Cell& CellAt(int index) {
    return gintLadderCells.at(static_cast<size_t>(index));
}

inline void AddWire(int index, Cell wire) {
    CellAt(index) = static_cast<Cell>(CellAt(index) | wire);
}

// A contact slot is empty when its operand cell is.
inline bool IsEmptySlot(int element) {
    return CellAt(element + 1) == kEmptyCell;
}

inline void MakeLink(int element) {
    CellAt(element) = kJoiningLink;
    CellAt(element + 1) = kJoiningLink;
}
