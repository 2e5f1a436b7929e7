// The stored form of soft text messages: tokens, the room check, the conversions between the editor's cells and the
// bytes, and the removal of a timer's items.
#include "messages/message_cells.h"

#include <gtest/gtest.h>

#include <random>

#include "core/ladder_program.h"

namespace {

// Tokens spell their numbers as text, while stored messages hold them as byte values: the token
// for C3's count is the marker and "2 31", its stored form 96, 2, 3, 1, 32.
const std::string kMarker(1, '`');

// Cells of one row from a picture: "." an empty cell, any other character itself.
MessageCells CellsWithRow(int row, std::string_view picture) {
    // A dot leaves the cell as it was initialised. A space in the picture writes a real blank,
    // which is a different content although both leave room for an item.
    MessageCells cells{};
    for (int c = 0; c < std::ssize(picture); ++c) {
        if (picture[c] != '.') cells[CellIndexOf(row, c)].code = static_cast<Byte>(picture[c]);
    }
    return cells;
}

// Makes the two calls an insertion needs, the room check first because PlaceToken takes the width
// it returns. The cells are a copy, so the caller's stay unchanged. EXPECT is used because ASSERT
// cannot return from a function with a result.
MessageCells Inserted(std::string_view token, int column, int row, MessageCells cells = {}) {
    const ItemRoom room = CheckItemRoom(cells, token, column, row);
    EXPECT_EQ(room.verdict, RoomVerdict::Fits);
    PlaceToken(cells, token, column, row, room.width);
    return cells;
}

TEST(EmbeddedTokens, SpellKindNumberAndField) {
    EXPECT_EQ(CounterToken(3, CounterItemField::Value), kMarker + "2 31");
    EXPECT_EQ(CounterToken(12, CounterItemField::SetPoint), kMarker + "2120");
    EXPECT_EQ(TimerToken(12, TimerItemField::SetPointOff), kMarker + "1120");
    EXPECT_EQ(TimerToken(5, TimerItemField::SetPoint), kMarker + "1 52");
    EXPECT_EQ(AnalogToken(4), kMarker + "44x");
    EXPECT_EQ(DateToken(), kMarker + "7 0");
    EXPECT_EQ(TimeToken(), kMarker + "7 1");
}

struct RoomCase {
    const char* name;
    EmbeddedDataToken token;
    // Counts from 0, as the cursor's column does.
    int column;
    std::string_view row;  // row 0 before the insertion
    RoomVerdict verdict;
    // The number of cells the item claims, or 0 when it is refused.
    int width;
};

void PrintTo(const RoomCase& c, std::ostream* out) {
    *out << c.name;
}

class ItemRoomCheck : public testing::TestWithParam<RoomCase> {};

TEST_P(ItemRoomCheck, RefusesWhatDoesNotFitOrCoversText) {
    const RoomCase& c = GetParam();
    const ItemRoom room = CheckItemRoom(CellsWithRow(0, c.row), c.token, c.column, 0);
    EXPECT_EQ(room.verdict, c.verdict);
    EXPECT_EQ(room.width, c.width);
}

// A counter claims 6 cells, so it fits from column 6 (6 + 6 = 12) and not from 7. Timer, analog
// and time items claim 5 and fit up to column 7, a date claims 8 and fits up to 4. The order of
// the checks shows in the last date cases: text in the cursor's own cell is reported before the
// length, and text further right only after it.
INSTANTIATE_TEST_SUITE_P(
    Tokens, ItemRoomCheck,
    testing::Values(RoomCase{"CounterEndsTheRow", CounterToken(1, 0), 6, "", RoomVerdict::Fits, 6},
                    RoomCase{"CounterOneTooFar", CounterToken(1, 0), 7, "", RoomVerdict::TooLong, 0},
                    RoomCase{"DateAtFour", DateToken(), 4, "", RoomVerdict::Fits, 8},
                    RoomCase{"DateAtFive", DateToken(), 5, "", RoomVerdict::TooLong, 0},
                    RoomCase{"TimerAtSeven", TimerToken(1, 1), 7, "", RoomVerdict::Fits, 5},
                    RoomCase{"TimeAtEight", TimeToken(), 8, "", RoomVerdict::TooLong, 0},
                    RoomCase{"AnalogAtSeven", AnalogToken(2), 7, "", RoomVerdict::Fits, 5},
                    RoomCase{"BlanksAreFree", TimerToken(1, 1), 0, "     x", RoomVerdict::Fits, 5},
                    RoomCase{"TextInTheSpan", TimerToken(1, 1), 0, "....x", RoomVerdict::OverText, 0},
                    RoomCase{"TextUnderCursorBeatsLength", DateToken(), 8, "........A", RoomVerdict::OverText, 0},
                    RoomCase{"LengthBeforeLaterText", DateToken(), 8, ".........A", RoomVerdict::TooLong, 0},
                    RoomCase{"NoKind", kMarker + "9 10", 0, "", RoomVerdict::TooLong, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoringCells, CounterBecomesItsFiveBytesAndKeepsTheNextCharacter) {
    MessageCells cells = Inserted(CounterToken(3, CounterItemField::Value), 0, 1);
    // Cell 17 is the sixth one the counter claims (12 to 17), but its stored item ends at 16. A
    // character there must be stored as itself.
    cells[17].code = 'Z';
    const MessageBytes bytes = StoreCells(cells);
    EXPECT_EQ(std::vector<Byte>(bytes.begin() + 12, bytes.begin() + 18), (std::vector<Byte>{96, 2, 3, 1, 32, 'Z'}));
    EXPECT_EQ(bytes[0], kBlank) << "empty cells are stored as blanks";
}

TEST(StoringCells, AnalogDropsTheTokensX) {
    const MessageBytes bytes = StoreCells(Inserted(AnalogToken(4), 2, 0));
    // The x is stored as a blank, and so is the fifth cell the item claims.
    EXPECT_EQ(std::vector<Byte>(bytes.begin() + 2, bytes.begin() + 7), (std::vector<Byte>{96, 4, 4, 32, 32}));
}

TEST(StoringCells, DateAndTimeFillTheirValueWithBlanks) {
    const MessageBytes date = StoreCells(Inserted(DateToken(), 0, 2));
    // The number byte is a blank, 32, while the field is a real 0 for the date and 1 for the time.
    // The remaining cells up to the width of 8 or 5 are filled with blanks.
    EXPECT_EQ(std::vector<Byte>(date.begin() + 24, date.begin() + 32),
              (std::vector<Byte>{96, 7, 32, 0, 32, 32, 32, 32}));
    const MessageBytes time = StoreCells(Inserted(TimeToken(), 7, 0));
    EXPECT_EQ(std::vector<Byte>(time.begin() + 7, time.begin() + 12), (std::vector<Byte>{96, 7, 32, 1, 32}));
}

TEST(LoadingBytes, CounterItemCoversItsValueAndFreesItsExtraCell) {
    MessageBytes bytes{};
    bytes.fill(kBlank);
    const Byte counter[] = {96, 2, 12, 0, 32};
    std::ranges::copy(counter, bytes.begin());
    bytes[5] = 'A';
    const LoadedMessage loaded = LoadCells(bytes);
    ASSERT_EQ(loaded.items.size(), 1u);
    // The width is still 6 as after an insertion, but only the five stored cells are marked as
    // item. The sixth loads as an ordinary cell.
    EXPECT_EQ(loaded.items[0].width, 6);
    for (int p = 0; p < 5; ++p) EXPECT_TRUE(loaded.cells[p].item) << p;
    EXPECT_FALSE(loaded.cells[5].item);
    EXPECT_EQ(loaded.cells[5].code, 'A');
    std::string shown;
    for (int p = 0; p < 5; ++p) shown += static_cast<char>(loaded.cells[p].code);
    // Loading turns the byte values 12 and 0 back into the digits of the token.
    EXPECT_EQ(shown, kMarker + "2120");
}

TEST(LoadingBytes, ItemsTheEditorCannotWriteLoadAsCharacters) {
    MessageBytes bytes{};
    bytes.fill(kBlank);
    const Byte crossing[] = {96, 2, 1, 1, 32};  // a counter at column 8 would cross the row
    std::ranges::copy(crossing, bytes.begin() + 8);
    const Byte unknown[] = {96, 9, 1, 1};
    std::ranges::copy(unknown, bytes.begin() + 12);
    // The kind is known here, but 17 is not a valid counter number.
    const Byte noCounter[] = {96, 2, 17, 1, 32};
    std::ranges::copy(noCounter, bytes.begin() + 24);
    const LoadedMessage loaded = LoadCells(bytes);
    EXPECT_TRUE(loaded.items.empty());
    // Loaded as plain characters, the bytes must survive storing exactly, including codes that
    // cannot be typed.
    EXPECT_EQ(StoreCells(loaded.cells), bytes);
}

// Whatever 36 bytes a file or the device holds, loading and storing them again changes nothing but zeros.
TEST(LoadingBytes, AnyMessageStoresBackUnchanged) {
    std::mt19937 random(20261229);
    // Half of the bytes come from this list, so that whole and broken items turn up often, also
    // across row ends.
    const Byte likely[] = {96, 1, 2, 4, 7, 0, 32, 'A', 3, 16, 1};
    for (int round = 0; round < 2000; ++round) {
        MessageBytes bytes{};
        for (Byte& byte : bytes) {
            byte = random() % 2 ? likely[random() % std::size(likely)] : static_cast<Byte>(random());
        }
        // Needed before the comparison: a zero outside an item is an empty cell and would be
        // stored as a blank, so the round trip would differ.
        RepairEmptyPositions(bytes);
        ASSERT_EQ(StoreCells(LoadCells(bytes).cells), bytes) << "round " << round;
    }
}

TEST(LoadingBytes, ZerosBecomeBlanksExceptInsideItems) {
    // Every byte starts as zero. After the repair only the two fields inside the items may still
    // be zero.
    MessageBytes bytes{};
    const Byte timerPreset[] = {96, 1, 10, 0, 32};
    std::ranges::copy(timerPreset, bytes.begin() + 12);
    const Byte date[] = {96, 7, 32, 0, 32, 32, 32, 32};
    std::ranges::copy(date, bytes.begin() + 24);
    RepairEmptyPositions(bytes);
    // Position 12 + 3, the fourth byte of the item.
    EXPECT_EQ(bytes[15], 0) << "the timer's field";
    EXPECT_EQ(bytes[27], 0) << "the date's field";
    EXPECT_EQ(std::ranges::count(bytes, 0), 2);
    EXPECT_EQ(StoreCells(LoadCells(bytes).cells), bytes);
}

TEST(RemovingItems, BlanksEveryItemOfTheTimerInAllMessages) {
    for (auto& message : gbytSoftMessageText) message.fill(kBlank);
    const Byte t5Value[] = {96, 1, 5, 1, 32};
    const Byte t5Off[] = {96, 1, 5, 0, 32};
    // T15 and C5 each share something with T5, the digit 5 or the number. Neither may be removed
    // with it.
    const Byte t15[] = {96, 1, 15, 1, 32};
    const Byte c5[] = {96, 2, 5, 1, 32};
    std::ranges::copy(t5Value, gbytSoftMessageText[0].begin());
    std::ranges::copy(t15, gbytSoftMessageText[0].begin() + 5);
    // Takes positions 31 to 35 of the last message, so the search must reach the very end.
    std::ranges::copy(t5Off, gbytSoftMessageText[15].begin() + 31);
    std::ranges::copy(c5, gbytSoftMessageText[7].begin() + 12);

    RemoveEmbeddedData(ItemKind::Timer, 5);

    // Just the five bytes of T5 turn blank. The item of T15 starts directly behind them.
    EXPECT_TRUE(std::ranges::all_of(std::span(gbytSoftMessageText[0]).first(5), [](Byte b) { return b == kBlank; }));
    EXPECT_EQ(gbytSoftMessageText[0][5], kItemMarker);
    EXPECT_TRUE(std::ranges::all_of(gbytSoftMessageText[15], [](Byte b) { return b == kBlank; }));
    EXPECT_EQ(gbytSoftMessageText[7][12], kItemMarker);
}

}  // namespace
