// The line printer of the text listings: it counts the lines of each page, closes a full page with the footer that
// identifies the program, starts the next page with its top margin and fills the last page down to its footer. The
// listings are built here as lines of text; ui/listing_printer.cpp puts them on paper.
#pragma once

#include <QString>

#include <vector>

// One printed line. Its tab characters are expanded at the printer's tab stops.
struct ListingLine {
    QString text;
    bool indented = false;  // only the footer's rule starts at 1200 twips
    bool operator==(const ListingLine&) const = default;
};

using ListingPageLines = std::vector<ListingLine>;

// The footer's texts, read once when the listing starts.
struct ListingFooter {
    QString project;
    QString author;
    QString version;
    QString approvedBy;
    QString date;
    QString fileName;  // empty for an untitled program
};

// The program's footer fields and path.
ListingFooter ProgramFooter();

// A full page holds 66 printed lines above its footer: the footer follows the line after which the count stands at 65.
inline constexpr int kFooterAfterCount = 65;
inline constexpr int kTopMarginLines = 4;
// A file name, and a line comment, are broken into pieces of this many characters.
inline constexpr int kWrapWidth = 55;

class ListingPage {
public:
    explicit ListingPage(ListingFooter footer);

    // Prints one listing line and does the page accounting.
    void PrintLine(const QString& text);
    // The page-accounting step: true when it printed a footer and began a new page.
    bool PageFooterIfFull();

    void PrintParamSectionTitle(const QString& title);
    void PrintCommentSectionTitle(const QString& title);

    // Fills the last page and prints its footer; nothing when the last footer ended the listing.
    void Close();

    int LineCount() const { return lineCount_; }
    int PageNo() const { return pageNo_; }
    // Every page begun so far; after Close the last one holds its footer.
    const std::vector<ListingPageLines>& Pages() const { return pages_; }

private:
    void Print(const QString& text, bool indented = false);
    void PrintFooter();

    ListingFooter footer_;
    std::vector<ListingPageLines> pages_;
    int lineCount_ = 0;
    int pageNo_ = 1;
};

// Breaks the text into pieces of kWrapWidth characters, each but the last ending in " - ", the continuations
// beginning with the prefix.
std::vector<QString> WrapLine(QString text, const QString& continuation);
