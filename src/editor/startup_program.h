// The program that the editor shows when the program starts: the file named on the command line, or a new one.
#pragma once

#include <QString>

// A file that cannot be read leaves an empty, untitled program, so that a later Save cannot replace the unreadable
// file with it. The view then shows line 1 with nothing selected, checked, and with empty undo rings.
void LoadStartupProgram(const QString& path);

// Shows the program that is in place from line 1, nothing selected, checked, and with empty undo rings.
void ShowStartupProgram();

// The part of a path after its last separator.
QString FileNameFromPath(const QString& path);
