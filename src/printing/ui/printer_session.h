// What every printout does with its printer: the nothing-to-print guard, the printer choice with the paper's
// orientation and margins, and a painter that draws in twips from the top-left corner of the printable area.
#pragma once

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include "printing/printout_file.h"

// False, after telling the user, when the program has no used line.
bool HasSomethingToPrint();

// Lets the user choose the printer, offering the printout's own file for a PDF, then sets the printout's orientation
// and its margin in millimetres on every side. False when the user cancelled.
bool SelectPrinter(QPrinter& printer, PrintoutKind kind, QPageLayout::Orientation orientation, double marginMm);

inline constexpr double kTwipsPerInch = 1440;

// A painter on the printer whose unit is the twip. Throws a Failure when the printer cannot start the document, for
// example a PDF file that cannot be written.
class TwipsPainter {
public:
    explicit TwipsPainter(QPrinter& printer);
    ~TwipsPainter();
    TwipsPainter(const TwipsPainter&) = delete;
    TwipsPainter& operator=(const TwipsPainter&) = delete;

    QPainter& Painter() { return painter_; }
    // The printable area in twips.
    QSizeF PageSize() const;
    void NewPage();
    // Ends the document; a Failure when the printer reports an error.
    void EndDoc();

private:
    QPrinter& printer_;
    QPainter painter_;
    bool ended_ = false;
};

// A font whose size is given in the painter's unit, so that it keeps its size however the painter is scaled.
QFont TextFont(const QString& family, double size, bool bold = false);
