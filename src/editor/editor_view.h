// What the editor shows and where its selection stands: the first visible line, the selected cell or line, and the
// mapping between the ten visible rows and the program's cells. The window paints from these values and the edits
// act at the cell they designate.
#pragma once

#include <QObject>

#include <array>
#include <optional>

#include "core/ladder_cells.h"
#include "platform/help_topic.h"

inline constexpr int kVisibleRows = 10;
inline constexpr int kContactSlots = kVisibleRows * 3;  // also the connection slots
inline constexpr int kLastTopLine = kLineCount - kVisibleRows;

// The values are those of the selection state that other windows test.
enum class CellKind { Contact = 0, Connection = 1, Coil = 2, None = 100 };

struct VisibleCell {
    CellKind kind = CellKind::None;
    int slot = 0;  // contacts and connections 3 x row + column, coils the row

    bool operator==(const VisibleCell&) const = default;
};

inline int gintTopLine = 0;  // the program line of visible row 0
inline CellKind gintSelKind = CellKind::None;
inline int gintSelSlot = 0;
// [0] the program cell of the selection (a contact's element, a connection, the coil's element); [1] its line's first
inline std::array<int, 2> gintEditorCursor{0, 0};
inline bool gblnCoilSelected = false;  // decides which popup menu the cell gets
inline int gintSelectedLine = -1;      // the visible row chosen through the line-number bar
// Whether the selected cell is painted in the selection colour; the footer view and a simulation's start hide it.
inline bool gblnSelectionShown = false;

// The program cell that a visible cell stands for: a contact's element, the connection, the coil's element.
int CellOfSlot(VisibleCell cell, int topLine = gintTopLine);
int LineOfSlot(VisibleCell cell, int topLine = gintTopLine);
// The visible row, from 0, that the slot stands in.
int RowOf(VisibleCell cell);

// The visible cell that shows a program cell, when its line is in view.
std::optional<VisibleCell> SlotOfCell(int index, int topLine = gintTopLine);

// Whether the cell is painted in the selection colour, alone or as part of the selected line.
bool IsHighlighted(VisibleCell cell);

// Selects the visible cell: the cursor follows, the popup menu kind and the help topic with it.
void SelectCell(VisibleCell cell);
// Paints the selected cell in its normal colour; the selection stays.
void DeselectPresentCell();
// Selects a visible row for the line commands, or -1 releases it.
void SelectRung(int row);

// Shows the line at the top: a selected line is released and the selection follows its program cell.
void ScrollTo(int topLine);

// Scrolls the cell's line into view and selects it; false for an index outside 0-2998.
bool GoToCell(int index);

// The cell that SaveCellSelection remembered, selected again by RestoreCellSelection.
void SaveCellSelection();
void RestoreCellSelection();
void ResetSavedSelection();

enum class Check { No, Yes };

// Repaints the visible lines; with Check::Yes the checker runs after it.
void RefreshLadderView(Check check);

// What the rules tell the editor's windows. Signals are direct: after an emit the windows show the new state.
class EditorEvents : public QObject {
    Q_OBJECT

signals:
    void ViewChanged();            // repaint cells, labels, line numbers and line comments
    void TopLineChanged(int top);  // the scroll bar follows; a scroll also suppresses the next click
    void SelectionChanged();       // repaint, and the popup menu follows
    // The user asked for the dialog of a block; a modal dialog has closed when the emit returns.
    void BlockPropertiesRequested(int elementCode, int blockIndex);
    // The cell popup menu of the selection is to be rebuilt.
    void CellMenuNeeded();
};

EditorEvents& TheEditorEvents();

// The manual's topic of the element in the selected cell.
HelpTopic EditorHelpTopic();
