// The four printouts on real PDF files, read back with poppler's tools: pages, orientation, texts and footers.
#include "printing/ui/printouts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTimer>

#include <functional>

#include "core/ladder_program.h"
#include "editor/editor_view.h"
#include "editor/ui/editor_window.h"
#include "pdf_printer.h"
#include "shell/texts.h"
#include "shell/ui/commands.h"
#include "support/ladder_builder.h"
#include "support/program_generator.h"
#include "support/qt_print.h"
#include "support/test_clock.h"

namespace {

// One row per printout, so that a test can run the same checks over all four. The landscape flag
// also tells the tests which printout opens the page chooser and so needs AnswerPageChooser before
// it.
struct Printout {
    const char* name;
    std::function<void()> print;
    bool guarded;  // refuses an empty program
    bool landscape;
};

const std::vector<Printout> kPrintouts{
    {"short", PrintProgramShort, false, false},
    {"detail", PrintProgramDetail, true, true},
    {"parameters", PrintParameters, true, false},
    {"comments", PrintAllComments, true, false},
};

// Presses a button of the page chooser once it is open.
void AnswerPageChooser(const std::function<void(QWidget&)>& answer) {
    // The printout blocks inside the chooser's own event loop, so the answer is queued first and
    // runs once that loop turns. The function is captured by copy because the caller's temporary
    // is gone by then. One call answers one chooser.
    QTimer::singleShot(0, [answer] {
        if (QWidget* chooser = QApplication::activeModalWidget()) answer(*chooser);
    });
}

// The button is found by its object name and must exist. The click runs its handlers before it
// returns, so several presses in one answer take effect in the order written.
void Press(QWidget& chooser, const char* button) {
    chooser.findChild<QPushButton*>(button)->click();
}

// Each test starts with an empty program, a filled footer and the view at the top, and has its own
// clock and printer user, so message and printer counts start afresh. Program, footer and top line
// are globals, which is why they are reset around each test.
class Printouts : public ::testing::Test {
protected:
    void SetUp() override {
        ClearLadderData();
        SetFooter();
        gintTopLine = 0;
    }
    // Loading a program empties the footer, so tests set it again afterwards.
    static void SetFooter() {
        gstrProgramPath = "/plant/line2/pump.k47";
        gstrFooter[FooterField::Project] = "Pump station";
        gstrFooter[FooterField::Author] = "R. Lemos";
        gstrFooter[FooterField::Date] = "21.12.2026";
    }
    void TearDown() override {
        QApplication::processEvents();  // an answer that found no chooser must not wait for the next test's
        ClearLadderData();
        gstrProgramPath.clear();
        gstrFooter = {};
    }

    // Used lines 1 and 100: the comments listing then runs over four pages.
    static void LoadLinesOneAndHundred() {
        Load({Rung("I1").Coil("Q1")});
        // WriteAt counts lines from 0, so 99 is the line that the listing calls 100.
        Rung("I2").Coil("Q2").WriteAt(99);
        SetFooter();
    }

    TestClock clock_;
    PdfPrinterUser user_;
};

}  // namespace

