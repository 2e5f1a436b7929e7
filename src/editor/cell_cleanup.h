// The clean-up after an element leaves a cell: once no contact or coil names the element any more, its block's
// parameters and its comment are forgotten.
#pragma once

#include "core/ladder_cells.h"

// Forgets the block data and comment of the element at the cursor when no other cell names it.
void ClearUnusedOperandData();

bool IsNormallyOpenCode(Cell code);
// The contacts and coils that hold the element, open or closed, with the operand.
int CountElementUses(Cell openCode, Cell closedCode, Cell operand);
// Whether the element stands in more than one contact or coil of the program.
bool IsOperandUsedElsewhere(Cell openCode, Cell closedCode, Cell operand);

// The 36 characters of the message that the operand names become blanks.
void BlankMessageText(Cell operand);
