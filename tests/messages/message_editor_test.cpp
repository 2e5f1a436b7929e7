// The message editor's rules without its window: typing, the cursor around items, inserting and deleting items,
// Clear all, and what OK stores.
#include "messages/message_editor.h"

#include <gtest/gtest.h>

#include <random>

#include "shell/run_flags.h"
#include "shell/texts.h"

namespace {

// Load copies one message into the editor's own cells. Typing, keys, clicks, Insert, DeleteItem
// and ClearAll change those cells, and Store writes them back. The helpers address cells by row
// and column, messages by an index from 0.
class Editor : public testing::Test {
protected:
    void SetUp() override {
        SetLanguage(Language::English);
        gblnSimRunning = false;
        gblnProgramModified = false;
        // Zeros are what a cleared program holds, so opening such a message has to turn them into
        // blanks.
        for (auto& message : gbytSoftMessageText) message.fill(0);
        // Mode 0 gives every timer a single preset until a test sets another mode.
        for (auto& row : gbytTimerParams) row.fill(0);
    }

    void Open(int message = 0) { editor.Load(message); }
    void Put(int row, int column) { editor.ClickCell(CellIndexOf(row, column)); }
    void Type(std::string_view text) {
        for (const char character : text) editor.Type(static_cast<Byte>(character));
    }
    // Sends plain keys without Ctrl. The repeat count shows whether a key stops at an edge or an
    // item.
    void Press(EditorKey key, int times = 1) {
        for (int i = 0; i < times; ++i) editor.KeyDown(key, false);
    }
    CursorPlace Cursor() const { return editor.Cursor(); }
    Byte At(int row, int column) const { return editor.Cells()[CellIndexOf(row, column)].code; }
    bool IsItem(int row, int column) const { return editor.Cells()[CellIndexOf(row, column)].item; }
    // Fills the message with blanks first, so bytes a piece leaves out are blanks. The pieces may
    // come in any order.
    void StoreMessage(int message, std::initializer_list<std::pair<int, std::vector<Byte>>> pieces) {
        gbytSoftMessageText[message].fill(kBlank);
        for (const auto& [position, bytes] : pieces)
            std::ranges::copy(bytes, gbytSoftMessageText[message].begin() + position);
    }

