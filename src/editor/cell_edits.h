// The edits at the selected cell: placing the element chosen in the toolbox, normally open and closed, joining
// links, deleting an element, a coil's function, and the properties of its block.
#pragma once

#include <array>

#include "core/ladder_cells.h"

// The element that the next click on a contact or coil places; kNoTool when the toolbox has no row chosen.
inline constexpr int kNoTool = 100;
inline int gintSelTool = kNoTool;
inline std::array<Cell, 2> gintToolElement{kEmptyCell, kEmptyCell};  // element code, operand code

void PlaceChosenElement();
void SetNormallyOpen();
void SetNormallyClosed();
void SetJoiningLink();
void DeleteSelectedElement();
// The coil function of the selected coil, from its popup menu.
void SetCoilFunction(CoilFunction function);

// Whether the element code can stand in a coil cell: the normally-open code of a kind that has coils.
bool IsCoilCode(Cell code);
// Whether the element code is a block with a properties dialog: analog, counter, compare, timer, message, time switch.
bool HasBlockDialog(Cell code);
// Opens the dialog of the block in the selected cell (through EditorEvents), then checks the program.
void ShowBlockProperties();
