// The ladder editor on the device, walked by key.
#include "emulator/ladder_editor.h"

#include <set>

#include "device_fixture.h"
#include "emulator/display.h"
#include "emulator/screens.h"
#include "recording_surface.h"

namespace devemu::testing {
namespace {

class LadderEditor : public DeviceTest {
protected:
    void OpenEditor() {
        Press(kKeyOk);  // PROGRAM
        Press(kKeyOk);  // EDIT
        ASSERT_EQ(Device().currentScreen, kLadderEditor);
        ASSERT_TRUE(Device().editorOpen);
    }
    uint8_t Byte(int line, int cell) const { return gDevice.gbytDeviceProgram.ladder[line * kLineCells + cell]; }
    uint8_t FileByte(int line, int cell) const { return ReadFile(ImagePath())[16 + line * kLineCells + cell]; }
};

TEST_F(LadderEditor, ARungEnteredOnTheDeviceIsSavedAndRuns) {
    WriteImageAndPowerUp();
    OpenEditor();
    Press(kKeyAlt);  // I1 on the first contact
    EXPECT_EQ(CellCode(0, 0), 'I');
    EXPECT_EQ(CellCode(0, 1), 210) << "the number 1";
    Press(kKeyUp);  // the next contact kind: i
    EXPECT_EQ(Byte(0, 0), kRowI + 1);
    Press(kKeyDown);
    Press(kKeyRight);  // to the number
    Press(kKeyUp);     // I2
    EXPECT_EQ(Byte(0, 1), 2);
    Press(kKeyRight);  // leaving the element's cells ends the choosing
    EXPECT_EQ(Device().gbytEditState, 0);
    EXPECT_EQ(Device().gbytColumn, 3);
    Press(kKeyRight, 2);
    ASSERT_EQ(Device().gbytColumn, 10);
    Press(kKeyAlt);  // a coil: Q1, direct, joined to the contact
    const uint8_t expected[kLineCells] = {kRowI, 2, 133, 133, 133, 133, 133, 133, 133, 0, kRowQ, 1};
    for (int cell = 0; cell < kLineCells; ++cell) EXPECT_EQ(Byte(0, cell), expected[cell]) << cell;
    EXPECT_EQ(CellCode(0, 9), 148) << "the direct coil glyph";
    Press(kKeyEsc);
    EXPECT_EQ(Screen(), "EDIT/SAVE & EXIT/EXIT/SHOW ERROR");
    Press(kKeyDown);
    Press(kKeyOk);  // SAVE & EXIT
    EXPECT_EQ(Screen(), "SAVING DATA/    ...WAIT");
    WaitOutNotice();
    EXPECT_EQ(Device().currentScreen, kMainMenu);
    for (int cell = 0; cell < kLineCells; ++cell) EXPECT_EQ(FileByte(0, cell), expected[cell]) << cell;

    Press(kKeyDown);
    Press(kKeyOk);  // RUN
    Press(kKeyOk);  // CONTINUE
    Step();
    ASSERT_TRUE(IsRunning());
    SetInputs(2);
    Step();
    EXPECT_TRUE(OutputOn(1));
}

// A line whose first contact is empty starts at its first connection, which then carries only the wire to the
// right (and any wire up or down that joins it to a branch), whichever element is chosen after it.
TEST_F(LadderEditor, AltAfterAnEmptyFirstContactLeavesOnlyTheWireToTheRight) {
    Rung branch{};
    branch.cells.fill(kEmptyCell);
    branch.cells[2] = kEmptyCell | 2 | 4;  // wired up into the line above
    SetLine(3, branch);
    WriteImageAndPowerUp();
    OpenEditor();
    Press(kKeyRight);  // contact 2 of line 1
    Press(kKeyAlt);
    Press(kKeyLeft);  // back to contact 1, moving again
    Press(kKeyDown);
    Press(kKeyRight, 2);  // contact 3 of line 2
    Press(kKeyAlt);
    Press(kKeyLeft, 2);
    Press(kKeyDown);
    Press(kKeyRight, 3);  // the coil of line 3
    Press(kKeyAlt);
    Press(kKeyLeft, 2);
    ASSERT_EQ(Device().gbytColumn, 6);
    Press(kKeyLeft, 2);
    ASSERT_EQ(Device().gbytColumn, 0);
    Press(kKeyDown);
    Press(kKeyRight);  // contact 2 of the branch line 4
    Press(kKeyAlt);
    const uint8_t expected[4][kLineCells] = {
        {128, 128, 132, kRowI, 1, 128, 128, 128, 128, 128, 128, 128},
        {128, 128, 132, 133, 133, 133, kRowI, 1, 128, 128, 128, 128},
        {128, 128, 132, 133, 133, 133, 133, 133, 133, 0, kRowQ, 1},
        {128, 128, 134, kRowI, 1, 128, 128, 128, 128, 128, 128, 128},
    };
    for (int line = 0; line < 4; ++line) {
        for (int cell = 0; cell < kLineCells; ++cell)
            EXPECT_EQ(Byte(line, cell), expected[line][cell]) << line << "," << cell;
    }
}

TEST_F(LadderEditor, ExitDiscardsTheEdits) {
    SetLine(0, ContactToCoil(kRowI, 1, kDirectCoil, kRowQ, 1));
    WriteImageAndPowerUp();
    OpenEditor();
    Press(kKeyDel);  // I1 removed
    EXPECT_EQ(Byte(0, 0), kEmptyCell);
    Press(kKeyEsc);
    Press(kKeyDown, 2);
    Press(kKeyOk);  // EXIT
    EXPECT_EQ(Byte(0, 0), kRowI);
    OpenEditor();
    EXPECT_EQ(CellCode(0, 0), 'I');
}

TEST_F(LadderEditor, DeleteRemovesAContactAndTheWiresTouchingIt) {
    SetLine(0, Series({{kRowI, 1}, {kRowI, 2}, {kRowI, 3}}, kDirectCoil, kRowQ, 1));
    WriteImageAndPowerUp();
    OpenEditor();
    Press(kKeyRight);
    Press(kKeyDel);
    EXPECT_EQ(Byte(0, 3), kEmptyCell);
    EXPECT_EQ(Byte(0, 4), kEmptyCell);
    EXPECT_EQ(Byte(0, 2), kEmptyCell | 1) << "the wire to the right is gone";
    EXPECT_EQ(Byte(0, 5), kEmptyCell | 4) << "the wire from the left is gone";
    EXPECT_EQ(Byte(0, 6), kRowI);
}

TEST_F(LadderEditor, DeleteOnAnEmptyLineMovesTheNextLinesUp) {
    SetLine(0, ContactToCoil(kRowI, 1, kDirectCoil, kRowQ, 1));
    SetLine(1, ContactToCoil(kRowI, 2, kDirectCoil, kRowQ, 2));
    WriteImageAndPowerUp();
    OpenEditor();
    Press(kKeyOk);  // an empty line inserted at line 1
    EXPECT_EQ(Byte(1, 1), 1);
    EXPECT_EQ(Byte(0, 0), kEmptyCell);
    Press(kKeyDel);
    EXPECT_EQ(Byte(0, 1), 1);
    EXPECT_EQ(Byte(1, 1), 2);
}

TEST_F(LadderEditor, InsertingIntoAFullLadderOverflows) {
    for (int line = 0; line < kLadderLines; ++line) SetLine(line, ContactToCoil(kRowI, 1, kDirectCoil, kRowQ, 1));
    WriteImageAndPowerUp();
    OpenEditor();
    Press(kKeyOk);
    EXPECT_EQ(Screen(), "LINE/OVERFLOW");
    WaitOutNotice();
    EXPECT_EQ(Byte(0, 0), kRowI);
    EXPECT_EQ(Byte(kLadderLines - 1, 0), kRowI);
}

TEST_F(LadderEditor, UpFromTheFirstLineGoesToTheLast) {
    WriteImageAndPowerUp();
    OpenEditor();
    Press(kKeyUp);
    EXPECT_EQ(Device().editedLine, 249);
    EXPECT_EQ(Device().topLine, 246);
    EXPECT_EQ(Device().gbytItem, 3);
    Press(kKeyDown);
    EXPECT_EQ(Device().editedLine, 0);
}

TEST_F(LadderEditor, AltOnABlockNumberOpensItsParametersAndEscReturns) {
    SetLine(0, ContactToCoil(kRowT, 3, kDirectCoil, kRowQ, 1));
    Program().timers[2] = {.flags = BlockFlag::kUsed, .timeBases = 0, .mode = 0, .preset1 = {}, .preset2 = {}};
    Program().timers[2].preset1.Set(50);
    WriteImageAndPowerUp();
    OpenEditor();
    Press(kKeyAlt);
    Press(kKeyRight);
    Press(kKeyAlt);
    Step();
    EXPECT_EQ(Device().gbytScreenType, kTimerType);
    EXPECT_EQ(Row(0).substr(10), "T3");
    EXPECT_EQ(Row(3).substr(4, 5), "005.0");
    Press(kKeyEsc);
    EXPECT_EQ(Device().currentScreen, kLadderEditor);
    EXPECT_EQ(Device().gbytItem, 0);
    EXPECT_EQ(Device().gbytColumn, 0);
    EXPECT_EQ(CellCode(0, 0), 'T');
}

TEST_F(LadderEditor, DrawingAWireDownJoinsTwoLines) {
    SetLine(0, ContactToCoil(kRowI, 1, kDirectCoil, kRowQ, 1));
    Rung second = ContactToCoil(kRowI, 2, kNoCoil, kEmptyCell, kEmptyCell);
    for (int cell = 2; cell < kLineCells; ++cell) second.cells[cell] = kEmptyCell;
    SetLine(1, second);
    WriteImageAndPowerUp();
    OpenEditor();
    Press(kKeyRight);  // contact 2 of line 1
    Press(kKeyOk);     // wires start on connection 1
    EXPECT_EQ(Device().gbytColumn, 2);
    Press(kKeyDown);
    EXPECT_EQ(Byte(0, 2), kEmptyCell | 1 | 4 | 8);
    EXPECT_EQ(Byte(1, 2), kEmptyCell | 1 | 2) << "up, and from the contact on its left";
    Press(kKeyOk);
    EXPECT_EQ(Device().gbytEditState, 0);
}

TEST_F(LadderEditor, WiresDrawnToTheRightJoinEmptyContactsAndDelTakesTheChain) {
    Rung first = ContactToCoil(kRowI, 1, kNoCoil, kEmptyCell, kEmptyCell);
    for (int cell = 2; cell < kLineCells; ++cell) first.cells[cell] = kEmptyCell;
    SetLine(0, first);
    WriteImageAndPowerUp();
    OpenEditor();
    Press(kKeyRight);  // contact 2, empty
    Press(kKeyOk);
    Press(kKeyRight, 3);
    EXPECT_EQ(Device().gbytColumn, 10) << "past the last connection the cursor reaches the coil";
    EXPECT_EQ(Device().gbytEditState, 0);
    const uint8_t drawn[kLineCells] = {kRowI, 1, 133, 133, 133, 133, 133, 133, 129, 128, 128, 128};
    for (int cell = 0; cell < kLineCells; ++cell) EXPECT_EQ(Byte(0, cell), drawn[cell]) << cell;
    Press(kKeyLeft);  // contact 3, a link now
    ASSERT_EQ(Device().gbytColumn, 6);
    Press(kKeyOk);
    ASSERT_EQ(Device().gbytColumn, 5);
    Press(kKeyDel);
    for (int cell = 2; cell < kLineCells; ++cell) EXPECT_EQ(Byte(0, cell), kEmptyCell) << cell;
    EXPECT_EQ(Byte(0, 0), kRowI);
}

TEST_F(LadderEditor, TheLineNumberLightsTheSegmentsOfItsDigits) {
    WriteImageAndPowerUp();
    OpenEditor();
    Device().editedLine = 122;
    Device().topLine = 122;
    DrawLineNumber();
    RecordingSurface surface;
    SetPaintSurface(surface.Surface());
    Step(12);
    surface.lines.clear();
    Step(12);
    SetPaintSurface(nullptr);
    // Segments by where they stand in a digit: 0 upper left, 1 middle, 2 lower left, 3 bottom, 4 lower right,
    // 5 upper right, 6 top.
    auto lit = [&surface](int originX) {
        std::set<std::pair<int, int>> segments;
        for (const DrawnLine& line : surface.lines) {
            if (line.color == kLit && line.x1 >= originX && line.x1 <= originX + 6) {
                segments.insert({line.x1 - originX, line.y1 - 120});
            }
        }
        return segments;
    };
    const std::set<std::pair<int, int>> one{{6, 8}, {6, 2}};
    const std::set<std::pair<int, int>> two{{2, 0}, {6, 2}, {2, 6}, {0, 8}, {2, 12}};
    const std::set<std::pair<int, int>> three{{2, 0}, {6, 2}, {2, 6}, {6, 8}, {2, 12}};
    EXPECT_EQ(lit(125), one);
    EXPECT_EQ(lit(135), two);
    EXPECT_EQ(lit(145), three);
}

}  // namespace
}  // namespace devemu::testing
