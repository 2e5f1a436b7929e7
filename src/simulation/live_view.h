// What the live view shows on the ten visible ladder lines during a simulation: which contacts conduct (their
// element is on, or off for a normally-closed contact) and which coils have their condition on, and the colours
// that say so. The editor's grid paints the cells; simulation/ui tells it the colours after each scan.
#pragma once

#include <array>
#include <cstdint>

#include "core/ladder_cells.h"

inline constexpr int kLiveLines = 10;
inline constexpr int kLiveContacts = kLiveLines * 3;

// Backgrounds as 0xRRGGBB.
struct LiveColour {
    static constexpr std::uint32_t ContactOff = 0xFFFFFF;  // white, the editor's own
    static constexpr std::uint32_t CoilOff = 0xC0FFFF;     // light cyan, the editor's own
    static constexpr std::uint32_t On = 0xFFC080;          // light orange
    static constexpr std::uint32_t CursorOff = 0x00C0C0;   // teal, as the editor marks its selection
    static constexpr std::uint32_t CursorOn = 0xC0C0FF;    // lavender
};

// The state (0 or 1) of an element code and 0-based number; 0 for an empty cell, a joining link or a code that
// names no element. A normally-closed code reads the complemented entry.
int GetElementState(Cell code, int n);

// Whether the coil of the program line is lit: the group that drives it is on. A line without a coil, a coil that
// no group drives and a pair of element and function without a coil map are never lit.
bool IsCoilLit(int line);

enum class CoilShown : std::uint8_t { Off, On, NoCoil };

// The states of the visible lines from topLine on: contact 3 x row + slot, coil by row.
struct LiveStates {
    std::array<bool, kLiveContacts> contacts{};
    std::array<CoilShown, kLiveLines> coils{};
};

LiveStates ComputeLiveStates(int topLine);

// The background of a contact or coil in the state; a cell without a coil is always light cyan.
std::uint32_t ContactColour(bool on, bool holdsCursor);
std::uint32_t CoilColour(CoilShown shown, bool holdsCursor);
