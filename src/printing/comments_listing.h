// The comments listing: the comment of every element that the program uses, one section an element kind, then the
// comments of the used ladder lines, as lines of text on the listing's pages.
#pragma once

#include "printing/listing_page.h"

// Recomputes which blocks are used, then writes every section and closes the listing.
void WriteCommentListing(ListingPage& listing);

void PrintProgramLineComments(ListingPage& listing);
