// The cell popup menu: the last ten items of the Edit menu, rewritten for the selected contact or coil by its content
// and the language, and what each item does. The window puts these items on the main window's actions.
#pragma once

#include <QString>

#include <array>

struct CellMenuItem {
    QString caption;  // "-" is a separator
    bool enabled = false;
    bool visible = false;
};

inline constexpr int kCellMenuItems = 10;
using CellMenu = std::array<CellMenuItem, kCellMenuItems>;

// The items for the selected cell; a contact of the first column cannot become a joining link.
CellMenu BuildCellMenu();

// The captions of Cut, Copy and Paste for a cell, and for a line chosen through the line-number bar.
struct ClipboardCaptions {
    QString cut;
    QString copy;
    QString paste;
};
ClipboardCaptions CellClipboardCaptions();
ClipboardCaptions LineClipboardCaptions();
// The two line items that the line-number bar shows in place of the cell items 6 and 7.
std::array<QString, 2> LineItemCaptions();

// Performs item 0-9 on the selected cell.
void PerformCellItem(int index);
