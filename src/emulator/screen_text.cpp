// The display text and its blinking cursor.
#include "emulator/device_state.h"
#include "emulator/display.h"

namespace devemu {

namespace {

// Keeps the character codes of the display in one grid in gDevice and draws the blinking cursor
// into that same grid. Because the cursor overwrites a cell, the covered code is held in
// gintSavedCell and its place in gbytCursorRow and gbytCursorCol until the off phase puts it back.
// BlinkCursor times the phases and ApplyCursor draws them. VisibleCell reads the live grid or,
// while a notice is held, the copy made by HoldNotice.
constexpr uint8_t kRowEnd = 13;
constexpr uint8_t kBlinkCounts = 6;  // 100 ms counts per half period of the cursor

bool InDisplay(int row, int column) {
    return row >= 0 && row < kScreenRows && column >= 0 && column < kScreenColumns;
}

bool IsCursorGlyph(uint16_t code) {
    return code == kCursorBlock || code == kCursorEmpty || code == kCursorArrow;
}

}  // namespace

// Byte 13 ends a row and 0 ends the text; the cells left over become blank. One 13 is taken per
// row, so a second one leaves the next row empty. A row that fills its last column needs no 13: it
// would be read at column 0 of the next row and blank that row.
void WriteScreenText(const uint8_t* text) {
    DeviceState& d = gDevice;
    static const uint8_t kEmpty[] = {0};
    const uint8_t* at = text ? text : kEmpty;
    bool textEnded = false;
    for (int row = 0; row < kScreenRows; ++row) {
        bool rowEnded = false;
        for (int column = 0; column < kScreenColumns; ++column) {
            uint16_t& cell = d.gintScreenText[row * kScreenColumns + column];
            if (!textEnded && *at == kRowEnd && !rowEnded) {
                rowEnded = true;
                ++at;
            }
            if (!textEnded && *at == 0) textEnded = true;
            if (textEnded || rowEnded) {
                cell = kBlankGlyph;
            } else {
                cell = *at++;
            }
        }
    }
    // A code saved from the old text must not be put back over the new one.
    d.gintSavedCell = Cell(d.gbytCursorRow, d.gbytCursorCol);
}

void ClearScreenText() {
    gDevice.gintScreenText.fill(kBlankGlyph);
}

void SetCell(int row, int column, uint16_t code) {
    if (InDisplay(row, column)) gDevice.gintScreenText[row * kScreenColumns + column] = code;
}

uint16_t Cell(int row, int column) {
    return InDisplay(row, column) ? gDevice.gintScreenText[row * kScreenColumns + column] : kBlankGlyph;
}

// Only the running cell number is checked, so a run past the last column goes on in the next row.
void SetCells(int row, int column, const uint8_t* codes, int count) {
    for (int i = 0; i < count; ++i) {
        const int cell = row * kScreenColumns + column + i;
        if (cell >= 0 && cell < kScreenCells) gDevice.gintScreenText[cell] = codes[i];
    }
}

uint16_t VisibleCell(int cell) {
    if (cell < 0 || cell >= kScreenCells) return kBlankGlyph;
    return gDevice.noticeSteps ? gDevice.noticeText[cell] : gDevice.gintScreenText[cell];
}

void HoldNotice(int steps) {
    // The notice is a copy, so later writes reach the live grid but do not show until noticeSteps
    // is 0.
    gDevice.noticeText = gDevice.gintScreenText;
    gDevice.noticeSteps = static_cast<uint8_t>(steps);
}

void BlinkCursor() {
    DeviceState& d = gDevice;
    if (d.gbytBlinkCount < kBlinkCounts) return;
    d.gbytBlinkCount = 0;
    d.gintBlinkPhase = static_cast<uint16_t>(~d.gintBlinkPhase);
    ApplyCursor();
}

void ApplyCursor() {
    DeviceState& d = gDevice;
    if (d.gintBlinkPhase != 0) {
        if (!InDisplay(d.gbytItem, d.gbytColumn)) return;
        d.gintSavedCell = Cell(d.gbytItem, d.gbytColumn);
        // gbytItem and gbytColumn may move before the off phase, which has to restore the cell
        // that was drawn on.
        d.gbytCursorRow = d.gbytItem;
        d.gbytCursorCol = d.gbytColumn;
        static constexpr uint16_t kShapes[] = {kCursorBlock, kCursorEmpty, kCursorArrow};
        if (d.gbytEditState < 3) SetCell(d.gbytItem, d.gbytColumn, kShapes[d.gbytEditState]);
    } else if (IsCursorGlyph(Cell(d.gbytCursorRow, d.gbytCursorCol))) {
        // Any other code means the screen was redrawn meanwhile.
        SetCell(d.gbytCursorRow, d.gbytCursorCol, d.gintSavedCell);
    }
}

}  // namespace devemu
