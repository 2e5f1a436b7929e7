// Puts the pages of a text listing on paper: portrait, Arial of 7.5 points, tab stops every 3.5 em, so that the
// listing's columns line up and a full page with its footer fits on A4 as on Letter.
#pragma once

#include <vector>

#include "printing/listing_page.h"
#include "printing/ui/printer_session.h"

inline constexpr double kListingFontTwips = 150;  // 7.5 points
inline constexpr double kListingTabTwips = 3.5 * kListingFontTwips;
inline constexpr double kFooterRuleIndent = 1200;

// The x at which text after a tab continues.
double NextTabStop(double x);

void PrintListingPages(TwipsPainter& out, const std::vector<ListingPageLines>& pages);

// Draws one line of text at its top-left corner, its tabs expanded.
void DrawTabbedText(QPainter& painter, double x, double top, const QString& text);
