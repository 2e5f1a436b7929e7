// The display: the 4 x 12 text the firmware writes, its blinking cursor, and the painter that sends the text to
// the page-addressed display controller a slice per step, with the controller model that turns what it receives
// into dots and seven-segment digits on the host's surface.
#pragma once

#include <cstdint>

#include "emulator/api/devemu.h"

namespace devemu {

// Cursor glyphs, by `gbytEditState`.
inline constexpr uint16_t kCursorBlock = 0;
inline constexpr uint16_t kCursorEmpty = 1;
inline constexpr uint16_t kCursorArrow = 28;

// Lays a zero-terminated text out into the 48 cells: 13 ends a row, a row takes at most 12 characters.
void WriteScreenText(const uint8_t* text);
void ClearScreenText();
// A cell of the text; positions outside the display are ignored.
void SetCell(int row, int column, uint16_t code);
uint16_t Cell(int row, int column);
// Writes `count` bytes of a text from a cell on, row by row.
void SetCells(int row, int column, const uint8_t* codes, int count);

// What the display shows of a cell: a standing notice, else the text.
uint16_t VisibleCell(int cell);
// Holds the text now in the cells on the display for `steps` main-loop steps.
void HoldNotice(int steps);

void BlinkCursor();
void ApplyCursor();

// The display controller and its painter.
void InitDisplayOrigin();
void SetPaintSurface(const DevemuSurface* surface);
void CreatePens();
void DeletePens();
void PaintDisplayStep();
void DisplayWrite(int kind, uint8_t byte);
void DisplayCommand(uint8_t byte);
void DrawSegment(int x, int y, int segment);

enum DisplayKind : int { kDisplayData = 0, kDisplayCommand = 1 };

// Colours of the surface, 0x00BBGGRR.
inline constexpr uint32_t kDarkDot = 0x000000;
inline constexpr uint32_t kUnlit = 0x0080FF00;  // RGB(0, 255, 128)
inline constexpr uint32_t kLit = 0x00FFFFFF;

}  // namespace devemu