    MessageEditor editor;
};

TEST_F(Editor, ZerosOfAClearedProgramBecomeBlanksOnOpeningEvenWithoutOk) {
    Open(4);
    // Opening repairs the stored bytes themselves, before any Store.
    EXPECT_TRUE(std::ranges::all_of(gbytSoftMessageText[4], [](Byte b) { return b == kBlank; }));
    EXPECT_FALSE(editor.ClearAllEnabled());
    EXPECT_EQ(Cursor(), (CursorPlace{0, 0}));
}

TEST_F(Editor, TypingWrapsToTheNextRowAndStopsAtTheLastCell) {
    Open();
    // A goes to column 10 and B to 11, the end of the row, so the cursor moves on to row 1.
    Put(0, 10);
    Type("AB");
    EXPECT_EQ(Cursor(), (CursorPlace{1, 0}));
    // There is no cell after this one. The character is written and the cursor stays.
    Put(2, 11);
    Type("Z");
    EXPECT_EQ(Cursor(), (CursorPlace{2, 11}));
    EXPECT_EQ(At(2, 11), 'Z');
    EXPECT_TRUE(editor.Modified());
}

TEST_F(Editor, TypingBeforeAnItemStaysOnTheTypedCell) {
    // The items cover cells 12 to 16 and 5 to 9, so column 11 and column 4 of row 0 are the last
    // free cells before them.
    StoreMessage(0, {{12, {96, 1, 3, 1, 32}}, {5, {96, 7, 32, 1, 32}}});
    Open();
    Put(0, 10);
    Type("AB");
    EXPECT_EQ(Cursor(), (CursorPlace{0, 11})) << "row 1 begins with an item";
    Put(0, 3);
    Type("xy");
    EXPECT_EQ(Cursor(), (CursorPlace{0, 4}));
    EXPECT_EQ(At(0, 4), 'y') << "the second character replaced the first";
}

TEST_F(Editor, ArrowsNeverEnterAnItemNorWrap) {
    StoreMessage(0, {{2, {96, 2, 3, 1, 32}}});
    Open();
    Put(0, 0);
    Press(EditorKey::Left);
    Press(EditorKey::Up);
    EXPECT_EQ(Cursor(), (CursorPlace{0, 0}));
    // Three presses from column 0 get no further than 1, because an item is neither entered nor
    // jumped over.
    Press(EditorKey::Right, 3);
    EXPECT_EQ(Cursor(), (CursorPlace{0, 1})) << "cells 2-6 belong to the counter";
    Put(0, 11);
    Press(EditorKey::Right);
    EXPECT_EQ(Cursor(), (CursorPlace{0, 11}));
    // From 11 over 10, 9 and 8 to 7, the sixth cell of the counter's width.
    Press(EditorKey::Left, 4);
    EXPECT_EQ(Cursor(), (CursorPlace{0, 7})) << "the counter's extra cell is an ordinary cell";
    Press(EditorKey::Left);
    EXPECT_EQ(Cursor(), (CursorPlace{0, 7}));
    Press(EditorKey::Down, 5);
    EXPECT_EQ(Cursor(), (CursorPlace{2, 7}));
}

TEST_F(Editor, BackspaceEmptiesThenMovesLeftAndDeleteStays) {
    Open();
    Type("ABC");
    // After three characters the cursor stands on the empty cell 3. That one is emptied, and then
    // the cursor moves to the C.
    Press(EditorKey::Backspace);
    EXPECT_EQ(Cursor(), (CursorPlace{0, 2}));
    EXPECT_EQ(At(0, 3), kNoCharacter);
    EXPECT_EQ(At(0, 2), 'C') << "Backspace empties the cursor's own cell";
    Press(EditorKey::Delete);
    EXPECT_EQ(At(0, 2), kNoCharacter);
    EXPECT_EQ(Cursor(), (CursorPlace{0, 2}));
}

TEST_F(Editor, AfterAnOverlayClickBackspaceAndDeleteChangeNothing) {
    StoreMessage(0, {{0, {'H', 'I'}}, {3, {96, 1, 5, 1, 32}}});
    Open();
    Put(0, 1);
    // The cursor was on the I. With an item selected, the two keys must not touch that cell.
    editor.ClickOverlay(0);
    EXPECT_TRUE(editor.DeleteEnabled());
    Press(EditorKey::Backspace);
    Press(EditorKey::Delete);
    EXPECT_EQ(At(0, 1), 'I');
    EXPECT_EQ(At(0, 0), 'H');
}

TEST_F(Editor, CtrlWithACharacterTypesNothing) {
    Open();
    // Type receives no modifier, so the editor goes by the Ctrl state of the last KeyDown. The
    // second KeyDown below releases it.
    editor.KeyDown(EditorKey::Other, true);
    EXPECT_TRUE(editor.Type('c'));
    EXPECT_EQ(At(0, 0), kBlank);
    editor.KeyDown(EditorKey::Other, false);
    // A stored backquote is the marker, so as a typed character it could be read back as the start
    // of an item.
    EXPECT_FALSE(editor.Type('`')) << "the backquote never stands as a character";
}

TEST_F(Editor, InsertedCounterClaimsSixCellsAndReloadsWithAFreeSixth) {
    Open();
    ASSERT_EQ(editor.Insert(CounterToken(5, CounterItemField::Value)), InsertOutcome::Inserted);
    for (int c = 0; c < 6; ++c) EXPECT_TRUE(IsItem(0, c)) << c;
    EXPECT_EQ(editor.Overlays()[0].width, 6);
    EXPECT_EQ(editor.Overlays()[0].caption, "C  05 :-   PV");
    EXPECT_EQ(Cursor(), (CursorPlace{0, 6}));

    // Five bytes are stored, and nothing records the claim on the sixth cell. After reopening it
    // is free, although the overlay still spans 6.
    editor.Store();
    Open();
    for (int c = 0; c < 5; ++c) EXPECT_TRUE(IsItem(0, c)) << c;
    EXPECT_FALSE(IsItem(0, 5));
    EXPECT_EQ(editor.Overlays()[0].width, 6);
    EXPECT_EQ(editor.Overlays()[0].caption, "C  05 :- PV");
}

TEST_F(Editor, CursorGoesPastAnInsertedItemOrBackAtTheRowsEnd) {
    Open();
    // From column 7 the timer takes the cells up to 11, so the place after it is the start of the
    // next row.
    Put(1, 7);
    editor.Insert(TimerToken(2, TimerItemField::Value));
    EXPECT_EQ(Cursor(), (CursorPlace{2, 0}));
    // No row follows this one, so the cursor goes to the cell left of the item.
    Put(2, 7);
    editor.Insert(TimerToken(3, TimerItemField::Value));
    EXPECT_EQ(Cursor(), (CursorPlace{2, 6}));
}

TEST_F(Editor, RefusedInsertionsChangeNothing) {
    Open();
    Put(0, 7);
    // 7 + 6 is 13, one more than the row has. The cursor stays at column 7, where the A is typed
    // next.
    EXPECT_EQ(editor.Insert(CounterToken(1, 0)), InsertOutcome::TooLong);
    Type("A");
    Put(0, 6);
    // The timer would cover columns 6 to 10 and with them the A at 7.
    EXPECT_EQ(editor.Insert(TimerToken(1, 1)), InsertOutcome::OverText);
    EXPECT_EQ(editor.Insert({}), InsertOutcome::Nothing);
    EXPECT_TRUE(std::ranges::none_of(editor.Cells(), [](const MessageCell& cell) { return cell.item; }));
    EXPECT_EQ(Cursor(), (CursorPlace{0, 6}));
}

TEST_F(Editor, OverlayCaptionsNameTheTimersPreset) {
    // Row 11 is T12. With two presets its field 0 is SP OFF and field 2 SP, while the single
    // preset of T3 is field 0 and shows as SP.
    gbytTimerParams[11][TimerField::Mode] = 4;  // two presets
    StoreMessage(0, {{0, {96, 1, 12, 0, 32}},
                     {5, {96, 1, 12, 2, 32}},
                     {12, {96, 1, 3, 0, 32}},
                     {24, {96, 7, 32, 0}},
                     {17, {96, 4, 6, 32}}});
    Open();
    EXPECT_EQ(editor.Overlays()[0].caption, "T  12 :- SP OFF");
    EXPECT_EQ(editor.Overlays()[1].caption, "T  12 :- SP");
    EXPECT_EQ(editor.Overlays()[2].caption, "T  03 :- SP");
    // Overlays are numbered by their position in the message: V06 at 17 comes before the date at
    // 24, though it was written after it.
    EXPECT_EQ(editor.Overlays()[3].caption, "V  06");
    EXPECT_EQ(editor.Overlays()[4].caption, " Date :");
}

TEST_F(Editor, DeletingAnItemEmptiesOnlyUpToTheNextItem) {
    // The counter's width of 6 reaches cell 5, where the timer begins. Deleting has to stop there
    // or the timer would lose its marker.
    StoreMessage(0, {{0, {96, 2, 1, 1, 32, 96, 1, 2, 1, 32}}});
    Open();
    editor.ClickOverlay(0);
    editor.DeleteItem();
    for (int c = 0; c < 5; ++c) EXPECT_EQ(At(0, c), kNoCharacter) << c;
    EXPECT_EQ(At(0, 5), kItemMarker);
    EXPECT_TRUE(IsItem(0, 6));
    EXPECT_FALSE(editor.Overlays()[0].shown);
    // The other item keeps its overlay number; the overlays do not move up.
    EXPECT_TRUE(editor.Overlays()[1].shown);
    EXPECT_EQ(Cursor(), (CursorPlace{0, 0}));
}

TEST_F(Editor, ClearAllStoresBlanksOnlyOnOk) {
    StoreMessage(2, {{0, {'S', 'T', 'O', 'P'}}, {12, {96, 7, 32, 1, 32}}});
    const auto before = gbytSoftMessageText[2];
    Open(2);
    // Works on the editor's cells alone, so the stored message is untouched until Store.
    editor.ClearAll();
    EXPECT_EQ(gbytSoftMessageText[2], before) << "Cancel keeps the message";
    editor.Store();
    EXPECT_TRUE(std::ranges::all_of(gbytSoftMessageText[2], [](Byte b) { return b == kBlank; }));
    EXPECT_TRUE(gblnProgramModified);
}

TEST_F(Editor, OkWithoutChangeStoresAgainAndLeavesTheProgramUnmodified) {
    StoreMessage(0, {{0, {'G', 'O'}}, {30, {96, 2, 16, 0, 32}}});
    // Opening changes this zero to a blank, which does not count as a change by the user.
    gbytSoftMessageText[0][20] = 0;
    Open();
    editor.Store();
    EXPECT_EQ(gbytSoftMessageText[0][20], kBlank);
    EXPECT_EQ(gbytSoftMessageText[0][30], kItemMarker);
    EXPECT_FALSE(gblnProgramModified);
}

TEST_F(Editor, NothingIsEditedWhileASimulationRuns) {
    Open();
    // Set after opening, so the refusals come from the editing calls.
    gblnSimRunning = true;
    EXPECT_FALSE(editor.Type('A'));
    EXPECT_FALSE(editor.KeyDown(EditorKey::Right, false));
    EXPECT_EQ(At(0, 0), kBlank);
    EXPECT_EQ(Cursor(), (CursorPlace{0, 0}));
}

// Every cell of an item belongs to a whole item that starts with its marker.
void ExpectWholeItems(const MessageEditor& editor) {
    const MessageCells& cells = editor.Cells();
    // Marks the cells reached from a marker through its item's width. An item cell left unmarked
    // is the remainder of a damaged item.
    std::array<bool, kMessageLength> covered{};
    for (int p = 0; p < kMessageLength; ++p) {
        if (!cells[p].item || cells[p].code != kItemMarker) continue;
        const int width = GetItemWidth(cells, p / kMessageRowLength, p % kMessageRowLength);
        // A failed ASSERT leaves only this helper, so the calling loop goes on after reporting it.
        ASSERT_GT(width, 0) << "item at " << p;
        for (int k = 0; k < width && p + k < kMessageLength; ++k) covered[p + k] = true;
    }
    for (int p = 0; p < kMessageLength; ++p) {
        ASSERT_TRUE(!cells[p].item || covered[p]) << "a stray item cell at " << p;
    }
}

TEST_F(Editor, NoSequenceOfKeysAndClicksLeavesHalfAnItemOrTheCursorOffTheGrid) {
    // One token of each kind, which brings in all the widths, 5, 6 and 8.
    const std::array tokens{CounterToken(3, 1), TimerToken(12, 0), AnalogToken(4), DateToken(), TimeToken()};
    std::mt19937 random(7);
    for (int run = 0; run < 50; ++run) {
        // The modulo keeps the index valid. A message whose turn comes again starts with what the
        // earlier run stored, items included.
        Open(run % kMessageCount);
        for (int step = 0; step < 300; ++step) {
            switch (random() % 7) {
                case 0: editor.KeyDown(static_cast<EditorKey>(random() % 8), random() % 8 == 0); break;
                // Codes 32 to 128, with the backquote among them.
                case 1: editor.Type(static_cast<Byte>(32 + random() % 97)); break;
                case 2: editor.ClickCell(static_cast<int>(random() % kMessageLength)); break;
                case 3: editor.ClickOverlay(static_cast<int>(random() % kOverlayCount)); break;
                case 4: editor.Insert(tokens[random() % tokens.size()]); break;
                case 5: editor.DeleteItem(); break;
                case 6:
                    // Kept rare, or the grid would seldom fill up enough for items and text to
                    // collide.
                    if (random() % 20 == 0) editor.ClearAll();
                    break;
            }
            // Checked after every step, so a failure appears at the action that caused it.
            const CursorPlace cursor = Cursor();
            ASSERT_TRUE(cursor.row >= 0 && cursor.row < 3 && cursor.column >= 0 && cursor.column < 12);
            ExpectWholeItems(editor);
        }
        editor.Store();
        const MessageBytes stored = gbytSoftMessageText[run % kMessageCount];
        // Store must already write blanks for empty cells. A leftover zero outside an item would
        // come back as a blank and differ.
        ASSERT_EQ(StoreCells(LoadCells(stored).cells), stored) << "what OK stored loads back the same";
    }
}

}  // namespace
