// Which commands of the main window the editor allows: the cell items of the Edit menu for the selected cell, Cut,
// Copy and Paste, Undo and Redo, and the commands that must rest during a simulation or the print-footer mode.
#pragma once

class QMenu;

// Rewrites the ten cell items for the selected contact or coil.
void PrepareCellContextMenu();
void SetClipboardCommands(bool enabled);
// A connection cell is selected: it has no clipboard commands and no cell items.
void DisableClipboardCommands();
// The line-number bar chose a line: the clipboard and items 6 and 7 act on the line.
void PrepareLineContextMenu();
// Whether Cut, Copy and Paste carry the line captions.
bool ClipboardActsOnLine();
void SetEditCommands(bool enabled);
void UpdateUndoRedoCommands(bool enabled);
// The Edit menu of the main window, which is also the popup menu of cells; one of its own where there is none.
QMenu* CellPopupMenu();
