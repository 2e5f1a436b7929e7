// The comments listing against lines written out by hand.
#include "printing/comments_listing.h"

#include "listing_fixture.h"

// Runs the listing over whatever program a test has loaded and set, so the rows a test changes
// must be written before Write() is called.
class CommentListing : public ListingTest {
protected:
    QStringList Write() {
        ListingPage listing(ProgramFooter());
        WriteCommentListing(listing);
        return Printed(listing);
    }
    // The spaces after a section name belong to the expected text, so each caller passes the name
    // already padded.
    static QString Title(const char* padded) { return "\t\t\t\t" + QString(padded) + "\t\t\t\tComments"; }
    const QString rule = "\t\t\t\t" + QString(95, u'_');
};

TEST_F(CommentListing, ListsEveryUsedElementWithItsCommentAndEveryUsedLine) {
    // M1 and Z2 stand only in the first contact of line 1; the input is used only normally closed.
    Load({Rung("M1").And("/I3").Coil("Q2"), Rung("Z2").Coil("C4", CoilFunction::Count), Rung("P1").Coil("M1")});
    // Comments are indexed from zero and elements are named from one: index 2 is I3, index 1 is
    // Q2.
    CommentOf(ElementKind::I, 2) = "Start";
    CommentOf(ElementKind::Q, 1) = "Pump";
    // Each nibble is a counter number less one: 4 gives C5 and 5 gives C6. No rung names either,
    // so only P1 brings them into the listing.
    gbytCompareParams[0][CompareField::Counters] = 0x54;  // C5 and C6
    gstrLineComments[1] = "Counts the packs";
    gstrLineComments[5] = "after the last used line";
    EXPECT_EQ(Write(), (QStringList{
                           Title("Inputs                 "),
                           rule,
                           "\t\t\t\tI3\t - \t\tStart",
                           Title("Outputs              "),
                           rule,
                           "\t\t\t\tQ2\t - \t\tPump",
                           Title("Auxiliary Vodiz      "),
                           rule,
                           "\t\t\t\tM1\t - \t\t",
                           Title("Counters             "),
                           rule,
                           "\t\t\t\tC4\t - \t\t",
                           "\t\t\t\tC5\t - \t\t",
                           "\t\t\t\tC6\t - \t\t",
                           Title("Compare Counters     "),
                           rule,
                           "\t\t\t\tP1\t - \t\t",
                           Title("Z - Keys             "),
                           rule,
                           "\t\t\t\tZ2\t - \t\t",
                           Title("Program Lines           "),
                           rule,
                           "\t\t\t\tLine - 1 : ",
                           "\t\t\t\tLine - 2 : Counts the packs",
                           "\t\t\t\tLine - 3 : ",
                       }));
}

TEST_F(CommentListing, LongLineCommentBreaksIntoPiecesOfFiftyFiveCharacters) {
    Load({Rung("I1").Coil("Q1")});
    const std::string comment(100, 'k');
    gstrLineComments[0] = comment;
    ListingPage listing(ProgramFooter());
    WriteCommentListing(listing);
    // AllLines keeps the empty lines, which Printed would drop; the last expected entry shows that
    // nothing follows the third piece.
    const QStringList lines = AllLines(listing);
    const int first =
        lines.indexOf("\t\t\t\t" + QString(95, u'_'), lines.lastIndexOf(Title("Program Lines           ")));
    // A search that finds nothing gives -1, and the slice below would then start near the top of
    // the listing.
    ASSERT_GT(first, 0);
    // "\t\t\t\tLine - 1 : " is 15 characters, so 40 of the comment fit the first piece and 51 the second.
    EXPECT_EQ(lines.mid(first + 2, 4),
              (QStringList{"\t\t\t\tLine - 1 : " + QString(40, u'k') + " - ", "\t\t\t\t" + QString(51, u'k') + " - ",
                           "\t\t\t\t" + QString(9, u'k'), ""}));
}

TEST_F(CommentListing, ACommentOfSeveralLinesIsPrintedAsOne) {
    Load({Rung("I1").Coil("Q1")});
    // The carriage return and line feed together become one space.
    gstrLineComments[0] = "Fill\r\nthen drain";
    EXPECT_EQ(Write().last(), "\t\t\t\tLine - 1 : Fill then drain");
}
