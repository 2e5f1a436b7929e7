// The ladder view: four program lines shown one byte per cell, live states highlighted in RUN, and the edited
// line's number in the seven-segment digits.
#include <cstring>

#include "emulator/display.h"
#include "emulator/hardware.h"
#include "emulator/ladder_editor.h"
#include "emulator/ladder_lines.h"
#include "emulator/scan.h"
#include "emulator/screens.h"

namespace devemu {

namespace {

// Segment patterns of the digits 0-9: the tens digit's columns start at another segment.
constexpr uint8_t kOuterDigits[] = {0x7D, 0x30, 0x6E, 0x7A, 0x33, 0x5B, 0x1F, 0x70, 0x7F, 0x73};
constexpr uint8_t kTensDigits[] = {0x77, 0x41, 0x3B, 0x6B, 0x4D, 0x6E, 0x7C, 0x43, 0x7F, 0x4F};
constexpr int kHundredsAt = 5, kTensAt = 13, kUnitsAt = 20;

constexpr uint16_t kPlainNumbers = 209;      // + n for 1-32
constexpr uint16_t kPlainHighNumbers = 223;  // + n for 33-64
constexpr uint16_t kLitNumbers = 169;
constexpr uint16_t kLitHighNumbers = 257;

uint8_t scratch = kEmptyCell;

bool IsElementColumn(int cell) {
    return cell == 0 || cell == 3 || cell == 6 || cell == LadderColumn::kCoilElement;
}

uint16_t NumberGlyph(uint8_t number, bool lit) {
    if (number <= 32) return static_cast<uint16_t>((lit ? kLitNumbers : kPlainNumbers) + number);
    return static_cast<uint16_t>((lit ? kLitHighNumbers : kPlainHighNumbers) + number);
}

uint16_t ViewCell(int line, int cell) {
    const uint8_t value = LadderCell(line, cell);
    if (IsElementColumn(cell)) {
        if (IsConnectionCode(value)) return value;
        return IsRealElement(value) ? kElementTable[value].letter : kBlankGlyph;
    }
    if (cell == 2 || cell == 5 || cell == 8) return IsConnectionCode(value) ? value : kBlankGlyph;
    if (cell == LadderColumn::kCoilFunction) {
        const uint8_t element = LadderCell(line, LadderColumn::kCoilElement);
        if (!IsRealElement(element)) return IsConnectionCode(value) ? value : kBlankGlyph;
        const uint8_t glyph = CoilFunctionGlyph(element, value);
        return glyph ? glyph : kBlankGlyph;
    }
    // A number cell.
    const uint8_t element = LadderCell(line, cell - 1);
    if (!IsRealElement(element)) return IsConnectionCode(value) ? value : kBlankGlyph;
    if (StateIndex(element, value) == kNoState) return kBlankGlyph;
    bool lit = false;
    if (IsRunning()) {
        lit = cell == LadderColumn::kCoilNumber ? gDevice.groupResults[line] != 0 : ContactState(element, value);
    }
    return NumberGlyph(value, lit);
}

}  // namespace

uint8_t& LadderCell(int line, int cell) {
    if (line < 0 || line >= kLadderLines || cell < 0 || cell >= kLineCells) {
        scratch = kEmptyCell;
        return scratch;
    }
    return gDevice.gbytDeviceProgram.ladder[line * kLineCells + cell];
}

void InsertLine(int line) {
    uint8_t* ladder = gDevice.gbytDeviceProgram.ladder.data();
    if (line < 0 || line >= kLadderLines) return;
    std::memmove(ladder + (line + 1) * kLineCells, ladder + line * kLineCells,
                 (LadderColumn::kLastLine - line) * kLineCells);
    std::memset(ladder + line * kLineCells, kEmptyCell, kLineCells);
}

void DeleteLine(int line) {
    uint8_t* ladder = gDevice.gbytDeviceProgram.ladder.data();
    if (line < 0 || line >= kLadderLines) return;
    std::memmove(ladder + line * kLineCells, ladder + (line + 1) * kLineCells,
                 (LadderColumn::kLastLine - line) * kLineCells);
    std::memset(ladder + LadderColumn::kLastLine * kLineCells, kEmptyCell, kLineCells);
}

void DrawLadderView() {
    const DeviceState& d = gDevice;
    for (int row = 0; row < kScreenRows; ++row) {
        for (int cell = 0; cell < kLineCells; ++cell) SetCell(row, cell, ViewCell(d.topLine + row, cell));
    }
}

void DrawLineNumber() {
    DeviceState& d = gDevice;
    const int number = d.editedLine % kLadderLines + 1;
    d.gbytIconBuffer.fill(0);
    const uint8_t hundreds = kOuterDigits[number / 100], tens = kTensDigits[number / 10 % 10],
                  units = kOuterDigits[number % 10];
    for (int j = 0; j < 7; ++j) {
        d.gbytIconBuffer[kHundredsAt + j] = (hundreds >> j) & 1;
        d.gbytIconBuffer[kTensAt + j] = (tens >> j) & 1;
        d.gbytIconBuffer[kUnitsAt + j] = (units >> j) & 1;
    }
}

void ClearLadderView() {
    gDevice.gbytIconBuffer.fill(0);
    gDevice.editedLine = 0;
    gDevice.topLine = 0;
}

void OpenLadderEditor() {
    DeviceState& d = gDevice;
    if (!d.editorOpen) {
        if (!d.editResumed && !IsRunning()) ReadBlock(kProgramBlock);
        d.editorOpen = 1;
        d.gbytItem = d.gbytColumn = 0;
        d.editedLine = d.topLine = 0;
        d.startColumn = 0;
        d.gbytEditState = 0;
        DrawLadderView();
        DrawLineNumber();
        return;
    }
    if (!d.gbytKeyTaken && !IsRunning()) return;
    if (d.topLine > LadderColumn::kLastTopLine) {
        d.gbytItem = static_cast<uint8_t>(d.gbytItem + d.topLine - LadderColumn::kLastTopLine);
        d.topLine = LadderColumn::kLastTopLine;
    }
    if (d.gbytItem > 3) d.gbytItem = 3;
    d.editedLine = static_cast<uint16_t>(d.topLine + d.gbytItem);
    DrawLadderView();
    if (IsRunning() && d.gintBlinkPhase == 0) SetCell(d.gbytItem, d.gbytColumn, kCursorBlock);
    DrawLineNumber();
}

void ResumeLadderEditor() {
    DeviceState& d = gDevice;
    d.editResumed = 1;
    GoToScreen(kLadderEditor);
    DrawLadderView();
    DrawLineNumber();
}

void MoveLineDown(bool wrap) {
    DeviceState& d = gDevice;
    if (d.editedLine >= LadderColumn::kLastLine) {
        if (!wrap) return;
        d.editedLine = d.topLine = 0;
        d.gbytItem = 0;
        return;
    }
    ++d.editedLine;
    if (d.gbytItem >= 3) {
        ++d.topLine;
    } else {
        ++d.gbytItem;
    }
}

void MoveLineUp(bool wrap) {
    DeviceState& d = gDevice;
    if (d.editedLine == 0) {
        if (!wrap) return;
        d.editedLine = LadderColumn::kLastLine;
        d.topLine = LadderColumn::kLastTopLine;
        d.gbytItem = 3;
        return;
    }
    --d.editedLine;
    if (d.gbytItem == 0) {
        if (d.topLine > 0) --d.topLine;
    } else {
        --d.gbytItem;
    }
}

}  // namespace devemu