TEST_F(Printouts, EachPrintsAFullProgramOnBothPapersWithItsFooter) {
    // 250 lines at ten a page make the 25 landscape pages expected below.
    GenerateProgram(7, 250);
    SetFooter();
    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
        user_.SetPaper(paper);
        for (const Printout& printout : kPrintouts) {
            SCOPED_TRACE(printout.name);
            // Without this, a printout that wrote nothing would be judged by the file of the one
            // before it.
            QFile::remove(user_.Output());
            if (printout.landscape) AnswerPageChooser([](QWidget& chooser) { Press(chooser, "Command3"); });
            printout.print();
            EXPECT_TRUE(user_.Messages().empty());
            const auto facts = ReadPdfFacts(user_.Output());
            ASSERT_TRUE(facts);
            EXPECT_EQ(facts->width > facts->height, printout.landscape);
            EXPECT_LT(facts->bytes, 5 * 1024 * 1024);
            for (int page = 1; page <= facts->pages; ++page) {
                const QString text = PdfPageText(user_.Output(), page);
                EXPECT_TRUE(text.contains("Pump station")) << page;
                if (printout.landscape) {
                    EXPECT_TRUE(text.contains(QString("%1 of 25").arg(page))) << page;
                } else {
                    // The file name is the footer's last line: the whole footer is on the paper.
                    EXPECT_TRUE(text.contains("/plant/line2/pump.k47")) << page;
                }
            }
            if (printout.landscape) {
                EXPECT_EQ(facts->pages, 25);
            }
            // Compared as std::string, since == on two const char* would compare addresses. The
            // short printout puts all 250 lines on a single page.
            if (std::string(printout.name) == "short") {
                EXPECT_EQ(facts->pages, 1);
            }
        }
    }
}

TEST_F(Printouts, CommentsListingRunsOverItsPagesWithTheirNumbers) {
    LoadLinesOneAndHundred();
    PrintAllComments();
    const auto facts = ReadPdfFacts(user_.Output());
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->pages, 4);
    EXPECT_GT(facts->height, facts->width);
    const QString last = PdfPageText(user_.Output(), 4);
    EXPECT_TRUE(last.contains("Line - 100 :"));
    // The page text keeps its layout, so the number of blanks around the colon is left open.
    EXPECT_TRUE(last.contains(QRegularExpression(R"(Page\s+:\s*4)")));
    EXPECT_TRUE(PdfPageText(user_.Output(), 1).contains(QRegularExpression(R"(I1\s+-)")));
}

// A full page ends with a listing line right above the footer; on paper the footer's rule stands as clear of that
// line as of the footer's page number, which has an empty line between, so it never reads as an underline.
TEST_F(Printouts, TheLastLineOfAFullPageStandsClearOfTheFooterRule) {
    std::vector<Rung> rungs;
    // The inputs run from I1 to I8 and start again: index 7 gives I8, index 8 gives I1.
    for (int line = 0; line < 40; ++line) rungs.push_back(Rung("I" + std::to_string(line % 8 + 1)).Coil("Q1"));
    Load(rungs);
    SetFooter();
    for (const auto& [paper, name] : {std::pair{QPageSize::A4, "A4"}, std::pair{QPageSize::Letter, "Letter"}}) {
        user_.SetPaper(paper);
        QFile::remove(user_.Output());
        PrintAllComments();
        ASSERT_TRUE(PdfPageText(user_.Output(), 1).contains(QRegularExpression(R"(Line - 20 :\s*\n\s*_{20})")))
            << "page 1 ends with line 20, right above the footer";
        const PagePicture page = RenderPdfPage(user_.Output(), 1, 100);
        auto darkIn = [&](int row) {
            int dark = 0;
            for (int x = 0; x < page.width; ++x) dark += uchar(page.grey[row * page.width + x]) < 128;
            return dark;
        };
        // The rule is the last row with more than a third of its pixels dark. It stays 0 when no
        // row is that dark, which the assertion below catches before the search starts from it.
        int rule = 0;
        for (int row = 0; row < page.height; ++row) {
            if (darkIn(row) > page.width / 3) rule = row;
        }
        ASSERT_GT(rule, 0);
        // Both searches walk over blank rows to the nearest dark one and stop at the page's edges,
        // so they never read outside the picture. With the rule at row 900, text ending at 888 and
        // text starting at 910, the gaps are 12 and 10, and the check holds.
        int above = rule - 1, below = rule + 1;
        while (above > 0 && darkIn(above) == 0) --above;
        while (below < page.height && darkIn(below) == 0) ++below;
        EXPECT_GE(rule - above, below - rule) << name;
    }
}

