/*
 * Paints the visible ladder lines below their column headers and turns mouse positions into cells.
 * Screen row r stands for line gintTopLine + r, both for the cells in gintLadderCells and for the
 * comments in gstrLineComments. Painting and HitAt take a cell's place from CellRect, so a click
 * meets what was drawn there. Clicks and keys leave as signals and change no cell here, while
 * typing in a comment box goes straight into the program. After gintTopLine changes,
 * FillLineComments must run before the next typing, or the text would be stored under another
 * line.
 */
#include "editor/ui/ladder_grid.h"

#include <QCursor>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>

#include <map>

#include "core/element_kinds.h"
#include "core/ladder_program.h"
#include "editor/cell_edits.h"
#include "editor/comment_labels.h"
#include "editor/ui/cell_pointers.h"
#include "editor/ui/line_comment_box.h"
#include "platform/code_page.h"
#include "shell/run_flags.h"
#include "shell/ui/artwork.h"
#include "shell/ui/controls.h"

namespace {

constexpr int kFirstRowTop = 18;  // the rows overlap the headers by a pixel
// Columns 0 to 5 alternate between contact and connection, column 6 is the coil, and the comments
// begin where column 7 would.
constexpr int kCoilLeft = 6 * kGridWidth;
constexpr int kCommentLeft = 7 * kGridWidth;
constexpr int kCommentWidth = 201;
constexpr int kGridAreaWidth = kCommentLeft + kCommentWidth;
constexpr int kGridAreaHeight = kFirstRowTop + kVisibleRows * kGridHeight + 1;

// Header i stands at i * kGridWidth, so the order here is the order of the columns, one text for
// each entry of headers_.
constexpr std::array kHeaderTexts{Text::Contact1, Text::Connection1, Text::Contact2, Text::Connection2,
                                  Text::Contact3, Text::Connection3, Text::Coil,     Text::Comments};

}  // namespace

LadderGrid::LadderGrid(QWidget* parent) : QWidget(parent), style_(DefaultCellStyle(SymbolStyle::Letters)) {
    setObjectName("picHScroll");
    setFixedSize(kGridAreaWidth, kGridAreaHeight);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));

    for (int i = 0; i < std::ssize(headers_); ++i) {
        auto* header = Captioned<QLabel>(kHeaderTexts[i], Indexed("Command3", i));
        header->setParent(this);
        header->setAlignment(Qt::AlignCenter);
        header->setFrameShape(QFrame::Box);
        header->setAutoFillBackground(true);
        header->setPalette(QPalette(FromColorRef(kScreenConnectColor)));
        const int width = i == 7 ? kCommentWidth : kCellWidth;
        header->setGeometry(i * kGridWidth, 0, width, kHeaderHeight);
        headers_[i] = header;
    }
    for (int row = 0; row < kVisibleRows; ++row) {
        auto* box = new LineCommentBox(this);
        box->setObjectName(Indexed("Text1", row));
        box->setGeometry(kCommentLeft, kFirstRowTop + row * kGridHeight, kCommentWidth, kCellHeight);
        // Grey like the connection cells, in a thin grey box. Set by palette rather than a style sheet, which
        // would give each of the ten boxes a style of its own.
        QPalette colours(FromColorRef(kScreenConnectColor));
        colours.setColor(QPalette::Base, FromColorRef(kScreenConnectColor));
        colours.setColor(QPalette::Text, Qt::black);
        // A plain frame is drawn in the WindowText colour, so this colours the outline; the typed
        // text takes QPalette::Text.
        colours.setColor(QPalette::WindowText, QColor(0xA0, 0xA0, 0xA0));
        box->setPalette(colours);
        box->setBackgroundVisible(false);
        box->setFrameStyle(QFrame::Box | QFrame::Plain);
        box->setLineWidth(1);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        box->setContextMenuPolicy(Qt::NoContextMenu);
        // A line comment takes no tab character: Tab and Shift+Tab go on to the next control and back.
        box->setTabChangesFocus(true);
        connect(box, &QPlainTextEdit::textChanged, this, [this, row] { StoreLineComment(row); });
        comments_[row] = box;
    }
}

