// What the live view paints on the ten visible ladder lines during a simulation: each contact in an "on" colour
// while its element is on, each coil while the group that drives it is on, and the cell of the editor cursor in
// colours of its own. The editor's cell painter draws the cells; this file only decides their background.
#pragma once

#include <array>
#include <cstdint>

#include "core/ladder_cells.h"

inline constexpr int kVisibleLines = 10;
inline constexpr int kVisibleContacts = kVisibleLines * 3;

// Backgrounds as 0xRRGGBB.
struct LiveColour {
    static constexpr std::uint32_t ContactOff = 0xFFFFFF;  // white, the editor's own
    static constexpr std::uint32_t CoilOff = 0xC0FFFF;     // light cyan, the editor's own
    static constexpr std::uint32_t On = 0xFFC080;          // light orange
    static constexpr std::uint32_t CursorOff = 0x00C0C0;   // teal, as the editor marks its selection
    static constexpr std::uint32_t CursorOn = 0xC0C0FF;    // lavender
};

enum class CellKind { Contact = 0, Connection = 1, Coil = 2 };

// The state (0 or 1) of an element code and 0-based number; 0 for an empty cell, a joining link or a code that
// names no element. A normally-closed code reads the complemented entry.
int GetElementState(Cell code, int n);

// Whether the coil of the program line is lit: the group that drives it is on. A line without a coil, a coil that
// no group drives and a pair of element and function without a coil map are never lit.
bool IsCoilLit(int line);

struct VisibleCell {
    CellKind kind = CellKind::Contact;
    int index = 0;  // contact 0-29, connection 0-29 or coil 0-9
};

// The visible cell of a program cell index, for the editor showing topLine first.
VisibleCell GridPosToCell(int cellIndex, int topLine);

// The backgrounds of the ten visible lines.
struct LiveView {
    std::array<std::uint32_t, kVisibleContacts> contacts{};
    std::array<std::uint32_t, kVisibleLines> coils{};
};

// Recomputes every visible cell from the state image, the coil groups and the cells. cursorCell is the program cell
// index of the editor cursor; outside 0-2998 no cell is marked.
LiveView ComputeLiveView(int topLine, int cursorCell);

// The cells as the editor shows them with no simulation running.
LiveView IdleView();
