// The edits at the selected cell, as tables of the cells before and after.
#include "core/run_state.h"
#include "editor_fixture.h"
#include "shell/texts.h"

namespace {

// Runs the editor's edits on a program held in global state and compares single cells with the
// expected codes. A ladder line is twelve cells: three contacts of two cells each at columns 0, 3
// and 6, a connection after each at 2, 5 and 8, then the coil's function, element and number at 9
// to 11. Most tests build a program with Load, pick a cell with Select or Place, run the edit and
// read the result with At. Selection, scroll position and the simulation flag are globals too, so
// they must be set before the edit that depends on them.
struct PlaceCase {
    const char* name;
    std::vector<Rung> before;
    std::string element;
    CellKind kind;
    int slot;
    std::vector<std::pair<int, Cell>> after;  // column of line 0, expected value
};

// A connection cell is kEmptyCell plus one bit for each wire, so a cell wired straight through
// carries both the left and the right bit.
constexpr Cell kLeftRight = kEmptyCell + Wire::Left + Wire::Right;

class Placing : public EditorTest, public testing::WithParamInterface<PlaceCase> {};

TEST_P(Placing, WritesAndWiresTheCells) {
    const PlaceCase& c = GetParam();
    Load(c.before);
    Place(c.element, c.kind, c.slot);
    for (const auto& [column, value] : c.after) EXPECT_EQ(At(0, column), value) << "column " << column;
    // The tool is released and the program marked modified in the refused cases too, such as I1 as
    // a coil, where the cells stay empty.
    EXPECT_EQ(gintSelTool, kNoTool);
    EXPECT_TRUE(gblnProgramModified);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, Placing,
    testing::Values(PlaceCase{"ThirdContactLinksTheEmptySecond",
                              {},
                              "I1",
                              CellKind::Contact,
                              2,
                              {{0, kEmptyCell},
                               {2, kLeftRight},
                               {3, kJoiningLink},
                               {4, kJoiningLink},
                               {5, kLeftRight},
                               {6, 73},
                               {7, 210},
                               {8, kEmptyCell + Wire::Left}}},
                    PlaceCase{"FirstContactIsNotWiredFromTheLeft",
                              {},
                              "T3",
                              CellKind::Contact,
                              0,
                              {{0, 84}, {1, 212}, {2, kEmptyCell + Wire::Left}}},
                    PlaceCase{"CoilLinksBackToTheFirstContact",
                              {},
                              "Q1",
                              CellKind::Coil,
                              0,
                              {{0, kEmptyCell},
                               {2, kLeftRight},
                               {3, kJoiningLink},
                               {5, kLeftRight},
                               {6, kJoiningLink},
                               {8, kLeftRight},
                               {9, Code(CoilFunction::Direct)},
                               {10, 81},
                               {11, 210}}},
                    PlaceCase{"CounterCoilCounts",
                              {Rung("I1")},
                              "C2",
                              CellKind::Coil,
                              0,
                              {{9, Code(CoilFunction::Count)}, {10, 67}, {11, 211}}},
                    PlaceCase{
                        "TimerCoilTriggers", {Rung("I1")}, "T4", CellKind::Coil, 0, {{9, Code(CoilFunction::Trigger)}}},
                    PlaceCase{"MessageIsNoContact", {}, "X1", CellKind::Contact, 0, {{0, kEmptyCell}, {2, kEmptyCell}}},
                    PlaceCase{"InputIsNoCoil", {}, "I1", CellKind::Coil, 0, {{9, kEmptyCell}, {10, kEmptyCell}}},
                    PlaceCase{"CompareCounterIsNoCoil", {}, "P1", CellKind::Coil, 0, {{10, kEmptyCell}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The up wire at column 8 already feeds the coil from the line above, so placing the coil adds the
// right wire there and must not link back over the contacts. Column 6 therefore stays empty, and
// the view does not move although row 9 is the last visible one.
TEST_F(EditorTest, CoilUnderAnUpWireOnlyGainsItsRightWireAndDoesNotScroll) {
    gintLadderCells[CellIndex(9, 8)] = kEmptyCell + Wire::Up;
    Place("Q1", CellKind::Coil, 9);
    EXPECT_EQ(At(9, 8), kEmptyCell + Wire::Up + Wire::Right);
    EXPECT_EQ(At(9, 6), kEmptyCell);
    EXPECT_EQ(gintTopLine, 0);
}

TEST_F(EditorTest, CoilOnTheLastVisibleRowScrollsAndStaysSelected) {
    Place("Q1", CellKind::Coil, 9);
    EXPECT_EQ(gintTopLine, 1);
    EXPECT_EQ(gintSelSlot, 8);
    DeleteSelectedElement();
    EXPECT_EQ(At(9, kCoilElementColumn), kEmptyCell);
}

// Replacing an element of a wired rung, in series or at the head of a parallel branch, adds only wires that are
// already there: every connection of the program stays as it was.
TEST_F(EditorTest, ReplacingAWiredElementKeepsEveryWire) {
    const std::vector<Rung> program{Rung("I1").And("I2").And("I3").Coil("Q1").Or(1, "I5"),
                                    Rung("M1").And("M2").And("M3").Coil("Q2").Or(2, "I6"),
                                    Rung("T1").And("C1").And("I4").Coil("Q3").Or(3, "I7"), Rung("I8").Coil("Q4")};
    // Three rungs with a parallel line each and one plain rung: 3 * 2 + 1 = 7 lines.
    constexpr int kLines = 7;
    const auto connections = [] {
        std::vector<Cell> cells;
        for (int line = 0; line < kLines; ++line) {
            for (const int column : kConnectionColumns) cells.push_back(At(line, column));
        }
        return cells;
    };
    for (int line = 0; line < kLines; ++line) {
        for (int slot = 0; slot < 4; ++slot) {
            // Every replacement starts from the untouched program, so one placement cannot hide or
            // cause a difference in the next.
            Load(program);
            const bool coil = slot == 3;
            const int column = coil ? kCoilElementColumn : kContactColumns[slot];
            // An empty position is skipped because placing there would rightly add wires; a
            // joining link is not empty and is replaced like an element.
            if (At(line, column) == kEmptyCell) continue;
            SCOPED_TRACE(testing::Message() << "line " << line + 1 << (coil ? " coil" : " contact ") << slot + 1);
            const std::vector<Cell> before = connections();
            if (coil) {
                Place("M10", CellKind::Coil, line);
            } else {
                Place("M9", CellKind::Contact, 3 * line + slot);
            }
            // 77 is the letter M, which M9 and M10 share, so one check serves contacts and coils.
            EXPECT_EQ(At(line, column), 77);
            EXPECT_EQ(connections(), before);
        }
    }
}

TEST_F(EditorTest, ReplacingTheOnlyUseForgetsTheBlock) {
    Load({Rung("T3").Coil("Q1")});
    // Block tables are indexed from zero, so T3 is entry 2.
    gbytTimerParams[2][TimerField::Mode] = 4;
    CommentOf(ElementKind::T, 2) = "delay";
    Place("T4", CellKind::Contact, 0);
    EXPECT_EQ(gbytTimerParams[2][TimerField::Mode], 0);
    EXPECT_EQ(CommentOf(ElementKind::T, 2), "");
}

TEST_F(EditorTest, DeletingOneOfTwoUsesKeepsTheCounter) {
    Load({Rung("C5").Coil("C5")});
    gbytCounterParams[4][CounterField::Preset] = 7;
    gsngCounterValue[4] = 3;
    Select(CellKind::Contact, 0);
    DeleteSelectedElement();
    // The coil still uses C5, so its parameters must survive; they and the running value are reset
    // when the second use goes.
    EXPECT_EQ(gbytCounterParams[4][CounterField::Preset], 7);
    Select(CellKind::Coil, 0);
    DeleteSelectedElement();
    EXPECT_EQ(gbytCounterParams[4][CounterField::Preset], 0);
    EXPECT_EQ(gsngCounterValue[4], 0);
    EXPECT_EQ(At(0, kCoilFunctionColumn), kEmptyCell);
    EXPECT_EQ(At(0, 2), kLeftRight) << "the wires stay";
}

TEST_F(EditorTest, MessageTextIsBlankedOnlyWhenTheMessageWasNotInUse) {
    gbytSoftMessageText[1].fill('A');
    Place("X2", CellKind::Coil, 0);
    EXPECT_EQ(gbytSoftMessageText[1][0], ' ');
    gbytSoftMessageText[1].fill('B');
    Place("X2", CellKind::Coil, 1);
    EXPECT_EQ(gbytSoftMessageText[1][0], 'B') << "a message already shown keeps its text";
    Place("X2", CellKind::Coil, 1);
    EXPECT_EQ(gbytSoftMessageText[1][0], 'B');
}

TEST_F(EditorTest, RemovingTheLineOfTheOnlyMessageClearsItsText) {
    Place("X2", CellKind::Coil, 0);
    // The text is filled after Place, because placing an unused message would blank it. Removing
    // the last use leaves zeros, not spaces.
    gbytSoftMessageText[1].fill('A');
    DeleteLadderLine();
    EXPECT_EQ(gbytSoftMessageText[1][0], 0);
}

TEST_F(EditorTest, DeletingAndInsertingLinesMoveTheirComments) {
    Load({Rung("I1").Coil("Q1"), Rung("I2").Coil("Q2")});
    gstrLineComments[1] = "second";
    gintLadderCells[CellIndex(1, 2)] |= Wire::Up;
    Select(CellKind::Contact, 0);
    DeleteLadderLine();
    EXPECT_EQ(At(0, 1), 211);
    EXPECT_EQ(gstrLineComments[0], "second");
    EXPECT_FALSE(HasWire(At(0, 2), Wire::Up)) << "the first line has no line above";
    InsertLadderLine();
    EXPECT_EQ(At(1, 1), 211);
    EXPECT_EQ(At(0, 0), kEmptyCell);
    EXPECT_EQ(gstrLineComments[1], "second");
    // The last line is empty here, so the insertion loses nothing and asks nothing.
    EXPECT_TRUE(user.Messages().empty());
}

TEST_F(EditorTest, InsertingAsksBeforeTheLastLineIsLost) {
    gintLadderCells[CellIndex(249, 0)] = 73;
    Select(CellKind::Contact, 0);
    user.Answer(Answer::No);
    InsertLadderLine();
    EXPECT_EQ(user.Texts(), QStringList{GetText(Text::AskRemoveLastLine)});
    EXPECT_EQ(At(249, 0), 73);
    EXPECT_FALSE(TheUndoStore().CanUndoMore());
}

TEST_F(EditorTest, JoiningLinkToggleWiresTheNeighboursAndLeavesThemOnRemoval) {
    Select(CellKind::Contact, 1);
    EXPECT_TRUE(ToggleJoiningLink(1));
    EXPECT_EQ(At(0, 3), kJoiningLink);
    // Each neighbour gains just the half wire that faces the link. Removing the link does not take
    // these wires back.
    EXPECT_EQ(At(0, 2), kEmptyCell + Wire::Right);
    EXPECT_EQ(At(0, 5), kEmptyCell + Wire::Left);
    EXPECT_TRUE(ToggleJoiningLink(1));
    EXPECT_EQ(At(0, 3), kEmptyCell);
    EXPECT_EQ(At(0, 5), kEmptyCell + Wire::Left);
    EXPECT_FALSE(ToggleJoiningLink(0)) << "the first column takes no link";
}

TEST_F(EditorTest, ConnectionWiresJoinTheirPartnerLines) {
    Select(CellKind::Connection, 3);
    EXPECT_TRUE(ToggleConnection(ConnectionZone::Down));
    EXPECT_EQ(At(1, 2), kEmptyCell + Wire::Down);
    EXPECT_EQ(At(2, 2), kEmptyCell + Wire::Up);
    EXPECT_TRUE(ToggleConnection(ConnectionZone::Down));
    EXPECT_EQ(At(2, 2), kEmptyCell);
    Select(CellKind::Connection, 0);
    EXPECT_FALSE(ToggleConnection(ConnectionZone::Up)) << "line 1 has no line above";
    // The top line is moved before selecting, since slot 29 is the third connection of row 9 and
    // reaches the last line only from this scroll position.
    gintTopLine = kLastTopLine;
    Select(CellKind::Connection, 29);
    EXPECT_FALSE(ToggleConnection(ConnectionZone::Down)) << "line 250 has no line below";
}

// The arguments are the horizontal and then the vertical fraction. The exact centre counts as
// down, and a corner belongs to no zone.
TEST(ConnectionZones, FollowTheFractionsOfTheCell) {
    EXPECT_EQ(ZoneOfConnection(0.5, 0.2), ConnectionZone::Up);
    EXPECT_EQ(ZoneOfConnection(0.5, 0.5), ConnectionZone::Down);
    EXPECT_EQ(ZoneOfConnection(0.1, 0.5), ConnectionZone::Left);
    EXPECT_EQ(ZoneOfConnection(0.9, 0.45), ConnectionZone::Right);
    EXPECT_EQ(ZoneOfConnection(0.1, 0.1), ConnectionZone::None);
}

TEST_F(EditorTest, NormallyClosedAndOpenSwapTheCode) {
    Load({Rung("I3"), Rung("RTC2")});
    Select(CellKind::Contact, 0);
    SetNormallyClosed();
    // The closed code of a lettered element is 26 above the open one: 73 + 26 = 99. Time switches
    // have their own pair of codes.
    EXPECT_EQ(At(0, 0), 99);
    SetNormallyOpen();
    EXPECT_EQ(At(0, 0), 73);
    Select(CellKind::Contact, 3);
    SetNormallyClosed();
    EXPECT_EQ(At(1, 0), kTimeSwitchClosed);
}

TEST_F(EditorTest, EditsDoNothingDuringASimulation) {
    Load({Rung("I1").Coil("Q1")});
    // The flag is raised after Load, so the program is in place when the three edits are turned
    // away.
    gblnSimRunning = true;
    Select(CellKind::Contact, 0);
    DeleteSelectedElement();
    DeleteLadderLine();
    InsertLadderLine();
    EXPECT_EQ(At(0, 0), 73);
    EXPECT_FALSE(gblnProgramModified);
}

}  // namespace