// The x of a word on the line that begins with the word given: 0 the first word, 1 the next, and so on.
double ColumnOf(const std::vector<PdfWord>& words, const QString& first, int index) {
    // The first word with exactly this text fixes the line. Words within half a point of its
    // height count as the same line, and those to its left are dropped, so index 0 is the word
    // itself. The positions are sorted because the order of the words is not relied on. A missing
    // word or too short a line gives -1.
    const auto start = std::find_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == first; });
    if (start == words.end()) return -1;
    std::vector<double> line;
    for (const PdfWord& word : words) {
        if (std::abs(word.y - start->y) < 0.5 && word.x >= start->x) line.push_back(word.x);
    }
    std::sort(line.begin(), line.end());
    return index < std::ssize(line) ? line[index] : -1;
}

TEST_F(Printouts, ListingColumnsLineUpWhateverTheirTexts) {
    std::vector<Rung> rungs;
    for (int timer = 1; timer <= 13; ++timer) {
        rungs.push_back(Rung("I1").Coil("T" + std::to_string(timer), CoilFunction::Trigger));
    }
    rungs.push_back(Rung("I2").Coil("Q1"));
    Load(rungs);
    SetFooter();
    for (int timer = 0; timer < 13; ++timer) {
        // Mode "A" + timer; the first preset in minutes and seconds, the second in tenths.
        gbytTimerParams[timer] = {0, 0x01, Byte(timer), 1, 2, 3, 4, 5, 6, 7, 8};
    }
    PrintParameters();
    const auto words = PdfPageWords(user_.Output(), 1);
    const double spOn = ColumnOf(words, "TIMER", 2);
    const double spOff = ColumnOf(words, "TIMER", 4);
    // ColumnOf gives -1 both for a missing heading and for a missing row, and two of those would
    // pass as lined up; this rules that out for the first preset.
    ASSERT_GT(spOn, 0);
    for (int timer = 1; timer <= 13; ++timer) {
        SCOPED_TRACE(timer);
        // "T1", "Type", "-", the letter, then the first preset, its unit, ";" and the second preset.
        const QString name = "T" + QString::number(timer);
        // T2, mode B, has its first printed preset under the heading of the second one.
        if (timer == 2) {
            EXPECT_NEAR(ColumnOf(words, name, 4), spOff, 0.5);
        } else {
            EXPECT_NEAR(ColumnOf(words, name, 4), spOn, 0.5);
        }
        // For T4 to T7, modes D to G, the second preset is checked as well. It is word 7: name 0,
        // "Type" 1, "-" 2, letter 3, preset 4, unit 5, ";" 6.
        if (timer >= 4 && timer <= 7) {
            EXPECT_NEAR(ColumnOf(words, name, 7), spOff, 0.5);
        }
    }

    LoadLinesOneAndHundred();
    // Adds an auxiliary relay and a soft text message to the inputs and outputs already used, for
    // the five headings counted below.
    Rung("M1").Coil("X1").WriteAt(2);
    PrintAllComments();
    std::vector<double> comments;
    for (const PdfWord& word : PdfPageWords(user_.Output(), 1)) {
        if (word.text == "Comments") comments.push_back(word.x);
    }
    ASSERT_EQ(comments.size(), 5u);  // inputs, outputs, auxiliary relays, soft text messages, program lines
    for (const double x : comments) EXPECT_NEAR(x, comments[0], 0.5);
}

