// Moving about the ladder, finding elements and the comment labels under the cells.
#include "core/file_commands.h"
#include "core/ladder_file.h"
#include "editor/comment_labels.h"
#include "editor/find_element.h"
#include "editor/key_navigation.h"
#include "editor/startup_program.h"
#include "editor_fixture.h"
#include "shell/texts.h"

namespace {

struct KeyCase {
    const char* name;
    int top;
    CellKind kind;
    int slot;
    NavigationKey key;
    bool control;
    int topAfter;
    int slotAfter;
};

class Keys : public EditorTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(Keys, MoveTheViewAndTheSelection) {
    const KeyCase& c = GetParam();
    ScrollTo(c.top);
    Select(c.kind, c.slot);
    NavigateByKey(c.key, c.control);
    EXPECT_EQ(gintTopLine, c.topAfter);
    EXPECT_EQ(gintSelSlot, c.slotAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Navigation, Keys,
    testing::Values(
        KeyCase{"RightWrapsToTheNextRow", 0, CellKind::Contact, 2, NavigationKey::Right, false, 0, 3},
        KeyCase{"LeftWrapsBack", 0, CellKind::Contact, 3, NavigationKey::Left, false, 0, 2},
        KeyCase{"LeftAtTheTopScrollsUp", 1, CellKind::Contact, 0, NavigationKey::Left, false, 0, 2},
        KeyCase{"LeftOnLineOneDoesNothing", 0, CellKind::Contact, 0, NavigationKey::Left, false, 0, 0},
        KeyCase{"RightAtTheBottomScrolls", 100, CellKind::Contact, 29, NavigationKey::Right, false, 101, 27},
        KeyCase{"RightOnTheLastLineDoesNothing", 240, CellKind::Contact, 29, NavigationKey::Right, false, 240, 29},
        KeyCase{"DownOnTheBottomRowScrolls", 0, CellKind::Connection, 28, NavigationKey::Down, false, 1, 25},
        KeyCase{"CoilsMoveDown", 0, CellKind::Coil, 4, NavigationKey::Down, false, 0, 5},
        KeyCase{"CoilsDoNotMoveSideways", 0, CellKind::Coil, 4, NavigationKey::Right, false, 0, 4},
        KeyCase{"PageDownStopsAtTheEnd", 235, CellKind::Contact, 0, NavigationKey::PageDown, false, 240, 0},
        KeyCase{"PageUpStopsAtTheStartAndKeepsTheCell", 5, CellKind::Contact, 0, NavigationKey::PageUp, false, 0, 15},
        KeyCase{"ControlEndShowsTheLastLines", 0, CellKind::Contact, 0, NavigationKey::End, true, 240, 0},
        KeyCase{"EndAloneDoesNothing", 7, CellKind::Contact, 0, NavigationKey::End, false, 7, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTest, TheSelectionFollowsItsCellThroughScrolling) {
    ScrollTo(2);
    Select(CellKind::Contact, 3 * 3 + 1);  // contact 2 of line 6
    const int cell = gintEditorCursor[0];
    ScrollTo(20);
    EXPECT_FALSE(IsHighlighted({CellKind::Contact, 10}));
    ScrollTo(0);
    EXPECT_TRUE(IsHighlighted({CellKind::Contact, 3 * 5 + 1}));
    EXPECT_EQ(gintEditorCursor[0], cell);
}

TEST_F(EditorTest, GoToCellScrollsAndRefusesTheLastIndex) {
    EXPECT_FALSE(GoToCell(kCellCount - 1));
    EXPECT_FALSE(GoToCell(-1));
    EXPECT_TRUE(GoToCell(CellIndex(240, 0)));
    EXPECT_EQ(gintTopLine, 240);
    EXPECT_EQ(gintSelKind, CellKind::Contact);
    EXPECT_EQ(gintSelSlot, 0);
    EXPECT_TRUE(GoToCell(CellIndex(249, 0)));
    EXPECT_EQ(gintSelSlot, 27);
}

TEST_F(EditorTest, TheHelpTopicFollowsTheSelectedElement) {
    Load({Rung("T3")});
    Select(CellKind::Contact, 0);
    EXPECT_EQ(EditorHelpTopic(), HelpTopic::Timers);
    Select(CellKind::Contact, 3);
    EXPECT_EQ(EditorHelpTopic(), HelpTopic::Editor);
}

TEST_F(EditorTest, FindWalksTheHitsAndWrapsToTheFirst) {
    Load({Rung("I1"), Rung("Q1"), Rung("I2"), Rung("I3"), Rung("I4"), Rung("I5"), Rung("I6"), Rung("I7"), Rung("/Q1")});
    Select(CellKind::Contact, 0);
    FindSearch search;
    EXPECT_EQ(search.FindNext("Q", "1"), FindSearch::Outcome::Found);
    EXPECT_EQ(gintEditorCursor[0], CellIndex(1, 0));
    EXPECT_EQ(search.FindNext("Q", "1"), FindSearch::Outcome::Found);
    EXPECT_EQ(gintEditorCursor[0], CellIndex(8, 0)) << "a normally-closed contact matches too";
    EXPECT_EQ(search.FindNext("Q", "1"), FindSearch::Outcome::WrappedToFirst);
    EXPECT_EQ(user.Texts(), QStringList{GetText(Text::SearchedWholeDocument)});
    EXPECT_FALSE(search.IsRunning());
}

TEST_F(EditorTest, FindRefusesWhatIsNoElement) {
    FindSearch search;
    EXPECT_EQ(search.FindNext("", "1"), FindSearch::Outcome::Refused);
    for (const char* number : {"", "0", "5"}) EXPECT_EQ(search.FindNext("Q", number), FindSearch::Outcome::Refused);
    EXPECT_EQ(user.Texts(),
              (QStringList{GetText(Text::SelectCategory), GetText(Text::InvalidNumberForCategory),
                           GetText(Text::InvalidNumberForCategory), GetText(Text::InvalidNumberForCategory)}));
    EXPECT_FALSE(ProblemOfFindInput("M", "64"));
    Select(CellKind::Contact, 4);
    EXPECT_EQ(search.FindNext("M", "64"), FindSearch::Outcome::NotFound);
    EXPECT_EQ(gintSelSlot, 4) << "the selection stays";
}

TEST_F(EditorTest, FindElementSeesTimeSwitchesMessagesAndCountCoils) {
    Load({Rung("RTC2").Coil("X3"), Rung("I1").Coil("C4", CoilFunction::Count)});
    EXPECT_EQ(FindElement("RTC", OperandCode(2), true, 0), CellIndex(0, 0));
    EXPECT_EQ(FindElement("X", OperandCode(3), true, 0), CellIndex(0, kCoilElementColumn));
    EXPECT_EQ(FindElement("C", kAnyOperand, true, 0), CellIndex(1, kCoilFunctionColumn));
    EXPECT_EQ(FindElement("C", OperandCode(4), false, kCellCount - 1), CellIndex(1, kCoilElementColumn));
    EXPECT_EQ(FindElement("B", kAnyOperand, true, 0), -1);
    EXPECT_EQ(FindElement("I", kAnyOperand, true, kCellCount), -1);
}

TEST_F(EditorTest, LabelsShowTheCommentOfTheirElement) {
    Load({Rung("I1").And("/I1").Coil("M5"), Rung("M5").And("-")});
    CommentOf(ElementKind::I, 0) = "start";
    CommentOf(ElementKind::M, 4) = "running";
    gintLadderCells[CellIndex(2, 1)] = 48 + 1;  // an older operand of I1
    gintLadderCells[CellIndex(2, 0)] = 73;
    gLadderCommentLabels.contacts[5] = "stale";
    ShowLadderComments();
    EXPECT_EQ(gLadderCommentLabels.contacts[0], "start");
    EXPECT_EQ(gLadderCommentLabels.contacts[1], "start") << "normally closed shows the same";
    EXPECT_EQ(gLadderCommentLabels.coils[0], "running");
    EXPECT_EQ(gLadderCommentLabels.contacts[3], "running");
    EXPECT_EQ(gLadderCommentLabels.contacts[4], "") << "a joining link empties its label";
    EXPECT_EQ(gLadderCommentLabels.contacts[6], "start");
    ScrollTo(1);
    EXPECT_EQ(gLadderCommentLabels.contacts[0], "running");
}

TEST_F(EditorTest, ABadOperandShowsAnEmptyLabelAndTheRestAreStillUpdated) {
    Load({Rung("I1").And("I2")});
    CommentOf(ElementKind::I, 1) = "second";
    gintLadderCells[CellIndex(0, 1)] = OperandCode(40);  // no input 40
    gLadderCommentLabels.contacts[0] = "old";
    ShowLadderComments();
    EXPECT_EQ(gLadderCommentLabels.contacts[0], "");
    EXPECT_EQ(gLadderCommentLabels.contacts[1], "second");
}

}  // namespace

namespace {

TEST_F(EditorTest, AnUnreadableStartupProgramLeavesAnEmptyUntitledProgram) {
    TempHome folder;
    const QString damaged = folder.File("PUMP.k47");
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("VERSION-5.1.13\r\nnot a program\r\n");
    file.close();
    gintLadderCells[0] = 73;
    ASSERT_TRUE(OpenCommandLineFile(damaged));
    ShowStartupProgram();
    EXPECT_EQ(gstrProgramTitle, kUntitledTitle);
    EXPECT_TRUE(gstrProgramPath.isEmpty()) << "Save must not replace the damaged file";
    EXPECT_EQ(gintLadderCells[0], kEmptyCell);
    EXPECT_EQ(user.Messages().size(), 1U);
}

TEST_F(EditorTest, AReadableStartupProgramKeepsItsNameAndPath) {
    TempHome folder;
    Load({Rung("I1").Coil("Q1")});
    const QString path = folder.File("PUMP.k47");
    ASSERT_TRUE(WriteLadderFile(path));
    ClearLadderData();
    ASSERT_TRUE(OpenCommandLineFile(path));
    ShowStartupProgram();
    EXPECT_EQ(gstrProgramTitle, "PUMP.k47");
    EXPECT_EQ(gstrProgramPath, path);
    EXPECT_EQ(gintLadderCells[0], 73);
    EXPECT_FALSE(TheUndoStore().CanUndoMore());
    DeleteLadderSideFiles(path);
}

}  // namespace
