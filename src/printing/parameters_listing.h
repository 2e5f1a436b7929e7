// The parameters listing: the settings of every function block that the ladder uses, one section a block kind, as
// lines of text on the listing's pages.
#pragma once

#include "printing/listing_page.h"

// Recomputes which blocks are used, then writes every section and closes the listing.
void WriteParameterListing(ListingPage& listing);

void PrintTimeSwitchParams(ListingPage& listing);
void PrintTimerParams(ListingPage& listing);
void PrintCounterParams(ListingPage& listing);
void PrintAnalogParams(ListingPage& listing);
void PrintCompareParams(ListingPage& listing);
void PrintSoftTextParams(ListingPage& listing);

// A row of a soft text message as the listing shows it: its characters, and each embedded item named.
QString MessageRowText(int message, int row);
