// Inside the ladder editor: the cells of the program's lines, and the editor's cursor.
#pragma once

#include "emulator/device_state.h"

namespace devemu {

namespace LadderColumn {
inline constexpr int kCoilFunction = 9;
inline constexpr int kCoilElement = 10;
inline constexpr int kCoilNumber = 11;
inline constexpr int kLastLine = kLadderLines - 1;
inline constexpr int kLastTopLine = kLadderLines - 4;
}  // namespace LadderColumn

// Connection bits above the 128 of an empty cell.
namespace Wire {
inline constexpr uint8_t kFromLeft = 1;
inline constexpr uint8_t kUp = 2;
inline constexpr uint8_t kToRight = 4;
inline constexpr uint8_t kDown = 8;
}  // namespace Wire

// A cell of a line; lines and cells out of range give a scratch byte, so nothing outside the ladder is written.
uint8_t& LadderCell(int line, int cell);
inline bool IsConnectionCode(uint8_t cell) {
    return cell >= kEmptyCell && cell < kEmptyCell + 16;
}
void InsertLine(int line);
void DeleteLine(int line);

// The editor's line moves; `wrap` is false while choosing or drawing wires.
void MoveLineDown(bool wrap);
void MoveLineUp(bool wrap);
void DrawWireKey(uint8_t key);
void LeaveLadderEditor();

}  // namespace devemu
