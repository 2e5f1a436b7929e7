// The edits at the selected cell: placing the element chosen in the toolbox, normally open and closed, joining
// links, deleting an element, deleting and inserting lines, the wires of connection cells, and the clean-up that
// forgets a block's data and comment once no cell uses it any more.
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
void DeleteLadderLine();
void InsertLadderLine();

// The line changes themselves, without an undo step or a redraw.
void RemoveLineAtCursor();
void InsertLineAtCursor();

// Forgets the block data and comment of the element at the cursor when no other cell names it.
void ClearUnusedOperandData();

bool IsNormallyOpenCode(Cell code);
// Whether the element, open or closed, stands in more than one contact or coil of the program.
bool IsOperandUsedElsewhere(Cell openCode, Cell closedCode, Cell operand);

// A click in the middle band of an empty contact or link in column 2 or 3 makes or removes a joining link.
// True when the cells changed.
bool ToggleJoiningLink(int contactSlot);

// Where a release on a connection cell falls, as fractions of the cell's width and height.
enum class ConnectionZone { Up, Down, Left, Right, None };
ConnectionZone ZoneOfConnection(double x, double y);
// Toggles the wire of the zone at the selected connection cell; true when the cells changed.
bool ToggleConnection(ConnectionZone zone);
// The Delete key on a connection cell: all four wires off.
void ClearConnection();

// The coil function of the selected coil, from its popup menu.
void SetCoilFunction(CoilFunction function);

// Opens the dialog of the block in the selected cell (through EditorEvents), then checks the program.
void ShowBlockProperties();
