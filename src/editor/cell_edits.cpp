#include "editor/cell_edits.h"

#include "core/element_kinds.h"
#include "core/ladder_program.h"
#include "core/message_items.h"
#include "core/run_state.h"
#include "editor/editor_view.h"
#include "editor/undo_store.h"
#include "platform/user.h"
#include "shell/run_flags.h"
#include "shell/texts.h"

namespace {

// What a new program holds in the analog functions' reference and operands, and in the compare counters' flags.
constexpr Byte kFreshBlockByte = 128;

Cell& At(int index) {
    return gintLadderCells.at(static_cast<size_t>(index));
}

void AddWire(int index, Cell wire) {
    At(index) = static_cast<Cell>(At(index) | wire);
}

// A connection cell that joins the line above only gains its right wire; else it carries the current through.
bool FeedConnection(int index) {
    if (HasWire(At(index), Wire::Up)) {
        AddWire(index, Wire::Right);
        return false;
    }
    AddWire(index, Wire::Left | Wire::Right);
    return true;
}

bool IsEmptySlot(int element) {
    return At(element + 1) == kEmptyCell;
}

void MakeLink(int element) {
    At(element) = kJoiningLink;
    At(element + 1) = kJoiningLink;
}

// Wires a placed element back towards the first contact, through the empty contacts before it.
void WireToTheLeft(int connection) {
    while (FeedConnection(connection)) {
        const int contactBefore = connection - 2;
        if (contactBefore % kCellsPerLine == 0 || !IsEmptySlot(contactBefore)) return;
        MakeLink(contactBefore);
        connection = contactBefore - 1;
    }
}

bool IsCoilCategoryElement(Cell code) {
    const auto kind = KindOfCode(code);
    return kind && InfoOf(*kind).coil && code == OpenCode(*kind);
}

void ClearBlock(ElementKind kind, int n) {
    switch (kind) {
        case ElementKind::T: gbytTimerParams.at(n).fill(0); break;
        case ElementKind::C:
            gbytCounterParams.at(n).fill(0);
            gsngCounterValue.at(n) = 0;
            gsngCounterPreset.at(n) = 0;
            break;
        case ElementKind::A: {
            auto& row = gbytAnalogParams.at(n);
            std::fill(row.begin(), row.begin() + AnalogField::Spare, 0);
            row[AnalogField::ReferenceLow] = kFreshBlockByte;
            row[AnalogField::Operands] = kFreshBlockByte;
            break;
        }
        case ElementKind::TimeSwitch: gbytTimeSwitchParams.at(n).fill(0); break;
        case ElementKind::X:
            gbytSoftMessageText.at(n).fill(0);
            gbytSoftMessageUsed.at(n) = 0;
            break;
        case ElementKind::P:
            gbytCompareParams.at(n).fill(0);
            gbytCompareParams.at(n)[CompareField::Flags] = kFreshBlockByte;
            break;
        default: break;
    }
}

void BlankMessage(int operand) {
    const int n = OperandIndex(operand);
    if (n >= 0 && n < kMessageCount) gbytSoftMessageText[n].fill(kBlank);
}

}  // namespace

bool IsNormallyOpenCode(Cell code) {
    const auto kind = KindOfCode(code);
    return kind && code == OpenCode(*kind);
}

namespace {

int CountUses(Cell openCode, Cell closedCode, Cell operand) {
    int uses = 0;
    for (int line = 0; line < kLineCount; ++line) {
        for (const int column : {0, 3, 6, kCoilElementColumn}) {
            const Cell code = gintLadderCells[CellIndex(line, column)];
            if ((code == openCode || code == closedCode) && gintLadderCells[CellIndex(line, column + 1)] == operand) {
                ++uses;
            }
        }
    }
    return uses;
}

}  // namespace

bool IsOperandUsedElsewhere(Cell openCode, Cell closedCode, Cell operand) {
    return CountUses(openCode, closedCode, operand) > 1;
}

void ClearUnusedOperandData() {
    const int index = gintEditorCursor[0];
    if (index < 0 || index + 1 >= kCellCount) return;
    const Cell code = At(index);
    const auto kind = KindOfCode(code);
    if (!kind) return;
    const Cell operand = At(index + 1);
    if (IsOperandUsedElsewhere(OpenCode(*kind), ClosedCode(*kind), operand)) return;
    const auto n = OperandOf(operand, *kind);
    if (!n) return;
    ClearBlock(*kind, *n);
    CommentOf(*kind, *n).clear();
}

