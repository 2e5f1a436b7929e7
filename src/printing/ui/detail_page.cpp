/*
 * Paints one page in fixed pixel coordinates: white ground, header text, line numbers with
 * comments, then the ladder grid and the footer boxes. Which lines appear depends on the global
 * gintTopLine, so the caller scrolls the editor to the page before painting. The caller also
 * scales the painter beforehand, which is why fonts here are sized in pixels and not in points.
 * The page text is passed in, while the other footer values are read from the global footer.
 */
#include "printing/ui/detail_page.h"

#include "core/ladder_program.h"
#include "editor/editor_view.h"
#include "editor/toolbox_model.h"
#include "editor/ui/ladder_grid.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/user.h"
#include "printing/ui/printer_session.h"
#include "shell/texts.h"

namespace {

// The editor's layout, as the ladder area places its parts.
constexpr int kLineBarWidth = 28;
constexpr int kLadderTop = 36;
constexpr int kHeaderHeight = 19;
// One less than the header height, so the first row overlaps the bottom edge of the column headers
// and leaves no gap.
constexpr int kFirstRowTop = 18;
// Seven grid columns come before the comments, which matches index 7 of the header texts.
constexpr int kCommentLeft = 7 * kGridWidth;
constexpr int kCommentWidth = 201;
constexpr int kGridAreaHeight = kFirstRowTop + kVisibleRows * kGridHeight + 1;
constexpr int kFooterTop = kLadderTop + kGridAreaHeight + 12;
constexpr int kFooterRowHeight = 24;

// The order is the column order on the page. PaintLineHeaders gives index 7 the comment width, so
// the comments must stay eighth.
constexpr std::array kHeaderTexts{Text::Contact1, Text::Connection1, Text::Contact2, Text::Connection2,
                                  Text::Contact3, Text::Connection3, Text::Coil,     Text::Comments};

// Point sizes of the screen, as pixels at 96 dots per inch, so that the printer's scale does not apply twice.
QFont PixelFont(const QFont& screen) {
    QFont font = screen;
    // 9 points become 12 pixels. A font already sized in pixels reports a negative point size and
    // is left as it is.
    if (screen.pointSizeF() > 0) font.setPixelSize(qRound(screen.pointSizeF() * 96 / 72));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Writes in the painter's current font, so callers set it first. A white brush and a black pen
// remain set afterwards.
void Box(QPainter& painter, const QRect& box, const QString& text, int flags) {
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    painter.setPen(Qt::black);
    painter.drawText(box.adjusted(3, 1, -3, -1), flags, text);
}

void PaintLineHeaders(QPainter& painter) {
    painter.setFont(TextFont("Arial", 11));
    for (int i = 0; i < std::ssize(kHeaderTexts); ++i) {
        const int width = i == 7 ? kCommentWidth : kCellWidth;
        Box(painter, {kLineBarWidth + i * kGridWidth, kLadderTop, width, kHeaderHeight},
            WithoutAccessKey(GetText(kHeaderTexts[i])), Qt::AlignCenter);
    }
    for (int row = 0; row < kVisibleRows; ++row) {
        const int top = kLadderTop + kFirstRowTop + row * kGridHeight;
        // With gintTopLine at 20 the first row reads 21. Numbers are padded to two digits, so 7
        // becomes 07 while 100 keeps its three.
        Box(painter, {0, top, kLineBarWidth - 2, kCellHeight - 1},
            QString("%1").arg(gintTopLine + row + 1, 2, 10, QChar(u'0')), Qt::AlignCenter);
        // The index reaches gintTopLine + kVisibleRows - 1, so the top line must leave a whole
        // page of entries after it.
        QString comment = FromCodePage(gstrLineComments[gintTopLine + row]);
        comment.replace("\r\n", "\n");
        Box(painter, {kLineBarWidth + kCommentLeft, top, kCommentWidth, kCellHeight}, comment,
            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    }
}

void PaintFooter(QPainter& painter, const QString& pageText) {
    struct Field {
        Text caption;
        QString value;
        int row;
        int column;
    };
    // The two numbers are the footer row and column, the latter an index into the three arrays
    // below.
    const std::array fields{
        Field{Text::Project, FromCodePage(gstrFooter[FooterField::Project]), 0, 0},
        Field{Text::Author, FromCodePage(gstrFooter[FooterField::Author]), 1, 0},
        Field{Text::Version, FromCodePage(gstrFooter[FooterField::Version]), 0, 1},
        Field{Text::ApprovedBy, FromCodePage(gstrFooter[FooterField::ApprovedBy]), 1, 1},
        Field{Text::Date, FromCodePage(gstrFooter[FooterField::Date]), 0, 2},
        Field{Text::PageNo, pageText, 1, 2},
    };
    constexpr std::array kLabelLeft{8, 320, 560};
    constexpr std::array kBoxLeft{58, 408, 640};
    constexpr std::array kBoxWidth{243, 140, 140};
    const QFont bold = TextFont("Arial", 11, true);
    const QFont plain = TextFont("Arial", 11);
    for (const Field& field : fields) {
        const int top = kFooterTop + field.row * kFooterRowHeight;
        painter.setFont(bold);
        painter.setPen(Qt::black);
        // The caption may use the space up to its box: 50 pixels in the first column, 88 in the
        // second, 80 in the third.
        painter.drawText(QRect(kLabelLeft[field.column], top, kBoxLeft[field.column] - kLabelLeft[field.column], 21),
                         Qt::AlignLeft | Qt::AlignVCenter, GetText(field.caption));
        painter.setFont(plain);
        Box(painter, {kBoxLeft[field.column], top, kBoxWidth[field.column], 21}, field.value,
            Qt::AlignLeft | Qt::AlignVCenter);
    }
    painter.setFont(plain);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, kFooterTop + 2 * kFooterRowHeight + 4, kDetailPageSize.width(), 18),
                     Qt::AlignRight | Qt::AlignVCenter, kApplicationName + "  -  " + gstrProgramPath);
}

}  // namespace