TEST_F(Printouts, ShortPageDrawsTheSeparatorUnderTheFiveBlocks) {
    PrintProgramShort();
    ASSERT_TRUE(ReadPdfFacts(user_.Output()));
    constexpr int kDpi = 100;
    const PagePicture page = RenderPdfPage(user_.Output(), 1, kDpi);
    ASSERT_GT(page.width, 0);
    // The separator's wire: row 5 of glyph row 66, from column 0 to 79, inside a margin of 6 mm.
    const double margin = 6 / 25.4 * kDpi;
    // Lengths are in 1/1440 inch: 700 down to the first row, 16 for a dot row, 12 dot rows to a
    // glyph row, and 8 to reach the middle of the dot. That is 700 + 16 * 797 + 8 = 13460, or
    // about 935 pixels at 100 dpi; with the margin of 23.6 pixels, y is 958. In the same way left
    // is 108 and right 728.
    const int y = qRound(margin + (700 + 16 * (5 + 12 * 66) + 8) / 1440.0 * kDpi);
    const int left = qRound(margin + 1220 / 1440.0 * kDpi);
    const int right = qRound(margin + (1200 + 112 * 80 - 20) / 1440.0 * kDpi);
    int dark = 0;
    for (int x = left; x < right; ++x) {
        bool any = false;
        // The row above and the row below count too, and 160 lets a grey pixel pass as dark,
        // because a thin line may fall between two pixel rows when it is rendered.
        for (int dy = -1; dy <= 1; ++dy) any |= uchar(page.grey[(y + dy) * page.width + x]) < 160;
        dark += any;
    }
    // Of the 620 pixel columns from 108 to 728, more than 496 must be dark, so small gaps are
    // allowed but not a line that stops short.
    EXPECT_GT(dark, (right - left) * 4 / 5);
    EXPECT_TRUE(PdfPageText(user_.Output(), 1).contains(QRegularExpression(R"(Page\s+:\s*1)")));
}

TEST_F(Printouts, DetailPrintsTheChosenPagesAndGivesTheEditorBackItsView) {
    Load({Rung("I1").Coil("Q1")});
    Rung("I2").Coil("Q2").WriteAt(24);  // 25 used lines: three pages
    Rung("I3").Coil("Q3").WriteAt(12);
    SetFooter();
    gstrLineComments[12] = "Fill the tank";
    CommentOf(ElementKind::I, 2) = "Float";
    gintTopLine = 7;
    AnswerPageChooser([](QWidget& chooser) {
        Press(chooser, "Command4");
        chooser.findChild<QCheckBox*>("Check1(1)")->setChecked(true);
        Press(chooser, "Command3");
    });
    PrintProgramDetail();
    const auto facts = ReadPdfFacts(user_.Output());
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->pages, 1);
    EXPECT_GT(facts->width, facts->height);
    const QString text = PdfPageText(user_.Output(), 1);
    EXPECT_TRUE(text.contains("2 of 3"));
    EXPECT_TRUE(text.contains("Model: 12-24 V DC - ZOR-M12DC"));
    EXPECT_TRUE(text.contains("Date: 01-05-2026"));
    // The blanks around 21 keep a longer number or a date that contains 21 from counting as the
    // line number.
    EXPECT_TRUE(text.contains("11") && text.contains("20") && !text.contains(" 21 "));
    EXPECT_TRUE(text.contains("Fill the tank"));
    EXPECT_TRUE(text.contains("Float"));
    EXPECT_TRUE(text.contains("I3"));
    EXPECT_EQ(gintTopLine, 7);
    EXPECT_EQ(QString::fromStdString(gstrFooter[FooterField::PageNumber]), "2 of 3");
    const PagePicture picture = RenderPdfPage(user_.Output(), 1, 50);
    EXPECT_GT(picture.DarkPixels(), 1000);
    // The last pixel row must be blank, a sign that the drawing is not cut off at the paper's
    // edge.
    EXPECT_LT(picture.LowestDarkRow(), picture.height - 1);
}

