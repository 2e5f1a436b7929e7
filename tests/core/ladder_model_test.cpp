// The model's operations on the whole program: emptying, block-use flags, the older encoding and the used lines.
#include <gtest/gtest.h>

#include "core/ladder_program.h"
#include "core/run_state.h"
#include "support/ladder_builder.h"

namespace {

TEST(LadderModel, EmptyProgramHasTheNewProgramDefaults) {
    // Values are spoiled in several tables first, so the defaults checked below must have been set
    // by ClearLadderData.
    gintLadderCells[17] = 200;
    gbytTimerParams[3][TimerField::Mode] = 7;
    gsngCounterValue[2] = 55;
    CommentOf(ElementKind::M, 63) = "pump";
    gstrFooter[0] = "Project";
    ClearLadderData();

    EXPECT_TRUE(std::ranges::all_of(gintLadderCells, [](Cell cell) { return cell == kEmptyCell; }));
    EXPECT_EQ(gbytTimerParams[3][TimerField::Mode], 0);
    EXPECT_EQ(gsngCounterValue[2], 0);
    // A new analog function compares V1 with the reference 128, operator ">".
    const auto& analog = gbytAnalogParams[11];
    EXPECT_EQ(analog[AnalogField::ReferenceHigh] * 256 + analog[AnalogField::ReferenceLow], 128);
    // One byte holds both operands: bits 1 to 3 give the first, counted from 0, so 0 is V1, and
    // the high nibble gives the second. The reference itself is split into two bytes, high * 256 +
    // low.
    EXPECT_EQ((analog[AnalogField::Operands] >> 1) & 7, 0);
    EXPECT_EQ(analog[AnalogField::Operands] >> 4, kReferenceOperand);
    EXPECT_EQ(analog[AnalogField::Operator], 0);
    EXPECT_EQ(gbytCompareParams[0][CompareField::Flags], 128);
    EXPECT_EQ(CommentOf(ElementKind::M, 63), "");
    EXPECT_EQ(gstrFooter[0], "");
}

// The reset goes further than emptying the tables: it also sets the model, the modules, the title
// and the path, so nothing of a half-read program stays behind.
TEST(LadderModel, ResetAfterAFailedReadGivesAnUntitledDcProgram) {
    gintPlcModel = kAcModel;
    gintExtModules = {1, 1, 1};
    gstrProgramPath = "/tmp/x.k47";
    gstrProgramTitle = "x.k47";
    gbytSoftMessageText[4][0] = 'A';
    gstrLineComments[9] = "left over";
    ResetLadderProgram();
    EXPECT_EQ(gintPlcModel, kDcModel);
    EXPECT_EQ(gintExtModules, (std::array<std::int16_t, 3>{0, 0, 0}));
    EXPECT_EQ(gstrProgramTitle, "Untitled.k47");
    EXPECT_TRUE(gstrProgramPath.isEmpty());
    EXPECT_EQ(gbytSoftMessageText[4][0], 0);
    EXPECT_EQ(gstrLineComments[9], "");
}

TEST(LadderModel, CompareCounterMarksItsCounters) {
    Load({Rung("P1").Coil("Q1"), Rung("P2").Coil("Q2")});
    // Each nibble of the counters byte is a counter's number less one, the low nibble first: in
    // 0x32 the low 2 is C3 and the high 3 would be C4. Comparing with the constant leaves the high
    // nibble without meaning, so C4 must stay unmarked.
    gbytCompareParams[0][CompareField::Flags] = BlockFlag::WithConstant;
    gbytCompareParams[0][CompareField::Counters] = 0x32;  // C3 with the constant; the high nibble does not count
    gbytCompareParams[1][CompareField::Flags] = 0;
    gbytCompareParams[1][CompareField::Counters] = 0x54;  // C5 with C6
    UpdateBlockUsage();
    const auto used = [](int counter) { return (gbytCounterParams[counter - 1][0] & BlockFlag::Used) != 0; };
    EXPECT_TRUE(used(3));
    EXPECT_FALSE(used(4));
    EXPECT_TRUE(used(5));
    EXPECT_TRUE(used(6));
    EXPECT_TRUE(gbytCompareParams[0][0] & BlockFlag::Used);
}

TEST(LadderModel, OnlyCountAndTriggerCoilsMarkTheirBlocks) {
    // A reset coil alone does not put a counter or timer to use; the count or trigger coil does.
    // Text blocks keep their mark in an array of their own instead of a flag bit, so X3 is looked
    // up at index 2.
    Load({Rung("I1").Coil("C1", CoilFunction::Reset), Rung("I2").Coil("C2", CoilFunction::Count),
          Rung("I3").Coil("T1", CoilFunction::Reset), Rung("I4").Coil("T2", CoilFunction::Trigger),
          Rung("I5").Coil("X3")});
    UpdateBlockUsage();
    EXPECT_FALSE(gbytCounterParams[0][0] & BlockFlag::Used);
    EXPECT_TRUE(gbytCounterParams[1][0] & BlockFlag::Used);
    EXPECT_FALSE(gbytTimerParams[0][0] & BlockFlag::Used);
    EXPECT_TRUE(gbytTimerParams[1][0] & BlockFlag::Used);
    EXPECT_EQ(gbytSoftMessageUsed[2], 1);
}

TEST(LadderModel, OperandsOutsideTheirRangeMarkNothing) {
    ClearLadderData();
    // A contact takes its kind, its operand and a wire cell, so the second contact starts at cell
    // 3. Operand 40 lies beyond the sixteen timers and must be skipped, not used as an index.
    gintLadderCells[0] = OpenCode(ElementKind::T);
    gintLadderCells[1] = OperandCode(40);
    gintLadderCells[3] = OpenCode(ElementKind::C);
    gintLadderCells[4] = OperandCode(2);
    UpdateBlockUsage();
    EXPECT_TRUE(gbytCounterParams[1][0] & BlockFlag::Used);  // the cell after the bad one still counts
}

TEST(LadderModel, LegacyOperandsAreConverted) {
    ClearLadderData();
    // Old operands move up by 161, so 49 becomes 210 and 80 becomes 241. Values that are already
    // current, such as 225, and the empty cell 128 stay.
    const std::array<std::pair<Cell, Cell>, 6> contactOperands{
        {{49, 210}, {64, 225}, {65, 226}, {80, 241}, {128, 128}, {225, 225}}};
    for (int i = 0; i < std::ssize(contactOperands); ++i) gintLadderCells[CellIndex(i, 1)] = contactOperands[i].first;
    // The column decides what a number means: 65 in column 0 is a kind and stays, while the same
    // 65 in column 1 is an operand and becomes 226. In wire column 2 the shift is 160, from 24 to
    // 184.
    gintLadderCells[CellIndex(10, 0)] = 65;   // an analog contact, not an operand
    gintLadderCells[CellIndex(10, 11)] = 70;  // the coil's operand M22 of the older encoding
    gintLadderCells[CellIndex(11, 2)] = 24;
    gintLadderCells[CellIndex(11, 9)] = 148;
    ConvertLegacyCells();
    for (int i = 0; i < std::ssize(contactOperands); ++i) {
        EXPECT_EQ(gintLadderCells[CellIndex(i, 1)], contactOperands[i].second) << contactOperands[i].first;
    }
    EXPECT_EQ(gintLadderCells[CellIndex(10, 0)], 65);
    EXPECT_EQ(gintLadderCells[CellIndex(10, 11)], 231);
    EXPECT_EQ(gintLadderCells[CellIndex(11, 2)], 184);
    EXPECT_EQ(gintLadderCells[CellIndex(11, 9)], 148);
    // Converting twice must change nothing more, so the converted values may not fall back into
    // the older ranges.
    const auto once = gintLadderCells;
    ConvertLegacyCells();
    EXPECT_EQ(gintLadderCells, once);
}

TEST(LadderModel, UsedLinesEndAtTheLastLineWithAnyCell) {
    ClearLadderData();
    EXPECT_EQ(GetUsedLineCount(), 0);
    // A wire alone makes a line count as used. The result is a count, so the cell at line index
    // 249 gives 250, and the empty lines before it are included.
    gintLadderCells[CellIndex(249, 5)] = kEmptyCell + Wire::Left;
    EXPECT_EQ(GetUsedLineCount(), 250);
    ClearLadderData();
    gintLadderCells[CellIndex(6, 11)] = 210;
    EXPECT_EQ(GetUsedLineCount(), 7);
}

}  // namespace
