// The program that the editor shows when the program starts: the one that the start-up read from the command line,
// or a new one.
#pragma once

// Shows the program that is in place from line 1, nothing selected, checked, and with empty undo rings.
void ShowStartupProgram();
