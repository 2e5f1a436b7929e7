/*
 * Takes a printout from the printer choice to a painter that works in twips. The printer must be
 * fully set up first, because constructing TwipsPainter starts the document and fixes the scale
 * from the current resolution. After that the caller draws, calls NewPage between pages and
 * finishes with EndDoc; each of these steps throws when the printer refuses.
 */
#include "printing/ui/printer_session.h"

#include "core/ladder_program.h"
#include "platform/failure.h"
#include "platform/user.h"
#include "shell/texts.h"

bool HasSomethingToPrint() {
    if (GetUsedLineCount() > 0) return true;
    ShowMessage(GetText(Text::NothingToPrint), Icon::Warning);
    return false;
}

bool SelectPrinter(QPrinter& printer, PrintoutKind kind, QPageLayout::Orientation orientation, double marginMm) {
    if (!TheUser().ChoosePrinter(printer, ProposedPrintoutFile(kind))) return false;
    // Applied after the choice, so these settings replace whatever orientation and margins the
    // printer came back with.
    printer.setPageOrientation(orientation);
    printer.setPageMargins(QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter);
    return true;
}

namespace {

[[noreturn]] void PrinterFailed(const QPrinter& printer) {
    const QString target = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    throw Failure(InLanguage("The printer could not print the page. Check that it is ready, or that the file can be "
                             "written:\n%1",
                             "A impressora não conseguiu imprimir a página. Verifique se está pronta, ou se o "
                             "arquivo pode ser gravado:\n%1",
                             "Drukarka nie mogła wydrukować strony. Sprawdź, czy jest gotowa albo czy można zapisać "
                             "plik:\n%1")
                      .arg(target));
}

}  // namespace

TwipsPainter::TwipsPainter(QPrinter& printer) : printer_(printer) {
    if (!painter_.begin(&printer)) PrinterFailed(printer);
    // At 600 dots per inch the scale is 600 / 1440, so 1440 twips cover 600 device pixels.
    const double scale = printer.resolution() / kTwipsPerInch;
    painter_.scale(scale, scale);
    painter_.setRenderHint(QPainter::Antialiasing);
}

TwipsPainter::~TwipsPainter() {
    // Reached with the document open when an exception skipped EndDoc. The result of end() is
    // ignored, as a destructor must not throw.
    if (!ended_ && painter_.isActive()) painter_.end();
}

QSizeF TwipsPainter::PageSize() const {
    return printer_.pageLayout().paintRect(QPageLayout::Inch).size() * kTwipsPerInch;
}

void TwipsPainter::NewPage() {
    if (!printer_.newPage()) PrinterFailed(printer_);
}

void TwipsPainter::EndDoc() {
    // Set before end(), so that the destructor does not end the document again if this throws.
    ended_ = true;
    if (!painter_.end()) PrinterFailed(printer_);
}

QFont TextFont(const QString& family, double size, bool bold) {
    QFont font(family);
    font.setPixelSize(qRound(size));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}
