// Clipboard text and undo: the exact text of a copy, the texts that are refused whole, and a seeded run of editing
// actions in which every undo restores the program as it was before the edit.
#include <random>

#include "core/ladder_file.h"
#include "editor/clipboard_text.h"
#include "editor_fixture.h"
#include "support/program_generator.h"
#include "support/qt_print.h"

namespace {

// Checks the text that copying yields, what pasting accepts, and that undo and redo restore whole
// programs. A text names its form, Line or Element, gives the number of cells and lists them as
// c1+0, c1+1 and so on; LineText supplies the header for a line. Programs are compared through
// FormatLadderFile, which turns the present state into one string. The undo store is shared by all
// edits, so the tests track how many steps each action adds.
QString LineText(const QString& values) {
    return " CorvoCutCopyPaste: Line: Number of Elements: 12" + values;
}

TEST_F(EditorTest, CopyingAnEmptyLineListsTwelveEmptyCells) {
    gintSelectedLine = 0;
    const auto text = PerformCutCopy(false, ClipForm::Line);
    QString items;
    // An empty cell is 128, and a line has twelve of them.
    for (int k = 0; k < 12; ++k) items += QString(", c1+%1: 128").arg(k);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, LineText(items));
}

TEST_F(EditorTest, CopyingTheFirstContactWritesZeroForCellsBeforeTheProgram) {
    Load({Rung("I1")});
    Select(CellKind::Contact, 0);
    EXPECT_EQ(CopyElementToText(false),
              " CorvoCutCopyPaste: Element: Number of Elements: 8, c1+0: 0, c1+1: 0, "
              "c1+2: 0, c1+3: 0, c1+4: 73, c1+5: 210, c1+6: 133, c1+7: 133");
}

TEST_F(EditorTest, HandMadeElementTextPlacesItsElement) {
    Select(CellKind::Contact, 4);
    PerformPaste(
        " CorvoCutCopyPaste: Element: Number of Elements: 8, c1+0: 0, c1+1: 0, c1+2: 0, c1+3: 0, "
        "c1+4: 73, c1+5: 210, c1+6: 0, c1+7: 0",
        ClipForm::Element);
    EXPECT_EQ(At(1, 3), 73);
    EXPECT_EQ(At(1, 4), 210);
    EXPECT_EQ(At(1, 5), kEmptyCell) << "the neighbours are never written";
    EXPECT_TRUE(gblnProgramModified);
}

TEST_F(EditorTest, CutLineRemovesItAndUndoBringsItBack) {
    Load({Rung("I1").Coil("Q1"), Rung("I2").Coil("Q2")});
    const auto before = gintLadderCells;
    Select(CellKind::Contact, 0);
    gintSelectedLine = 0;
    const auto text = PerformCutCopy(true, ClipForm::Line);
    ASSERT_TRUE(text);
    EXPECT_EQ(At(0, 1), 211);
    gintSelectedLine = 1;
    PerformPaste(*text, ClipForm::Line);
    EXPECT_EQ(At(1, 1), 210);
    // Cut and paste are one step each, so two undos lead back to the copy taken at the start.
    PerformUndo();
    PerformUndo();
    EXPECT_EQ(gintLadderCells, before);
}

