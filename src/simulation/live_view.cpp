#include "simulation/live_view.h"

#include "core/compiled_network.h"
#include "core/run_state.h"
#include "simulation/scan_state.h"

namespace {

constexpr int kLastCursorCell = kCellCount - 2;

std::uint32_t ColourOf(bool on, bool cursor, CellKind kind) {
    if (cursor) return on ? LiveColour::CursorOn : LiveColour::CursorOff;
    if (on) return LiveColour::On;
    return kind == CellKind::Coil ? LiveColour::CoilOff : LiveColour::ContactOff;
}

}  // namespace

int GetElementState(Cell code, int n) {
    const auto kind = KindOfCode(code);
    if (!kind || n < 0 || n >= InfoOf(*kind).count) return 0;
    const ElementKindInfo& info = InfoOf(*kind);
    return gintElementState[(IsClosedCode(code) ? info.closedStateBase : info.stateBase) + n] == 1 ? 1 : 0;
}

bool IsCoilLit(int line) {
    if (line < 0 || line >= kLineCount) return false;
    const Cell element = gintLadderCells[CellIndex(line, kCoilElementColumn)];
    const auto kind = KindOfCode(element);
    if (!kind || element != OpenCode(*kind)) return false;
    const auto function = static_cast<CoilFunction>(gintLadderCells[CellIndex(line, kCoilFunctionColumn)]);
    const auto map = CoilMapOf(*kind, function);
    const int n = OperandIndex(gintLadderCells[CellIndex(line, kCoilOperandColumn)]);
    if (!map || n < 0 || n >= std::ssize(*map)) return false;
    return IsGroupOn((*map)[n]);
}

VisibleCell GridPosToCell(int cellIndex, int topLine) {
    const int line = cellIndex / kCellsPerLine;
    const int column = cellIndex % kCellsPerLine;
    const int row = line - topLine;
    if (column >= kCoilFunctionColumn) return {CellKind::Coil, ((row % kVisibleLines) + kVisibleLines) % kVisibleLines};
    const int slot = column / 3;
    const CellKind kind = column % 3 == 2 ? CellKind::Connection : CellKind::Contact;
    return {kind, (((row * 3) % kVisibleContacts) + kVisibleContacts) % kVisibleContacts + slot};
}

LiveView ComputeLiveView(int topLine, int cursorCell) {
    const bool cursorShown = cursorCell >= 0 && cursorCell <= kLastCursorCell &&
                             cursorCell / kCellsPerLine >= topLine &&
                             cursorCell / kCellsPerLine < topLine + kVisibleLines;
    const VisibleCell cursor = cursorShown ? GridPosToCell(cursorCell, topLine) : VisibleCell{CellKind::Connection, -1};

    LiveView view;
    for (int row = 0; row < kVisibleLines; ++row) {
        const int line = topLine + row;
        const bool exists = line >= 0 && line < kLineCount;
        for (int slot = 0; slot < 3; ++slot) {
            const int cell = exists ? CellIndex(line, kContactColumns[slot]) : 0;
            const bool on = exists && GetElementState(gintLadderCells[cell], OperandIndex(gintLadderCells[cell + 1]));
            const int visible = row * 3 + slot;
            const bool isCursor = cursor.kind == CellKind::Contact && cursor.index == visible;
            view.contacts[visible] = ColourOf(on, isCursor, CellKind::Contact);
        }
        const bool hasCoil = exists && gintLadderCells[CellIndex(line, kCoilElementColumn)] != kEmptyCell;
        const bool isCursor = cursor.kind == CellKind::Coil && cursor.index == row;
        view.coils[row] = hasCoil ? ColourOf(IsCoilLit(line), isCursor, CellKind::Coil) : LiveColour::CoilOff;
    }
    return view;
}

LiveView IdleView() {
    LiveView view;
    view.contacts.fill(LiveColour::ContactOff);
    view.coils.fill(LiveColour::CoilOff);
    return view;
}