void PlaceChosenElement() {
    const Cell element = gintToolElement[0];
    const Cell operand = gintToolElement[1];
    const auto kind = KindOfCode(element);
    const int index = gintEditorCursor[0];
    if (gintSelTool != kNoTool && kind && index >= 0 && index + 1 < kCellCount) {
        const bool same = At(index) == element && At(index + 1) == operand;
        if (gintSelKind == CellKind::Contact && InfoOf(*kind).contact) {
            RecordUndo();
            if (!same) ClearUnusedOperandData();
            At(index) = element;
            At(index + 1) = operand;
            At(index + 2) = kEmptyCell + Wire::Left;
            if (index % kCellsPerLine != 0) WireToTheLeft(index - 1);
        } else if (gintSelKind == CellKind::Coil && IsCoilCategoryElement(element)) {
            RecordUndo();
            // A message that the program already shows keeps its text.
            const bool messageInUse = CountUses(element, ClosedCode(*kind), operand) > 0;
            if (!same) ClearUnusedOperandData();
            At(index) = element;
            At(index + 1) = operand;
            CoilFunction function = CoilFunction::Direct;
            if (*kind == ElementKind::C) function = CoilFunction::Count;
            if (*kind == ElementKind::T) function = CoilFunction::Trigger;
            At(index - 1) = Code(function);
            if (*kind == ElementKind::X && !messageInUse) BlankMessage(operand);
            const bool wired = FeedConnection(index - 2);
            if (wired) {
                if (IsEmptySlot(index - 4)) {
                    MakeLink(index - 4);
                    WireToTheLeft(index - 5);
                }
                if (gintSelSlot == kVisibleRows - 1 && gintTopLine < kLastTopLine) ScrollTo(gintTopLine + 1);
            }
        } else {
            RecordUndo();
        }
    } else if (gintSelTool != kNoTool) {
        RecordUndo();
    }
    gintSelTool = kNoTool;
    RefreshLadderView(Check::Yes);
}

void SetNormallyClosed() {
    Cell& code = At(gintEditorCursor[0]);
    if (IsNormallyOpenCode(code)) code = ClosedCode(*KindOfCode(code));
    RefreshLadderView(Check::No);
}

void SetNormallyOpen() {
    Cell& code = At(gintEditorCursor[0]);
    if (IsClosedCode(code)) code = OpenCode(*KindOfCode(code));
    RefreshLadderView(Check::No);
}

void SetJoiningLink() {
    if (gintSelKind != CellKind::Contact) return;
    MakeLink(gintEditorCursor[0]);
    RefreshLadderView(Check::Yes);
}

void DeleteSelectedElement() {
    if (gblnSimRunning || (gintSelKind != CellKind::Contact && gintSelKind != CellKind::Coil)) return;
    RecordUndo();
    ClearUnusedOperandData();
    const int index = gintEditorCursor[0];
    if (gintSelKind == CellKind::Coil) {
        const Cell message = OpenCode(ElementKind::X);
        if (At(index) == message && !IsOperandUsedElsewhere(message, message, At(index + 1))) {
            BlankMessage(At(index + 1));
        }
        At(index - 1) = kEmptyCell;
    }
    At(index) = kEmptyCell;
    At(index + 1) = kEmptyCell;
    RefreshLadderView(Check::Yes);
}

void RemoveLineAtCursor() {
    const int line = gintEditorCursor[1] / kCellsPerLine;
    if (line < 0 || line >= kLineCount) return;
    const auto cursor = gintEditorCursor;
    for (const int column : {0, 3, 6, kCoilElementColumn}) {
        gintEditorCursor[0] = CellIndex(line, column);
        ClearUnusedOperandData();
    }
    gintEditorCursor = cursor;
    const auto first = gintLadderCells.begin() + CellIndex(line, 0);
    std::copy(first + kCellsPerLine, gintLadderCells.end(), first);
    std::fill(gintLadderCells.end() - kCellsPerLine, gintLadderCells.end(), kEmptyCell);
    std::copy(gstrLineComments.begin() + line + 1, gstrLineComments.end(), gstrLineComments.begin() + line);
    gstrLineComments.back().clear();
    // The first line has no line above it to join.
    for (const int column : kConnectionColumns) gintLadderCells[column] &= static_cast<Cell>(~Wire::Up);
}