TEST_F(Printouts, DetailPageFitsBelowItsTopOffsetOnBothPapers) {
    Load({Rung("I1").And("/M2").And("T1").Coil("Q1"), Rung("C3").Coil("M2", CoilFunction::Set)});
    constexpr int kDpi = 72;
    // At 72 dpi a pixel is a point: the margin of 10 mm is 28.3 pixels and the offset 10, so the
    // first dark row may not come before row 38, with one pixel allowed for rounding.
    const double margin = 10 / 25.4 * kDpi;
    const double offset = 200 / 1440.0 * kDpi;
    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
        user_.SetPaper(paper);
        AnswerPageChooser([](QWidget& chooser) { Press(chooser, "Command3"); });
        PrintProgramDetail();
        const PagePicture page = RenderPdfPage(user_.Output(), 1, kDpi);
        ASSERT_GT(page.height, 0);
        EXPECT_LE(page.LowestDarkRow(), page.height - margin);
        // Finds the first row with a dark pixel; on a blank page top ends at page.height.
        int top = 0;
        while (top < page.height &&
               std::none_of(page.grey.begin() + top * page.width, page.grey.begin() + (top + 1) * page.width,
                            [](char c) { return uchar(c) < 128; })) {
            ++top;
        }
        EXPECT_GE(top, margin + offset - 1);
    }
    // On A4 the picture is as high as the paper allows: it ends at the printable area's bottom.
    user_.SetPaper(QPageSize::A4);
    AnswerPageChooser([](QWidget& chooser) { Press(chooser, "Command3"); });
    PrintProgramDetail();
    const PagePicture a4 = RenderPdfPage(user_.Output(), 1, kDpi);
    // Allows eight pixels between the lowest dark row and the bottom margin, so a picture scaled
    // too small fails here, as one too large fails in the loop above.
    EXPECT_GE(a4.LowestDarkRow(), a4.height - margin - 8);
}

TEST_F(Printouts, DetailChooserOffersTheProgramsPagesOnly) {
    Load({Rung("I1").Coil("Q1")});
    Rung("I2").Coil("Q2").WriteAt(240);  // 241 lines: all 25 pages
    std::vector<std::pair<bool, QString>> boxes;
    AnswerPageChooser([&boxes](QWidget& chooser) {
        // The first, a middle and the last box, numbered from 0. Their captions are compared to
        // the letter, including the number of blanks before the bracket, which is not the same in
        // each.
        for (int i : {0, 4, 24}) {
            auto* box = chooser.findChild<QCheckBox*>(QString("Check1(%1)").arg(i));
            boxes.emplace_back(box->isEnabled() && box->isChecked(), box->text());
        }
        // Command2 leaves the chooser without printing, so no file may exist afterwards.
        Press(chooser, "Command2");
    });
    PrintProgramDetail();
    EXPECT_EQ(boxes, (std::vector<std::pair<bool, QString>>{{true, "Page -1  (Lines 1 to 10)"},
                                                            {true, "Page -5 (Lines 41 to 50)"},
                                                            {true, "Page -25  (Lines 241 to 250)"}}));
    EXPECT_FALSE(QFile::exists(user_.Output()));

    ClearLadderData();
    Load({Rung("I1").Coil("Q1")});
    // Starts as true so that the test fails if the chooser never opens; the one-line program must
    // turn it false.
    bool secondEnabled = true;
    AnswerPageChooser([&secondEnabled](QWidget& chooser) {
        secondEnabled = chooser.findChild<QCheckBox*>("Check1(1)")->isEnabled();
        Press(chooser, "Command1");
        Press(chooser, "Command3");
    });
    PrintProgramDetail();
    EXPECT_FALSE(secondEnabled);
    EXPECT_EQ(ReadPdfFacts(user_.Output())->pages, 1);
}

TEST_F(Printouts, EmptyProgramIsRefusedBeforeThePrinterIsChosenExceptInShort) {
    for (const Printout& printout : kPrintouts) {
        SCOPED_TRACE(printout.name);
        // The user keeps counting through the loop, so each printout is judged by the difference
        // from the counts before it.
        const int choices = user_.PrinterChoices();
        const std::size_t messages = user_.Messages().size();
        printout.print();
        EXPECT_EQ(user_.PrinterChoices() - choices, printout.guarded ? 0 : 1);
        if (printout.guarded) {
            ASSERT_EQ(user_.Messages().size(), messages + 1);
            EXPECT_EQ(user_.Messages().back().text, GetText(Text::NothingToPrint));
            EXPECT_EQ(user_.Messages().back().icon, Icon::Warning);
        }
    }
    EXPECT_TRUE(ReadPdfFacts(user_.Output()));  // the short printout's 250 numbered empty lines
}

