/*
 * Works out what the visible ladder lines show from the cells, the state image and the coil
 * groups. ComputeLiveStates asks GetElementState for the contacts and IsCoilLit for the coils, and
 * the two colour functions turn the results into backgrounds. Nothing here changes the
 * simulation's state.
 */
#include "simulation/live_view.h"

#include "core/compiled_network.h"
#include "core/run_state.h"
#include "simulation/scan_state.h"

int GetElementState(Cell code, int n) {
    const auto kind = KindOfCode(code);
    if (!kind || n < 0 || n >= InfoOf(*kind).count) return 0;
    const ElementKindInfo& info = InfoOf(*kind);
    // SetElementState keeps the closed entry opposite to the open one, so a normally-closed
    // contact reads 1 while its element is off.
    return gintElementState[(IsClosedCode(code) ? info.closedStateBase : info.stateBase) + n] == 1 ? 1 : 0;
}

bool IsCoilLit(int line) {
    if (line < 0 || line >= kLineCount) return false;
    const Cell element = gintLadderCells[CellIndex(line, kCoilElementColumn)];
    const auto kind = KindOfCode(element);
    // Only the normally-open code counts as a coil here; the closed code of the same element is
    // never lit.
    if (!kind || element != OpenCode(*kind)) return false;
    const auto function = static_cast<CoilFunction>(gintLadderCells[CellIndex(line, kCoilFunctionColumn)]);
    const auto map = CoilMapOf(*kind, function);
    const int n = OperandIndex(gintLadderCells[CellIndex(line, kCoilOperandColumn)]);
    if (!map || n < 0 || n >= std::ssize(*map)) return false;
    return IsGroupOn((*map)[n]);
}

LiveStates ComputeLiveStates(int topLine) {
    LiveStates states;
    for (int row = 0; row < kLiveLines; ++row) {
        const int line = topLine + row;
        if (line < 0 || line >= kLineCount) {
            // The contacts of a row outside the program keep their initial false.
            states.coils[row] = CoilShown::NoCoil;
            continue;
        }
        for (int slot = 0; slot < 3; ++slot) {
            const int cell = CellIndex(line, kContactColumns[slot]);
            // A contact's operand stands in the cell right after its element code.
            states.contacts[row * 3 + slot] =
                GetElementState(gintLadderCells[cell], OperandIndex(gintLadderCells[cell + 1])) == 1;
        }
        // A filled coil cell that IsCoilLit cannot resolve shows as Off, not as NoCoil.
        const bool hasCoil = gintLadderCells[CellIndex(line, kCoilElementColumn)] != kEmptyCell;
        states.coils[row] = !hasCoil ? CoilShown::NoCoil : IsCoilLit(line) ? CoilShown::On : CoilShown::Off;
    }
    return states;
}

std::uint32_t ContactColour(bool on, bool holdsCursor) {
    if (holdsCursor) return on ? LiveColour::CursorOn : LiveColour::CursorOff;
    return on ? LiveColour::On : LiveColour::ContactOff;
}

std::uint32_t CoilColour(CoilShown shown, bool holdsCursor) {
    if (shown == CoilShown::NoCoil) return LiveColour::CoilOff;
    const bool on = shown == CoilShown::On;
    if (holdsCursor) return on ? LiveColour::CursorOn : LiveColour::CursorOff;
    return on ? LiveColour::On : LiveColour::CoilOff;
}
