// The line printer of the listings: page breaks, top margins, the closing fill and the footer's lines.
#include "printing/listing_page.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "support/qt_print.h"

namespace {

// FooterLines spells these values out again by hand, so a change here needs the same change there.
const ListingFooter kFooter{.project = "Pump station",
                            .author = "R. Lemos",
                            .version = "2.1",
                            .approvedBy = "Chief",
                            .date = "21.12.2026",
                            .fileName = "/plc/pump.k47"};

QStringList Texts(const ListingPageLines& page) {
    QStringList texts;
    for (const ListingLine& line : page) texts << line.text;
    return texts;
}

ListingPage Listing(int lines, const ListingFooter& footer = kFooter) {
    ListingPage listing(footer);
    for (int i = 1; i <= lines; ++i) listing.PrintLine(QString("line %1").arg(i));
    listing.Close();
    return listing;
}

// The footer's nine lines.
QStringList FooterLines(int page, const QString& fileLine = "\t\tFile Name    : /plc/pump.k47") {
    // The page number is the third entry, so a footer that starts at index 65 has it at index 67.
    return {QString(96, u'_'),
            "",
            "\t\tPage         : " + QString::number(page),
            "",
            "\t\tProject      : Pump station",
            "\t\tAuthor       : R. Lemos",
            "\t\tApproved by  : Chief",
            "\t\tVersion      : 2.1\t\tDate         : 21.12.2026",
            fileLine};
}

}  // namespace

TEST(ListingPage, ShortListingFillsOnePageToItsFooter) {
    const ListingPage listing = Listing(3);
    ASSERT_EQ(listing.Pages().size(), 1u);
    QStringList expected{"line 1", "line 2", "line 3"};
    // The closing fills to the 65th line; only a page that the lines themselves fill holds 66.
    while (expected.size() < 65) expected << "";
    expected << FooterLines(1);
    EXPECT_EQ(Texts(listing.Pages()[0]), expected);
    // Index 65 is the footer's first line and the only indented one, which is the mark
    // ListingTest::Printed stops at.
    EXPECT_TRUE(listing.Pages()[0][65].indented);
    EXPECT_FALSE(listing.Pages()[0][66].indented);
}

// The 66th line brings the footer at once, before anything is known to follow. Closing then has to
// finish page two, whose margin and fill together make 65 empty lines.
TEST(ListingPage, SixtySixLinesFillTheFirstPageAndLeaveTheSecondEmptyButItsMargin) {
    const ListingPage listing = Listing(66);
    ASSERT_EQ(listing.Pages().size(), 2u);
    const QStringList first = Texts(listing.Pages()[0]);
    EXPECT_EQ(first.mid(0, 66).last(), "line 66");
    EXPECT_EQ(first.mid(66), FooterLines(1));
    QStringList second(65, QString());
    second << FooterLines(2);
    EXPECT_EQ(Texts(listing.Pages()[1]), second);
}

TEST(ListingPage, TheSixtySeventhLineIsTheFifthOfPageTwo) {
    const ListingPage listing = Listing(67);
    ASSERT_EQ(listing.Pages().size(), 2u);
    const QStringList second = Texts(listing.Pages()[1]);
    // Four empty lines of top margin come before the text on page two, whereas page one starts
    // with its text at index 0.
    EXPECT_EQ(second.mid(0, 5), (QStringList{"", "", "", "", "line 67"}));
    EXPECT_EQ(second[67], "\t\tPage         : 2");
}

TEST(ListingPage, FileNameBreaksAfterEveryFiftyFiveCharacters) {
    struct Case {
        QString path;
        QStringList lines;
    };
    // With 17 characters taken by the label, 38 of the path fit the first piece. Later pieces
    // start with four tabs and hold 51, so a path of 100 splits into 38, 51 and 11.
    const QString label = "\t\tFile Name    : ";  // 17 characters
    const QString path38 = QString(38, u'a');
    const QString path39 = QString(39, u'b');
    const QString path100 = QString(100, u'c');
    const std::vector<Case> cases{
        {"", {label}},
        {path38, {label + path38}},
        {path39, {label + QString(38, u'b') + " - ", "\t\t\t\tb"}},
        {path100,
         {label + QString(38, u'c') + " - ", "\t\t\t\t" + QString(51, u'c') + " - ", "\t\t\t\t" + QString(11, u'c')}},
    };
    for (const Case& test : cases) {
        ListingFooter footer = kFooter;
        footer.fileName = test.path;
        // A one-line listing is filled to 65 lines and the file name is the footer's ninth, so it
        // starts at 65 + 8 = 73 and runs to the end of the page.
        const QStringList page = Texts(Listing(1, footer).Pages()[0]);
        EXPECT_EQ(page.mid(73), test.lines) << test.path.size();
    }
}

TEST(ListingPage, SectionTitlesAreCountedLines) {
    ListingPage listing(kFooter);
    listing.PrintParamSectionTitle("Counter Block Parameters");
    listing.PrintCommentSectionTitle("Inputs                 ");
    // The listing is not closed here, so the page holds just the titles with their rules and empty
    // lines. Those twelve entries must equal LineCount(), or later page breaks would shift.
    EXPECT_EQ(Texts(listing.Pages()[0]),
              (QStringList{"", "", "", "\t\tCounter Block Parameters", "\t\t" + QString(95, u'_'), "", "", "", "",
                           "\t\t\t\tInputs                 \t\t\t\tComments", "\t\t\t\t" + QString(95, u'_'), ""}));
    EXPECT_EQ(listing.LineCount(), 12);
}

TEST(ListingPage, AFooterThatEndsTheListingLeavesNoEmptyPage) {
    ListingPage listing(kFooter);
    // These 64 lines and the two steps below count to 66, the number that fills a page.
    for (int i = 1; i <= 64; ++i) listing.PrintLine(QString("line %1").arg(i));
    // Two counted steps with nothing printed, as the parameters listing makes before its messages.
    EXPECT_FALSE(listing.PageFooterIfFull());
    // The 66th count prints the footer, although only 64 lines stand above it.
    EXPECT_TRUE(listing.PageFooterIfFull());
    listing.Close();
    ASSERT_EQ(listing.Pages().size(), 1u);
    EXPECT_EQ(Texts(listing.Pages()[0]).mid(64), FooterLines(1));
}