TEST_F(Printouts, CancelledPrinterPrintsNothingAndSaysNothing) {
    Load({Rung("I1").Coil("Q1")});
    user_.RefusePrinter();
    // No chooser answer is queued, not even for the detail: the refused printer must end it before
    // the chooser opens, which would otherwise wait for an answer.
    for (const Printout& printout : kPrintouts) printout.print();
    EXPECT_TRUE(user_.Messages().empty());
    EXPECT_FALSE(QFile::exists(user_.Output()));
    EXPECT_EQ(gintTopLine, 0);
}

TEST_F(Printouts, CellCodeWithoutGlyphEndsTheShortPageWhereItStands) {
    Load({Rung("I1").Coil("Q1")});
    // Puts a code without a glyph into the first line. The message must name the code, and the
    // page ends at that cell, so the footer with its "Project" is not drawn, yet the file is still
    // a PDF of one page.
    gintLadderCells[CellIndex(0, 4)] = 300;
    PrintProgramShort();
    ASSERT_EQ(user_.Messages().size(), 1u);
    EXPECT_TRUE(user_.Messages()[0].text.contains("300"));
    const auto facts = ReadPdfFacts(user_.Output());
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->pages, 1);
    EXPECT_FALSE(PdfPageText(user_.Output(), 1).contains("Project"));
}

TEST_F(Printouts, UnwritableFileIsReportedWithItsPath) {
    Load({Rung("I1").Coil("Q1")});
    user_.SetOutput("/nonexistent-folder/printout.pdf");
    for (const Printout& printout : kPrintouts) {
        SCOPED_TRACE(printout.name);
        const std::size_t messages = user_.Messages().size();
        // The detail needs its pages chosen here, because the printer is accepted and the failure
        // comes only when the file is written.
        if (printout.landscape) AnswerPageChooser([](QWidget& chooser) { Press(chooser, "Command3"); });
        printout.print();
        ASSERT_EQ(user_.Messages().size(), messages + 1);
        EXPECT_TRUE(user_.Messages().back().text.contains("/nonexistent-folder/printout.pdf"));
        EXPECT_EQ(user_.Messages().back().icon, Icon::Critical);
    }
    EXPECT_EQ(gintTopLine, 0);
}

TEST_F(Printouts, EditorGetsItsLineSelectionAndInputBackAfterTheDetail) {
    Commands commands;
    EditorWindow editor;
    Load({Rung("I1").Coil("Q1")});
    Rung("I2").Coil("Q2").WriteAt(30);
    SetFooter();
    ScrollTo(12);
    SelectCell({CellKind::Contact, 4});
    // Both ways out of the chooser are tried, printing and leaving, and each must give the editor
    // back its state. The second round starts from what the first one restored.
    for (const char* answer : {"Command3", "Command2"}) {
        SCOPED_TRACE(answer);
        bool editorTookInput = true;
        AnswerPageChooser([answer, &editor, &editorTookInput](QWidget& chooser) {
            // Read while the chooser is open, when the editor must be disabled. The variable
            // starts as true, so a chooser that never opened fails the test as well.
            editorTookInput = editor.isEnabled();
            Press(chooser, answer);
        });
        PrintProgramDetail();
        EXPECT_FALSE(editorTookInput);
        EXPECT_TRUE(editor.isEnabled());
        EXPECT_EQ(gintTopLine, 12);
        // The scroll bar is checked beside the global top line, since the two could drift apart if
        // only one were put back.
        EXPECT_EQ(editor.findChild<QScrollBar*>()->value(), 12);
        EXPECT_TRUE(gblnSelectionShown);
        EXPECT_EQ(gintSelSlot, 4);
    }
}
