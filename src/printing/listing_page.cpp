/*
 * Builds a listing in memory as pages of lines. PrintLine adds a line and lets PageFooterIfFull
 * count it; on a full page that step writes the footer and begins the next page. Print only
 * appends to the last page, so the footer, which uses it directly, does not count as page content.
 * Close must come last: it fills the page under way and removes the empty page that the final
 * footer began.
 */
#include "printing/listing_page.h"

#include "core/ladder_program.h"
#include "platform/code_page.h"

namespace {

const QString kTwoTabs = QStringLiteral("\t\t");
const QString kFourTabs = QStringLiteral("\t\t\t\t");
constexpr int kFooterRuleLength = 96;
constexpr int kSectionRuleLength = 95;

}  // namespace

ListingFooter ProgramFooter() {
    return {.project = FromCodePage(gstrFooter[FooterField::Project]),
            .author = FromCodePage(gstrFooter[FooterField::Author]),
            .version = FromCodePage(gstrFooter[FooterField::Version]),
            .approvedBy = FromCodePage(gstrFooter[FooterField::ApprovedBy]),
            .date = FromCodePage(gstrFooter[FooterField::Date]),
            .fileName = gstrProgramPath};
}

// The prefix counts towards the width of a continuation. With a prefix of 4, a text of 120
// characters gives pieces of 55, 55 and 18, the first two followed by " - ". The prefix must be
// shorter than kWrapWidth, or the text would never shrink and the loop would not end.
std::vector<QString> WrapLine(QString text, const QString& continuation) {
    std::vector<QString> pieces;
    while (text.size() > kWrapWidth) {
        pieces.push_back(text.left(kWrapWidth) + " - ");
        text = continuation + text.mid(kWrapWidth);
    }
    pieces.push_back(text);
    return pieces;
}

ListingPage::ListingPage(ListingFooter footer) : footer_(std::move(footer)), pages_(1) {}

void ListingPage::Print(const QString& text, bool indented) {
    pages_.back().push_back({text, indented});
}

void ListingPage::PrintLine(const QString& text) {
    Print(text);
    if (!PageFooterIfFull()) return;
    // The margin lines are counted like text, so a page after the first has room for 62 more
    // lines. They use Print because PrintLine would call itself here.
    for (int i = 0; i < kTopMarginLines; ++i) {
        Print({});
        PageFooterIfFull();
    }
}

bool ListingPage::PageFooterIfFull() {
    // The test comes before the counting: 65 calls raise the count to 65, and the 66th finds the
    // page full.
    if (lineCount_ < kFooterAfterCount) {
        ++lineCount_;
        return false;
    }
    PrintFooter();
    pages_.emplace_back();
    ++pageNo_;
    lineCount_ = 0;
    return true;
}

void ListingPage::PrintFooter() {
    Print(QString(kFooterRuleLength, u'_'), true);
    Print({});
    Print(kTwoTabs + "Page         : " + QString::number(pageNo_));
    Print({});
    Print(kTwoTabs + "Project      : " + footer_.project);
    Print(kTwoTabs + "Author       : " + footer_.author);
    Print(kTwoTabs + "Approved by  : " + footer_.approvedBy);
    Print(kTwoTabs + "Version      : " + footer_.version + kTwoTabs + "Date         : " + footer_.date);
    for (const QString& piece : WrapLine(kTwoTabs + "File Name    : " + footer_.fileName, kFourTabs)) Print(piece);
}

void ListingPage::PrintParamSectionTitle(const QString& title) {
    for (int i = 0; i < 3; ++i) PrintLine({});
    PrintLine(kTwoTabs + title);
    PrintLine(kTwoTabs + QString(kSectionRuleLength, u'_'));
    PrintLine({});
}

void ListingPage::PrintCommentSectionTitle(const QString& title) {
    for (int i = 0; i < 3; ++i) PrintLine({});
    PrintLine(kFourTabs + title + kFourTabs + "Comments");
    PrintLine(kFourTabs + QString(kSectionRuleLength, u'_'));
    PrintLine({});
}

void ListingPage::Close() {
    if (lineCount_ == 0) {
        // The last footer closed the listing; the page it began stays empty and is not printed.
        if (pages_.size() > 1 && pages_.back().empty()) pages_.pop_back();
        return;
    }
    while (lineCount_ < kFooterAfterCount) PrintLine({});
    // Called directly rather than through PrintLine, so the new page gets no top margin and can be
    // dropped whole.
    PageFooterIfFull();
    pages_.pop_back();
}