// HitAt measures the label areas with the same style_, so the clickable labels change together
// with the drawn ones.
void LadderGrid::SetSymbolStyle(SymbolStyle style) {
    style_.symbols = style;
    update();
}

// An empty function ends the live view. The function is asked anew at each painting, so when only
// the states behind it change, the widget still needs an update() to show them.
void LadderGrid::SetLiveColours(std::function<std::optional<QColor>(VisibleCell)> colourOf) {
    liveColour_ = std::move(colourOf);
    update();
}

// Contacts and connections count three slots to a row, coils one. Connection slot 7 lies in row 7
// / 3 = 2 as number 7 % 3 = 1, so its left edge is kGridWidth + 2 * kGridWidth, which is column 3.
// CellKind::None gives an empty rectangle.
QRect LadderGrid::CellRect(VisibleCell cell) const {
    const int row = cell.kind == CellKind::Coil ? cell.slot : cell.slot / 3;
    const int top = kFirstRowTop + row * kGridHeight;
    switch (cell.kind) {
        case CellKind::Contact: return {2 * kGridWidth * (cell.slot % 3), top, kCellWidth, kCellHeight};
        case CellKind::Connection: return {kGridWidth + 2 * kGridWidth * (cell.slot % 3), top, kCellWidth, kCellHeight};
        case CellKind::Coil: return {kCoilLeft, top, kCellWidth, kCellHeight};
        case CellKind::None: break;
    }
    return {};
}

// The inverse of CellRect: column 3 in row 2 is odd, hence a connection, with slot 3 * 2 + 3 / 2 =
// 7. Points on the headers, the comment boxes or below the last row give nothing.
std::optional<CellHit> LadderGrid::HitAt(QPoint point) const {
    if (point.x() < 0 || point.x() >= kCommentLeft || point.y() < kFirstRowTop) return std::nullopt;
    const int row = (point.y() - kFirstRowTop) / kGridHeight;
    if (row >= kVisibleRows) return std::nullopt;
    const int column = point.x() / kGridWidth;
    CellHit hit;
    if (column == 6) {
        hit.cell = {CellKind::Coil, row};
    } else {
        hit.cell = {column % 2 == 0 ? CellKind::Contact : CellKind::Connection, 3 * row + column / 2};
    }
    const QRect rect = CellRect(hit.cell);
    hit.x = (point.x() - rect.left()) / double(rect.width());
    hit.y = (point.y() - rect.top()) / double(rect.height());
    // A connection has neither label nor comment strip, so its zone stays Body.
    if (hit.cell.kind == CellKind::Connection) return hit;
    const int index = CellOfSlot(hit.cell);
    const Cell element = gintLadderCells[index];
    const Cell operand = gintLadderCells[index + 1];
    const bool hasElement = element != kEmptyCell && element != kJoiningLink;
    // The strip is tested before the element, so an empty contact or coil has a Comment zone too.
    if (point.y() > rect.bottom() - kCommentStripHeight) {
        hit.zone = CellZone::Comment;
    } else if (hasElement && hit.cell.kind == CellKind::Contact) {
        if (ContactLabelArea(rect, element, operand, style_).contains(point)) hit.zone = CellZone::Label;
    } else if (hasElement && gintLadderCells[index - 1] != kEmptyCell) {
        // A coil without its function is drawn empty, without a label.
        if (CoilLabelArea(rect, element, operand, style_).contains(point)) hit.zone = CellZone::Label;
    }
    return hit;
}

// The live colour goes before the selection, and the selection before the cell's own colour.
// Connections are never offered to liveColour_.
QColor LadderGrid::BackOf(VisibleCell cell) const {
    if (liveColour_ && cell.kind != CellKind::Connection) {
        if (const auto colour = liveColour_(cell)) return *colour;
    }
    if (IsHighlighted(cell)) return FromColorRef(kSelectionBack);
    switch (cell.kind) {
        case CellKind::Contact: return FromColorRef(kContactBack);
        case CellKind::Coil: return FromColorRef(kCoilBack);
        default:
            return style_.element == FromColorRef(kPrintElementColor) ? FromColorRef(kPrintConnectColor)
                                                                      : FromColorRef(kScreenConnectColor);
    }
}

