#include "printing/ui/listing_printer.h"

#include <QFontMetricsF>

#include <cmath>

double NextTabStop(double x) {
    return (std::floor(x / kListingTabTwips) + 1) * kListingTabTwips;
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
    const double lineHeight = QFontMetricsF(painter.font()).lineSpacing();
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (page > 0) out.NewPage();
        double top = 0;
        for (const ListingLine& line : pages[page]) {
            DrawTabbedText(painter, line.indented ? kFooterRuleIndent : 0, top, line.text);
            top += lineHeight;
        }
    }
}
