/*
 * Turns cells into one line of text and back. Copying gathers the cell codes as numbers and
 * composes them behind a tag, a form name and a count; pasting parses the text, tests the codes
 * against the cells they are meant for, and only then writes. PerformCutCopy and PerformPaste wrap
 * this for the Edit menu: they refuse to act during simulation, move the cursor to the start of a
 * selected line, record undo before cells change and restore the selection afterwards.
 */
#include "editor/clipboard_text.h"

#include <QRegularExpression>

#include "core/element_kinds.h"
#include "core/ladder_program.h"
#include "editor/cell_edits.h"
#include "editor/editor_view.h"
#include "editor/line_edits.h"
#include "editor/undo_store.h"
#include "shell/run_flags.h"

namespace {

// The leading blank is part of what is written; ParseClipText trims the text before matching, so
// its pattern starts without it.
const QString kTag = QStringLiteral(" CorvoCutCopyPaste: ");
constexpr int kLineItems = kCellsPerLine;
constexpr int kElementItems = 8;
// The element item that holds the selected cell; the items before and after it are its neighbours.
constexpr int kElementItem = 4;

QString Compose(ClipForm form, const std::vector<int>& items) {
    QString text = kTag + (form == ClipForm::Line ? "Line: " : "Element: ");
    text += QString("Number of Elements: %1").arg(items.size());
    // A line reads "Line: Number of Elements: 12, c1+0: ..., c1+1: ..." and so on up to c1+11.
    // ParseClipText expects exactly this spacing and numbering.
    for (size_t k = 0; k < items.size(); ++k) text += QString(", c1+%1: %2").arg(k).arg(items[k]);
    return text;
}

int CellOrZero(int index) {
    // Neighbours beyond either end of the program are written as 0, which keeps the item count
    // fixed for elements near the ends.
    return index >= 0 && index < kCellCount ? gintLadderCells[index] : 0;
}

bool IsOperandOf(Cell element, int operand) {
    // Empty contacts and links carry their own code in the operand cell as well, so the pair must
    // match.
    if (element == kEmptyCell || element == kJoiningLink) return operand == element;
    const auto kind = KindOfCode(element);
    // Operands count from 1: a kind with 8 elements accepts kOperandBase + 1 to kOperandBase + 8,
    // and refuses kOperandBase itself and kOperandBase + 9.
    return kind && operand > kOperandBase && operand <= kOperandBase + InfoOf(*kind).count;
}

bool IsContactElement(int code) {
    // The cast loses nothing, because ParseClipText has already refused numbers that don't fit a
    // cell.
    const auto kind = KindOfCode(static_cast<Cell>(code));
    return code == kEmptyCell || code == kJoiningLink || (kind && InfoOf(*kind).contact);
}

bool IsCoilElement(int code) {
    return code == kEmptyCell || IsCoilCode(static_cast<Cell>(code));
}

bool IsCoilFunction(int code) {
    for (const CoilFunction function :
         {CoilFunction::None, CoilFunction::Direct, CoilFunction::Pulse, CoilFunction::Set, CoilFunction::Reset,
          CoilFunction::Trigger, CoilFunction::Count, CoilFunction::Direction}) {
        if (code == Code(function)) return true;
    }
    return false;
}

bool IsConnection(int code) {
    // A connection's code is the empty code plus its wire bits, so the valid codes form one run
    // from no wires to all of them.
    return code >= kEmptyCell && code <= kEmptyCell + Wire::All;
}

bool IsCoil(int function, int element, int operand) {
    // The three cells of a coil are empty together or filled together; a function without an
    // element is refused, and so is an element without a function.
    if (element == kEmptyCell) return function == kEmptyCell && operand == kEmptyCell;
    return IsCoilFunction(function) && function != kEmptyCell && IsCoilElement(element) &&
           IsOperandOf(static_cast<Cell>(element), operand);
}

bool IsContact(int element, int operand) {
    return IsContactElement(element) && IsOperandOf(static_cast<Cell>(element), operand);
}

bool IsValidLine(const std::vector<int>& cells) {
    // Expects all 12 cells, which ParseClipText ensures by its count. Each contact is tested with
    // its operand and the connection behind it, then the coil closes the line.
    for (int contact = 0; contact < 3; ++contact) {
        const int column = kContactColumns[contact];
        if (!IsContact(cells[column], cells[column + 1]) || !IsConnection(cells[column + 2])) return false;
    }
    return IsCoil(cells[kCoilFunctionColumn], cells[kCoilElementColumn], cells[kCoilOperandColumn]);
}

bool IsValidElement(const std::vector<int>& items) {
    // Only the cells that PasteFromText writes are tested: the element and its operand, and for a
    // coil the function cell before them. The other neighbours are carried along in the text
    // without being used.
    if (items[0] == static_cast<int>(CellKind::Contact)) return IsContact(items[kElementItem], items[kElementItem + 1]);
    if (items[0] == static_cast<int>(CellKind::Coil)) {
        return IsCoil(items[kElementItem - 1], items[kElementItem], items[kElementItem + 1]);
    }
    return false;
}

}  // namespace

QString CopyLineToText(bool cut) {
    // The cursor must stand on the first cell of the line; PerformCutCopy puts it there.
    const int first = gintEditorCursor[0];
    std::vector<int> items;
    items.reserve(kLineItems);
    for (int k = 0; k < kLineItems; ++k) items.push_back(CellOrZero(first + k));
    if (cut && first >= 0 && first + kLineItems <= kCellCount) {
        std::fill_n(gintLadderCells.begin() + first, kLineItems, kEmptyCell);
    }
    return Compose(ClipForm::Line, items);
}

