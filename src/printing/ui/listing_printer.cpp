#include "printing/ui/listing_printer.h"

#include <QFontMetricsF>

#include <cmath>

namespace {

// In em, of the listing font. The first three indent; the fourth is passed by "TIMER" and "RTC16" but never reached;
// between the fifth and the sixth "Type  " ends but every "Type - A" to "Type - M" goes on, as do the weekday pairs,
// "Set Point" and "Function"; every padded section title ends between the sixth and the seventh. From the eighth on,
// each column (a preset, its unit, an analog input, an on time) fits one step.
constexpr std::array kTabStops{2.0, 4.0, 6.0, 9.5, 13.0, 16.2, 20.0, 24.0};
constexpr double kTabStep = 4.5;
constexpr int kFooterGapLines = 1;  // of paper between the page's lines and its footer

}  // namespace

double NextTabStop(double x) {
    const double em = x / kListingFontTwips;
    for (const double stop : kTabStops) {
        if (stop > em) return stop * kListingFontTwips;
    }
    const double beyond = std::floor((em - kTabStops.back()) / kTabStep) + 1;
    return (kTabStops.back() + beyond * kTabStep) * kListingFontTwips;
}

void DrawTabbedText(QPainter& painter, double x, double top, const QString& text) {
    const QFontMetricsF metrics(painter.font());
    const double baseline = top + metrics.ascent();
    const QStringList pieces = text.split(u'\t');
    for (int i = 0; i < pieces.size(); ++i) {
        if (i > 0) x = NextTabStop(x);
        if (pieces[i].isEmpty()) continue;
        painter.drawText(QPointF(x, baseline), pieces[i]);
        x += metrics.horizontalAdvance(pieces[i]);
    }
}

void PrintListingPages(TwipsPainter& out, const std::vector<ListingPageLines>& pages) {
    QPainter& painter = out.Painter();
    painter.setFont(TextFont("Arial", kListingFontTwips));
    painter.setPen(Qt::black);
    // The lines are spread over the paper's height, a little looser than the font asks for where the paper allows,
    // and never so loose that the longest page with its footer, and the gap above the footer, leaves the paper.
    std::size_t longest = 1;
    for (const ListingPageLines& page : pages) longest = std::max(longest, page.size() + kFooterGapLines);
    const double lineHeight =
        std::min(QFontMetricsF(painter.font()).lineSpacing() * kMostLineSpacing, out.PageSize().height() / longest);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (page > 0) out.NewPage();
        double top = 0;
        for (const ListingLine& line : pages[page]) {
            // The footer's rule, the only indented line, stands a line lower than the count gives, so that it never
            // reads as the underline of the page's last line.
            if (line.indented) top += kFooterGapLines * lineHeight;
            DrawTabbedText(painter, line.indented ? kFooterRuleIndent : 0, top, line.text);
            top += lineHeight;
        }
    }
}
