// The parameters listing against lines written out by hand.
#include "printing/parameters_listing.h"

#include "core/message_items.h"
#include "listing_fixture.h"

using namespace std::string_view_literals;

namespace {

using Bytes = std::initializer_list<Byte>;

// Copies the bytes to the start of the row and leaves the rest of it as it was. The list may hold
// at most N bytes.
template <std::size_t N>
void Set(std::array<Byte, N>& row, Bytes bytes) {
    std::copy(bytes.begin(), bytes.end(), row.begin());
}

// Blanks the whole message first, so cells after the text hold no remains. The text comes as a
// view with its length because a zero byte can be part of an embedded item and must not end it.
void SetMessage(int message, std::string_view text) {
    auto& cells = gbytSoftMessageText[message];
    cells.fill(kBlank);
    for (std::size_t i = 0; i < text.size(); ++i) cells[i] = static_cast<Byte>(text[i]);
}

}  // namespace

class ParameterListing : public ListingTest {
protected:
    // Returns the listing itself, so that a test can look at its pages, at all its lines or only
    // at the printed ones.
    ListingPage Write() {
        ListingPage listing(ProgramFooter());
        WriteParameterListing(listing);
        return listing;
    }
};

TEST_F(ParameterListing, ProgramWithoutBlocksPrintsOnePageOfSixtyThreeEmptyLinesAndTheFooter) {
    Load({Rung("I1").Coil("Q1")});
    const ListingPage listing = Write();
    ASSERT_EQ(listing.Pages().size(), 1u);
    const QStringList lines = AllLines(listing);
    // Closing fills to a count of 65, but two of the counted steps print nothing, which leaves 63
    // lines above the footer.
    EXPECT_EQ(lines.mid(0, 63), QStringList(63, QString()));
    EXPECT_EQ(lines[63], QString(96, u'_'));
    EXPECT_EQ(lines[65], "\t\tPage         : 1");
}

TEST_F(ParameterListing, TimerLinesShowBothPresetsOfEveryTwoPresetMode) {
    Load({Rung("I1").Coil("T1", CoilFunction::Trigger), Rung("I1").Coil("T2", CoilFunction::Trigger),
          Rung("I1").Coil("T3", CoilFunction::Trigger), Rung("I1").Coil("T4", CoilFunction::Trigger),
          Rung("I1").Coil("T5", CoilFunction::Trigger)});
    // flags, time bases (low nibble first preset), mode, first preset digits, second preset digits
    Set(gbytTimerParams[0], {0, 0x00, 0, 0, 1, 2, 5});
    // The high nibble of 0x10 is the second preset's time base: 1 reads the digits 1 2 3 0 as
    // 12:30 MM:SS, while low nibble 0 reads 0 1 2 5 as 012.5 SEC.
    Set(gbytTimerParams[1], {0, 0x10, 3, 0, 1, 2, 5, 1, 2, 3, 0});
    Set(gbytTimerParams[2], {0, 0x20, 4, 0, 0, 0, 7, 0, 8, 1, 5});
    // Mode B keeps its time in the first preset digits too, yet the listing shows it in the SP OFF
    // column.
    Set(gbytTimerParams[3], {0, 0x02, 1, 0, 7, 3, 0});
    Set(gbytTimerParams[4], {0, 0x01, 6, 1, 5, 0, 0, 9, 9, 9, 9});
    const ListingPage listing = Write();
    EXPECT_EQ(Printed(listing), (QStringList{
                                    "\t\tTimer Block Parameters",
                                    "\t\t" + QString(95, u'_'),
                                    "\t\t\tTIMER\t\tType  \t\t\tSP ON\t\t\tSP OFF",
                                    "\t\t\tT1\t\tType - A\t\t012.5\tSEC\t",
                                    "\t\t\tT2\t\tType - D\t\t012.5\tSEC\t;\t12:30\tMM:SS",
                                    "\t\t\tT3\t\tType - E\t\t000.7\tSEC\t;\t08:15\tHH:MM",
                                    "\t\t\tT4\t\tType - B\t\t\t\t\t07:30\tHH:MM\t",
                                    "\t\t\tT5\t\tType - G\t\t15:00\tMM:SS\t;\t999.9\tSEC\t",
                                }));
}

TEST_F(ParameterListing, TenthsUseTheSystemsDecimalSeparator) {
    Load({Rung("I1").Coil("T1", CoilFunction::Trigger)});
    Set(gbytTimerParams[0], {0, 0x00, 0, 0, 1, 2, 5});
    // TearDown of the fixture sets the point again, so the comma does not reach the next test.
    gstrDecimalSep = u',';
    EXPECT_EQ(Printed(Write()).last(), "\t\t\tT1\t\tType - A\t\t012,5\tSEC\t");
}