// Each text is refused whole: no cell changes and no step is recorded.
TEST_F(EditorTest, MalformedOrInvalidTextIsRefusedWhole) {
    QString good;
    for (int k = 0; k < 12; ++k) good += QString(", c1+%1: 128").arg(k);
    // The placeholders are the element's letter and its number: 73 and 210 would be I1, while 219
    // means number 10, as 219 - 209 = 10.
    const QString contact =
        " CorvoCutCopyPaste: Element: Number of Elements: 8, c1+0: 0, c1+1: 0, c1+2: 0, "
        "c1+3: 0, c1+4: %1, c1+5: %2, c1+6: 0, c1+7: 0";
    const std::vector<std::pair<QString, ClipForm>> refused{
        {"", ClipForm::Element},
        {"hello", ClipForm::Line},
        {LineText(good), ClipForm::Element},
        {LineText(good).replace("12", "13"), ClipForm::Line},
        {LineText(good).replace("Elements: 12", "Elements: 99999"), ClipForm::Line},
        {LineText(good.replace("c1+11: 128", "c1+11: 128, c1+12: 128")), ClipForm::Line},
        {LineText(", c1+0: 128"), ClipForm::Line},
        {LineText(good).replace("c1+3", "c1+4"), ClipForm::Line},
        {LineText(good) + " trailing", ClipForm::Line},
        {LineText(good).replace("c1+2: 128", "c1+2: 200"), ClipForm::Line},  // no connection
        {LineText(good).replace("c1+0: 128", "c1+0: 73"), ClipForm::Line},   // an input without its number
        {contact.arg(73).arg(219), ClipForm::Element},                       // I10 does not exist
        {contact.arg(88).arg(210), ClipForm::Element},                       // a message is no contact
        {contact.arg(-5).arg(210), ClipForm::Element},
        {contact.arg(65536 + 73).arg(210), ClipForm::Element},  // beyond what a cell holds, not I1
        {contact.arg(73).arg(210).replace("c1+0: 0", "c1+0: 2"), ClipForm::Element},  // a contact on a coil
    };
    Select(CellKind::Contact, 0);
    for (const auto& [text, form] : refused) {
        // The line form takes its target from gintSelectedLine and the element form from the
        // selected cell, so both are set before every paste.
        gintSelectedLine = 0;
        Select(CellKind::Contact, 0);
        PerformPaste(text, form);
        EXPECT_TRUE(std::ranges::all_of(gintLadderCells, [](Cell cell) { return cell == kEmptyCell; }))
            << text.toStdString();
    }
    EXPECT_FALSE(TheUndoStore().CanUndoMore());
    EXPECT_FALSE(gblnProgramModified);
}

TEST_F(EditorTest, UndoAndRedoMarkTheProgramModified) {
    Place("I1", CellKind::Contact, 0);
    gblnProgramModified = false;  // saved
    PerformUndo();
    EXPECT_TRUE(gblnProgramModified);
    EXPECT_EQ(At(0, 0), kEmptyCell);
    // The flag is cleared again so that the redo has to set it by itself.
    gblnProgramModified = false;
    PerformRedo();
    EXPECT_TRUE(gblnProgramModified);
    EXPECT_EQ(At(0, 0), 73);
}

TEST_F(EditorTest, TheRingsHoldTwentyFiveSteps) {
    std::vector<std::string> programs;
    for (int edit = 0; edit < 30; ++edit) {
        // programs[k] is the program before edit k, so undoing starts at entry 29. With 25 steps
        // kept, the last undo reaches entry 29 - 24 = 5, and the five oldest programs are out of
        // reach.
        programs.push_back(FormatLadderFile());
        Place("M" + std::to_string(edit + 1), CellKind::Contact, edit % 30);
    }
    for (int step = 0; step < kUndoSteps; ++step) {
        ASSERT_TRUE(TheUndoStore().CanUndoMore());
        PerformUndo();
        EXPECT_EQ(FormatLadderFile(), programs[29 - step]);
    }
    EXPECT_FALSE(TheUndoStore().CanUndoMore());
    EXPECT_TRUE(TheUndoStore().CanRedoMore());
    // A new edit after undoing starts another course, so the steps waiting to be redone are
    // dropped.
    Place("I1", CellKind::Contact, 0);
    EXPECT_FALSE(TheUndoStore().CanRedoMore());
}