// The colours of contacts and coils come from BackOf even when a page is painted, so a highlight
// or a live colour appears there as well. Only the connections take their normal colour from the
// caller.
void LadderGrid::PaintLines(QPainter& painter, const CellStyle& style, const QColor& connectBack) const {
    for (int row = 0; row < kVisibleRows; ++row) {
        const int line = CellIndex(gintTopLine + row, 0);
        for (int c = 0; c < 3; ++c) {
            const VisibleCell contact{CellKind::Contact, 3 * row + c};
            const VisibleCell connection{CellKind::Connection, 3 * row + c};
            const int at = line + kContactColumns[c];
            PaintContactCell(painter, CellRect(contact), gintLadderCells[at], gintLadderCells[at + 1], BackOf(contact),
                             style);
            const QColor back = IsHighlighted(connection) ? FromColorRef(kSelectionBack) : connectBack;
            PaintConnectionCell(painter, CellRect(connection), gintLadderCells[at + 2], back, style);
        }
        const VisibleCell coil{CellKind::Coil, row};
        PaintCoilCell(painter, CellRect(coil), gintLadderCells[line + kCoilFunctionColumn],
                      gintLadderCells[line + kCoilElementColumn], gintLadderCells[line + kCoilOperandColumn],
                      BackOf(coil), style);
    }
    // The labels are kept by visible slot, not by program line, so they must already belong to the
    // present gintTopLine.
    for (int slot = 0; slot < kContactSlots; ++slot) {
        PaintCommentStrip(painter, CellRect({CellKind::Contact, slot}),
                          FromCodePage(gLadderCommentLabels.contacts[slot]), style);
    }
    for (int row = 0; row < kVisibleRows; ++row) {
        PaintCommentStrip(painter, CellRect({CellKind::Coil, row}), FromCodePage(gLadderCommentLabels.coils[row]),
                          style);
    }
}

void LadderGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintLines(painter, style_, FromColorRef(kScreenConnectColor));
}

// setPlainText raises textChanged, which would send the loaded text back through StoreLineComment;
// filling_ holds that off.
void LadderGrid::FillLineComments() {
    filling_ = true;
    for (int row = 0; row < kVisibleRows; ++row) {
        QString text = FromCodePage(gstrLineComments[gintTopLine + row]);
        text.replace("\r\n", "\n");
        // Setting an equal text again would throw the cursor back to the start and clear the undo
        // history.
        if (comments_[row]->toPlainText() != text) comments_[row]->setPlainText(text);
    }
    filling_ = false;
}

void LadderGrid::StoreLineComment(int row) {
    if (filling_) return;
    QString text = comments_[row]->toPlainText();
    std::string stored = ToCodePage(text.replace("\n", "\r\n"));
    std::string& comment = gstrLineComments[gintTopLine + row];
    // textChanged can also come without a new text, as after a change of format; such a signal
    // must not mark the program as modified.
    if (comment == stored) return;
    comment = std::move(stored);
    gblnProgramModified = true;
}

// A press takes the focus even where it meets no cell, so the keys go to the grid afterwards.
void LadderGrid::mousePressEvent(QMouseEvent* event) {
    setFocus();
    if (const auto hit = HitAt(event->position().toPoint())) emit CellPressed(*hit, event->button());
}

// The cell is the one under the pointer on release, which after a drag may differ from the pressed
// one. Released outside the cells, the button sends no signal.
void LadderGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (const auto hit = HitAt(event->position().toPoint())) emit CellReleased(*hit, event->button());
}

// Qt sends a double click in place of the second press, so CellPressed comes once, but
// CellReleased comes again after this signal.
void LadderGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (const auto hit = HitAt(event->position().toPoint())) emit CellDoubleClicked(*hit);
}

// Mouse tracking, set in the constructor, brings these moves without a pressed button. Off the
// cells PointerFor gets an empty hit.
void LadderGrid::mouseMoveEvent(QMouseEvent* event) {
    setCursor(PointerFor(HitAt(event->position().toPoint())));
}

// The event lives only during this call, so a receiver must handle it directly and not through a
// queued connection.
void LadderGrid::keyPressEvent(QKeyEvent* event) {
    emit KeyPressed(event);
}
