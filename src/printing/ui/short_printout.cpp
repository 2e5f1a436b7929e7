// The program in short on paper: every glyph of the page dot by dot in the print font, then the footer as text.
#include <QFontMetricsF>
#include <QPrinter>

#include <exception>
#include <optional>

#include "platform/folders.h"
#include "platform/user.h"
#include "printing/print_font.h"
#include "printing/short_program.h"
#include "printing/ui/listing_printer.h"
#include "printing/ui/printouts.h"
#include "shell/failure_text.h"

namespace {

// A dot is 6 pixels of a 600 dots-per-inch printer wide, a little less than the dot pitch, so that neighbours touch
// without merging.
constexpr double kDotSize = 6 * kTwipsPerInch / 600;
// Small margins: the five blocks are 7.7 inches wide.
constexpr double kShortMargin = 6;

QPointF DotCentre(int column, int row, const Dot& dot) {
    return {kShortLeft + kDotPitch * (dot.column + kGlyphColumns * column) + kDotPitch / 2.0,
            kShortTop + kDotPitch * (dot.row + kGlyphRows * row) + kDotPitch / 2.0};
}

// Draws every glyph and gives the y of the last dot drawn, where the footer's first line begins. At the first glyph
// that has no dots in the font it reports the fault and stops, with no result.
std::optional<double> DrawGlyphs(QPainter& painter, const PrintFont& font) {
    double lastY = kShortTop;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const GlyphPlace& place : ShortProgramGlyphs()) {
        std::vector<Dot> dots;
        try {
            dots = GlyphDots(font, place.code);
        } catch (const std::exception& fault) {
            ShowFailure(fault);
            return std::nullopt;
        }
        for (const Dot& dot : dots) {
            const QPointF centre = DotCentre(place.column, place.row, dot);
            painter.drawRect(QRectF(centre.x() - kDotSize / 2, centre.y() - kDotSize / 2, kDotSize, kDotSize));
            lastY = centre.y() - kDotPitch / 2.0;
        }
    }
    return lastY;
}

}  // namespace

void PrintProgramShort() {
    QPrinter printer(QPrinter::HighResolution);
    if (!SelectPrinter(printer, PrintoutKind::Short, QPageLayout::Portrait, kShortMargin)) return;
    try {
        const PrintFont font = ReadPrintFont(InstalledFile(kPrintFontName));
        TwipsPainter out(printer);
        QPainter& painter = out.Painter();
        const QFont text = TextFont("Arial", kListingFontTwips);
        const double lineHeight = QFontMetricsF(text).lineSpacing();
        const QStringList footer = ShortProgramFooter(ProgramFooter());
        // The page is drawn to its fixed geometry and made smaller only where the paper is too small for it.
        // The last block's two empty columns need no paper.
        const QSizeF needed(kShortLeft + kDotPitch * kGlyphColumns * (kShortBlocks * kShortBlockColumns - 2),
                            kShortTop + kDotPitch * kGlyphRows * (kSeparatorRow + 1) + lineHeight * footer.size());
        const QSizeF page = out.PageSize();
        const double fit = std::min({1.0, page.width() / needed.width(), page.height() / needed.height()});
        painter.scale(fit, fit);
        if (const std::optional<double> footerTop = DrawGlyphs(painter, font)) {
            painter.setFont(text);
            painter.setPen(Qt::black);
            for (int i = 0; i < footer.size(); ++i) DrawTabbedText(painter, 0, *footerTop + i * lineHeight, footer[i]);
        }
        out.EndDoc();
    } catch (const std::exception& fault) {
        ShowFailure(fault);
    }
}