QString DetailHeaderText() {
    const LocalTime now = CurrentLocalTime();
    return "Model: " + ModelInfoText() + "          Date: " + now.Date().toString("MM-dd-yyyy") + "    ";
}

QString DetailPageText(int page, int pageCount) {
    return QString("%1 of %2").arg(page + 1).arg(pageCount);
}

int DetailPageCount() {
    // Rounds up: with ten lines a page, 40 used lines give 4 pages and 41 give 5. No used line
    // gives 0.
    return (GetUsedLineCount() + kVisibleRows - 1) / kVisibleRows;
}

void PaintDetailPage(QPainter& painter, const LadderGrid& grid, SymbolStyle symbols, const QString& pageText) {
    painter.save();
    painter.fillRect(QRect(QPoint(0, 0), kDetailPageSize), Qt::white);
    painter.setFont(TextFont("Arial", 13, true));
    painter.setPen(Qt::black);
    painter.drawText(QRect(kLineBarWidth, 4, kDetailPageSize.width() - kLineBarWidth, 24),
                     Qt::AlignLeft | Qt::AlignVCenter, DetailHeaderText());
    PaintLineHeaders(painter);

    CellStyle style = DefaultCellStyle(symbols);
    // Only this copy of the style gets the print colour and pixel fonts; the connection colour
    // goes to PaintLines separately.
    style.element = FromColorRef(kPrintElementColor);
    style.labelFont = PixelFont(style.labelFont);
    style.commentFont = PixelFont(style.commentFont);
    painter.translate(kLineBarWidth, kLadderTop);
    grid.PaintLines(painter, style, FromColorRef(kPrintConnectColor));
    // The footer's coordinates count from the page corner, so the grid's shift has to be undone
    // first.
    painter.translate(-kLineBarWidth, -kLadderTop);
    PaintFooter(painter, pageText);
    painter.restore();
}