QString CopyElementToText(bool cut) {
    const int index = gintEditorCursor[0];
    std::vector<int> items{static_cast<int>(gintSelKind)};
    for (int offset = -3; offset <= 3; ++offset) items.push_back(CellOrZero(index + offset));
    if (cut && index >= 1 && index + 1 < kCellCount) {
        // For a coil the cell before the element is its function. For a contact it is the
        // connection of the previous contact, which must keep its wires.
        if (gintSelKind == CellKind::Coil) gintLadderCells[index - 1] = kEmptyCell;
        gintLadderCells[index] = kEmptyCell;
        gintLadderCells[index + 1] = kEmptyCell;
        RefreshLadderView(Check::Yes);
    }
    return Compose(ClipForm::Element, items);
}

std::optional<std::vector<int>> ParseClipText(const QString& text, ClipForm form) {
    static const QRegularExpression head(R"(^CorvoCutCopyPaste: (Line|Element): Number of Elements: (\d{1,2}))");
    // \G ties each match to the offset it is given, so text between two items can't be skipped.
    static const QRegularExpression item(R"(\G, c1\+(\d{1,2}): (-?\d{1,6}))");
    const QString body = text.trimmed();
    const auto start = head.match(body);
    if (!start.hasMatch() || (start.captured(1) == "Line") != (form == ClipForm::Line)) return std::nullopt;
    // The pattern admits one or two digits here and at most six per value, so these conversions to
    // int can't overflow.
    const int count = start.captured(2).toInt();
    if (count != (form == ClipForm::Line ? kLineItems : kElementItems)) return std::nullopt;

    std::vector<int> items;
    qsizetype at = start.capturedEnd();
    for (auto match = item.match(body, at); match.hasMatch(); match = item.match(body, at)) {
        // Each item must carry the number of items collected so far, which refuses gaps, repeats
        // and a changed order.
        if (match.captured(1).toInt() != std::ssize(items)) return std::nullopt;
        // A number that no cell can hold would be pasted as another code.
        const int value = match.captured(2).toInt();
        if (value != static_cast<Cell>(value)) return std::nullopt;
        items.push_back(value);
        at = match.capturedEnd();
    }
    // The loop ends at the first text that isn't an item; unless that is the end of the body,
    // something foreign follows and the whole text is refused.
    if (at != body.size() || std::ssize(items) != count) return std::nullopt;
    if (form == ClipForm::Line ? !IsValidLine(items) : !IsValidElement(items)) return std::nullopt;
    return items;
}

bool PasteFromText(const QString& text, ClipForm form) {
    const auto items = ParseClipText(text, form);
    const int index = gintEditorCursor[0];
    if (!items) return false;
    if (form == ClipForm::Line) {
        // A line goes only onto a line start with 12 cells left, and it overwrites the cells there
        // rather than moving lines down.
        if (index < 0 || index % kCellsPerLine != 0 || index + kLineItems > kCellCount) return false;
        std::copy(items->begin(), items->end(), gintLadderCells.begin() + index);
    } else {
        // A contact goes only onto a contact, a coil only onto a coil.
        if ((*items)[0] != static_cast<int>(gintSelKind) || index < 1 || index + 1 >= kCellCount) return false;
        if (gintSelKind == CellKind::Coil) gintLadderCells[index - 1] = static_cast<Cell>((*items)[kElementItem - 1]);
        gintLadderCells[index] = static_cast<Cell>((*items)[kElementItem]);
        gintLadderCells[index + 1] = static_cast<Cell>((*items)[kElementItem + 1]);
    }
    RefreshLadderView(Check::Yes);
    return true;
}

std::optional<QString> PerformCutCopy(bool cut, ClipForm form) {
    if (gblnSimRunning) return std::nullopt;
    // Saved before the cursor moves to the line start. With a whole line highlighted, the saved
    // cell is the first contact of that row.
    SaveCellSelection();
    QString text;
    if (form == ClipForm::Line) {
        if (gintSelectedLine < 0) return std::nullopt;
        gintEditorCursor[1] = CellIndex(gintTopLine + gintSelectedLine, 0);
        gintEditorCursor[0] = gintEditorCursor[1];
        // Must precede the copy, because a cut empties the cells while composing the text.
        if (cut) RecordUndo();
        text = CopyLineToText(cut);
    } else {
        if (gintSelKind != CellKind::Contact && gintSelKind != CellKind::Coil) return std::nullopt;
        if (cut) RecordUndo();
        text = CopyElementToText(cut);
    }
    if (cut && form == ClipForm::Line) {
        // Works at the cursor, so it has to run before RestoreCellSelection moves the cursor back.
        RemoveLineAtCursor();
        RefreshLadderView(Check::Yes);
    }
    RestoreCellSelection();
    return text;
}

void PerformPaste(const QString& text, ClipForm form) {
    if (gblnSimRunning) return;
    if (form == ClipForm::Line && gintSelectedLine < 0) return;
    if (form == ClipForm::Element && gintSelKind != CellKind::Contact && gintSelKind != CellKind::Coil) return;
    SaveCellSelection();
    if (form == ClipForm::Line) {
        gintEditorCursor[1] = CellIndex(gintTopLine + gintSelectedLine, 0);
        gintEditorCursor[0] = gintEditorCursor[1];
    }
    // Refused text is no step.
    if (!ParseClipText(text, form)) return;
    // Recorded once the text is known to be well formed and before PasteFromText writes the first
    // cell.
    RecordUndo();
    PasteFromText(text, form);
    RestoreCellSelection();
}