void InsertLineAtCursor() {
    const int line = gintEditorCursor[1] / kCellsPerLine;
    if (line < 0 || line >= kLineCount) return;
    const auto first = gintLadderCells.begin() + CellIndex(line, 0);
    std::copy_backward(first, gintLadderCells.end() - kCellsPerLine, gintLadderCells.end());
    std::fill(first, first + kCellsPerLine, kEmptyCell);
    std::copy_backward(gstrLineComments.begin() + line, gstrLineComments.end() - 1, gstrLineComments.end());
    gstrLineComments[line].clear();
}

void DeleteLadderLine() {
    if (gblnSimRunning) return;
    RecordUndo();
    RemoveLineAtCursor();
    RefreshLadderView(Check::Yes);
}

void InsertLadderLine() {
    if (gblnSimRunning) return;
    if (!IsLineEmpty(kLineCount - 1) && !AskYesNo(GetText(Text::AskRemoveLastLine))) return;
    RecordUndo();
    InsertLineAtCursor();
    RefreshLadderView(Check::Yes);
}

bool ToggleJoiningLink(int contactSlot) {
    if (gblnSimRunning || contactSlot < 0 || contactSlot >= kContactSlots || contactSlot % 3 == 0) return false;
    const int index = CellOfSlot({CellKind::Contact, contactSlot});
    if (At(index) == kJoiningLink) {
        RecordUndo();
        At(index) = kEmptyCell;
        At(index + 1) = kEmptyCell;
    } else if (At(index) == kEmptyCell) {
        RecordUndo();
        MakeLink(index);
        AddWire(index - 1, Wire::Right);
        AddWire(index + 2, Wire::Left);
    } else {
        return false;
    }
    RefreshLadderView(Check::Yes);
    return true;
}

ConnectionZone ZoneOfConnection(double x, double y) {
    const bool middleColumn = x > 0.4 && x < 0.6;
    if (middleColumn) return y < 0.5 ? ConnectionZone::Up : ConnectionZone::Down;
    if (y > 0.4 && y < 0.6) return x < 0.5 ? ConnectionZone::Left : ConnectionZone::Right;
    return ConnectionZone::None;
}

bool ToggleConnection(ConnectionZone zone) {
    const int index = gintEditorCursor[0];
    if (gblnSimRunning || index < 0 || index >= kCellCount || !IsConnectionColumn(index % kCellsPerLine)) return false;
    const auto toggle = [](int cell, Cell wire) { At(cell) = static_cast<Cell>(At(cell) ^ wire); };
    switch (zone) {
        case ConnectionZone::Up:
            if (index < kCellsPerLine) return false;
            RecordUndo();
            toggle(index, Wire::Up);
            if (HasWire(At(index), Wire::Up) != HasWire(At(index - kCellsPerLine), Wire::Down)) {
                toggle(index - kCellsPerLine, Wire::Down);
            }
            break;
        case ConnectionZone::Down:
            if (index + kCellsPerLine >= kCellCount) return false;
            RecordUndo();
            toggle(index, Wire::Down);
            if (HasWire(At(index), Wire::Down) != HasWire(At(index + kCellsPerLine), Wire::Up)) {
                toggle(index + kCellsPerLine, Wire::Up);
            }
            break;
        case ConnectionZone::Left:
            RecordUndo();
            toggle(index, Wire::Left);
            break;
        case ConnectionZone::Right:
            RecordUndo();
            toggle(index, Wire::Right);
            break;
        case ConnectionZone::None: return false;
    }
    RefreshLadderView(Check::Yes);
    return true;
}

void ClearConnection() {
    if (gblnSimRunning || gintSelKind != CellKind::Connection) return;
    RecordUndo();
    At(gintEditorCursor[0]) = kEmptyCell;
    RefreshLadderView(Check::Yes);
}

void SetCoilFunction(CoilFunction function) {
    if (gintSelKind != CellKind::Coil || At(gintEditorCursor[0]) == kEmptyCell) return;
    RecordUndo();
    At(gintEditorCursor[0] - 1) = Code(function);
    RefreshLadderView(Check::Yes);
}

void ShowBlockProperties() {
    const int index = gintEditorCursor[0];
    if (index >= 0 && index + 1 < kCellCount) {
        const Cell code = At(index);
        const auto kind = KindOfCode(code);
        const bool hasDialog =
            kind && (*kind == ElementKind::A || *kind == ElementKind::C || *kind == ElementKind::P ||
                     *kind == ElementKind::T || *kind == ElementKind::X || *kind == ElementKind::TimeSwitch);
        if (hasDialog) {
            if (const auto block = OperandOf(At(index + 1), *kind)) {
                emit TheEditorEvents().BlockPropertiesRequested(code, *block);
            }
        }
    }
    RefreshLadderView(Check::Yes);
}
