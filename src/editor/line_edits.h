// Deleting and inserting whole ladder lines at the selected cell's line; the line comments move with their lines.
#pragma once

void DeleteLadderLine();
// Asks before the last line, when it holds anything, is pushed out of the program.
void InsertLadderLine();

// The line changes themselves, without an undo step or a redraw.
void RemoveLineAtCursor();
void InsertLineAtCursor();