TEST_F(EditorTest, ADamagedSnapshotLeavesTheProgramAsItIs) {
    Place("I1", CellKind::Contact, 0);
    Place("I2", CellKind::Contact, 1);
    const std::string present = FormatLadderFile();
    const QDir undo(TheUndoStore().UndoFolder());
    // The second slot of the ring holds the newest snapshot, the program before I2: damage it.
    QFile damaged(undo.filePath("_1_.undoredo"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("VERSION-5.1.13\r\n1,2\r\n");
    damaged.close();
    PerformUndo();
    // An unreadable snapshot must not be half loaded: the program stays, one message appears, and
    // the step is used up so that the next undo reaches the snapshot in slot 0.
    EXPECT_EQ(FormatLadderFile(), present);
    EXPECT_EQ(user.Messages().size(), 1U);
    PerformUndo();
    EXPECT_EQ(At(0, 0), kEmptyCell) << "the step behind the damaged one is still reached";
}

// Thousands of random clicks, keys and pastes on generated programs: nothing crashes, and undoing the edits one
// by one gives back each earlier program exactly.
TEST_F(EditorTest, RandomEditsUndoToEachEarlierProgram) {
    // The fixed seed makes every run perform the same actions, so a failure can be repeated from
    // the round it names.
    std::mt19937 random(2026);
    // Gives 0 to n - 1; n must be above zero.
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    QString clipboard;
    for (int round = 0; round < 150; ++round) {
        GenerateProgram(round + 1, 1 + pick(kLineCount));
        // Generating a program is not an edit to undo. Emptying the rings here keeps the history
        // below in step with the store, and 20 actions stay under the 25 steps it can hold.
        ResetUndoRedo();
        std::vector<std::string> history;  // the program before each recorded step
        for (int action = 0; action < 20; ++action) {
            UpdateBlockUsage();  // the used bits are recomputed from the cells after every step
            const std::string before = FormatLadderFile();
            const int steps = TheUndoStore().UndoSteps();
            // Scrolling comes before selecting, because slots are relative to the top line.
            ScrollTo(pick(kLastTopLine + 1));
            const CellKind kind = std::array{CellKind::Contact, CellKind::Connection, CellKind::Coil}[pick(3)];
            Select(kind, kind == CellKind::Coil ? pick(kVisibleRows) : pick(kContactSlots));
            const ClipForm form = pick(2) == 0 ? ClipForm::Line : ClipForm::Element;
            switch (pick(10)) {
                case 0: {
                    // The list mixes elements that fit a contact, a coil or neither, so many
                    // placements are refused.
                    static const std::array names{"I1", "T3", "C16", "Q4", "M64", "X2", "RTC5", "A12", "P1", "Z4"};
                    Place(names[pick(std::ssize(names))], kind, gintSelSlot);
                    break;
                }
                case 1: DeleteSelectedElement(); break;
                case 2: DeleteLadderLine(); break;
                case 3:
                    // An answer is prepared whether or not the insertion will ask.
                    user.Answer(pick(2) == 0 ? Answer::Yes : Answer::No);
                    InsertLadderLine();
                    break;
                case 4:
                    ToggleConnection(std::array{ConnectionZone::Up, ConnectionZone::Down, ConnectionZone::Left,
                                                ConnectionZone::Right, ConnectionZone::None}[pick(5)]);
                    break;
                case 5: ToggleJoiningLink(gintSelSlot); break;
                case 6:
                    // Runs from -1 to the last visible row, so copying with no line selected is
                    // tried too.
                    gintSelectedLine = pick(kVisibleRows + 1) - 1;
                    if (const auto text = PerformCutCopy(pick(2) == 0, form)) clipboard = *text;
                    break;
                case 7:
                    gintSelectedLine = pick(kVisibleRows);
                    // The form is drawn afresh, so the clipboard may be empty or hold the other
                    // form, which must be refused.
                    PerformPaste(clipboard, form);
                    break;
                case 8: {
                    QString garbage = " CorvoCutCopyPaste: Element: Number of Elements: 8";
                    // Values run from -100 to 299, mixing negative, valid and meaningless cells.
                    for (int k = 0; k < 8; ++k) garbage += QString(", c1+%1: %2").arg(k).arg(pick(400) - 100);
                    PerformPaste(garbage, ClipForm::Element);
                    break;
                }
                case 9: ClearConnection(); break;
            }
            // One action may record one step at most; otherwise a single undo would stop halfway
            // through the edit.
            ASSERT_LE(TheUndoStore().UndoSteps(), steps + 1);
            // Refused actions record no step and must not enter the history, or every later
            // comparison would be off by one.
            if (TheUndoStore().UndoSteps() > steps) history.push_back(before);
        }
        while (!history.empty()) {
            ASSERT_TRUE(TheUndoStore().CanUndoMore());
            PerformUndo();
            ASSERT_EQ(FormatLadderFile(), history.back()) << "round " << round;
            history.pop_back();
        }
        // Once the history is used up the store must be empty too; a step left over would mean one
        // recorded without being counted.
        EXPECT_FALSE(TheUndoStore().CanUndoMore());
    }
}

}  // namespace
