// The two text listings on paper: the parameters and the comments.
#include <QPrinter>

#include <exception>
#include <functional>

#include "platform/user.h"
#include "printing/comments_listing.h"
#include "printing/parameters_listing.h"
#include "printing/ui/listing_printer.h"
#include "printing/ui/printouts.h"
#include "shell/failure_text.h"

namespace {

// Listing margins: 10 mm on every side leave room for the widest line and the longest page.
constexpr double kListingMargin = 10;

void PrintListing(PrintoutKind kind, const std::function<void(ListingPage&)>& write) {
    if (!HasSomethingToPrint()) return;
    QPrinter printer(QPrinter::HighResolution);
    if (!SelectPrinter(printer, kind, QPageLayout::Portrait, kListingMargin)) return;
    try {
        ListingPage listing(ProgramFooter());
        write(listing);
        TwipsPainter out(printer);
        PrintListingPages(out, listing.Pages());
        out.EndDoc();
    } catch (const std::exception& fault) {
        ShowFailure(fault);
    }
}

}  // namespace

void PrintParameters() {
    PrintListing(PrintoutKind::Parameters, WriteParameterListing);
}

void PrintAllComments() {
    PrintListing(PrintoutKind::Comments, WriteCommentListing);
}
