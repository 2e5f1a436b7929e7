// Puts the pages of a text listing on paper: portrait, Arial of 8 points, its lines spaced so that a full page with its
// footer fits on A4 as on Letter. The tab stops are set to the listings' texts, so that their columns line up whatever
// the width of a letter, a weekday pair or a section title.
#pragma once

#include <vector>

#include "printing/listing_page.h"
#include "printing/ui/printer_session.h"

inline constexpr double kListingFontTwips = 160;  // 8 points
inline constexpr double kMostLineSpacing = 1.3;   // of the font's own
inline constexpr double kFooterRuleIndent = 1200;

// The x at which text after a tab continues.
double NextTabStop(double x);

void PrintListingPages(TwipsPainter& out, const std::vector<ListingPageLines>& pages);

// Draws one line of text at its top-left corner, its tabs expanded.
void DrawTabbedText(QPainter& painter, double x, double top, const QString& text);