TEST_F(ParameterListing, BlockLinesOfEveryOtherKind) {
    Load({Rung("RTC1").And("RTC2").And("A1").Coil("C1", CoilFunction::Count),
          Rung("A2").And("P1").And("P2").Coil("Q1")});
    Set(gbytTimeSwitchParams[0], {0, 1, 5, 7, 30, 18, 5});
    // With 0 as the first day the line shows "--", even though the second day is set to 5.
    Set(gbytTimeSwitchParams[1], {0, 0, 5, 0, 0, 0, 0});
    // The five digits after the first byte are the set point, highest first: 0 0 1 5 0 prints as
    // 00150.
    Set(gbytCounterParams[0], {0, 0, 0, 1, 5, 0});
    Set(gbytAnalogParams[0], {0, 0, 5, 0x80, 2});            // V1 >= the constant 5
    Set(gbytAnalogParams[1], {0, 0, 0, 0x24, 5});            // V3 <> V3 of extension A: inputs 2 and 2
    // The last byte names two counters, each less one: low nibble B is 11 and gives C12, high
    // nibble 2 gives C3. Both then get a set point line of their own, though no rung uses them.
    Set(gbytCompareParams[0], {0x40, 0, 0, 0, 0, 0, 0x2B});  // C12 = C3
    // With the constant flag, the five digits in the middle stand on the right side, and only the
    // low nibble of the last byte names a counter. C12 is in both compare blocks but is listed
    // once.
    Set(gbytCompareParams[1], {0x10 | BlockFlag::WithConstant, 0, 1, 2, 3, 4, 0x0B});  // C12 < 01234
    const QStringList lines = Printed(Write());
    const QString rule = "\t\t" + QString(95, u'_');
    EXPECT_EQ(lines, (QStringList{
                         "\t\tTimer Switch Block Parameters",
                         rule,
                         "\t\t\tRTC1\t\tMO - FR\t\tON - 07 : 30\t\tOFF - 18 : 05",
                         "\t\t\tRTC2\t\t--\t\tON - 00 : 00\t\tOFF - 00 : 00",
                         "\t\tCounter Block Parameters",
                         rule,
                         "\t\t\tC1\t\tSet Point\t=\t00150",
                         "\t\t\tC3\t\tSet Point\t=\t00000",
                         "\t\t\tC12\t\tSet Point\t=\t00000",
                         "\t\tAnalog Function Block Parameters",
                         rule,
                         "\t\t\tA1\t\tFunction\t-\tV1 Base\t>=\t0005",
                         "\t\t\tA2\t\tFunction\t-\tV3 Ext A\t<>\tV3 Ext A",
                         "\t\tCompare Counter Block Parameters",
                         rule,
                         "\t\t\tP1\t\tFunction\t-\tC12\t=\tC3",
                         "\t\t\tP2\t\tFunction\t-\tC12\t<\t01234",
                     }));
}

TEST_F(ParameterListing, MessageRowsNameTheirEmbeddedItems) {
    Load({Rung("I1").Coil("X1"), Rung("I1").Coil("T2", CoilFunction::Trigger)});
    Set(gbytTimerParams[1], {0, 0, 4});  // mode E runs an on time and an off time
    // Each literal is one row of twelve cells. A backquote starts an embedded item: the next byte
    // is its kind, then for T, C and V comes the number as printed, so 2 and 3 give C 03. For T
    // and C a further byte picks the value shown, and for kind 7 the last one picks Date or Time.
    SetMessage(0,
               "TEMP`\x02\x03\x01  xy"
               "`\x01\x02\x00    `\x07 \x00"
               "`\x04\x05   `\x07 \x01 o"sv);
    const ListingPage listing = Write();
    const QStringList lines = Printed(listing);
    // With fewer than six lines the start of the slice below would be negative.
    ASSERT_GE(lines.size(), 6);
    // The timer section comes first, so the message is taken from the end. The last two lines hold
    // a single space, and Printed keeps them because they are not empty.
    EXPECT_EQ(lines.mid(lines.size() - 6),
              (QStringList{"\t\t\tX1 - ", "\t\t\t\t\tTEMPC 03 :- Current Count \t xy",
                           "\t\t\t\t\tT 02 :- Preset Off Time\t   Date\t", "\t\t\t\t\tV 05\t  Time\to", " ", " "}));
}
