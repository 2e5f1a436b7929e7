/*
 * Keeps the colours on show in shown_, from which the grid reads them through the function that
 * Begin installs. ShowLiveStates compares a fresh set with them and repaints only the cells that
 * differ. End removes the function, which refers to this object and so must not outlive it.
 */
#include "simulation/ui/live_ladder.h"

#include <QColor>

#include "editor/ui/ladder_grid.h"
#include "shell/run_flags.h"

namespace {

// The very last cell is left out as a cursor position, so a cursor there marks nothing.
constexpr int kLastCursorCell = kCellCount - 2;

}  // namespace

LiveColours ComputeLiveColours(int topLine, int cursorCell) {
    std::optional<VisibleCell> cursor;
    if (cursorCell >= 0 && cursorCell <= kLastCursorCell) cursor = SlotOfCell(cursorCell, topLine);
    const auto holdsCursor = [&](CellKind kind, int slot) {
        return cursor && cursor->kind == kind && cursor->slot == slot;
    };
    const LiveStates states = ComputeLiveStates(topLine);
    LiveColours colours;
    for (int slot = 0; slot < kLiveContacts; ++slot) {
        colours.contacts[slot] = ContactColour(states.contacts[slot], holdsCursor(CellKind::Contact, slot));
    }
    for (int row = 0; row < kLiveLines; ++row) {
        colours.coils[row] = CoilColour(states.coils[row], holdsCursor(CellKind::Coil, row));
    }
    return colours;
}

void LiveLadder::Begin(LadderGrid* grid) {
    grid_ = grid;
    if (!grid_) return;
    // Filled before the function is installed, so that the first paint already finds the current
    // colours.
    shown_ = ComputeLiveColours(gintTopLine, gintEditorCursor[0]);
    grid_->SetLiveColours([this](VisibleCell cell) -> std::optional<QColor> {
        switch (cell.kind) {
            case CellKind::Contact: return QColor::fromRgb(shown_.contacts.at(cell.slot));
            case CellKind::Coil: return QColor::fromRgb(shown_.coils.at(cell.slot));
            default: return std::nullopt;
        }
    });
}

void LiveLadder::ShowLiveStates() {
    // A pass that began before a stop paints nothing after it.
    if (!grid_ || !gblnSimRunning) return;
    const LiveColours colours = ComputeLiveColours(gintTopLine, gintEditorCursor[0]);
    for (int slot = 0; slot < kLiveContacts; ++slot) {
        if (colours.contacts[slot] != shown_.contacts[slot]) grid_->update(grid_->CellRect({CellKind::Contact, slot}));
    }
    for (int row = 0; row < kLiveLines; ++row) {
        if (colours.coils[row] != shown_.coils[row]) grid_->update(grid_->CellRect({CellKind::Coil, row}));
    }
    // An update call only schedules a paint, so the repaints asked for above run after this line
    // and read the new colours.
    shown_ = colours;
}

void LiveLadder::End() {
    if (grid_) grid_->SetLiveColours(nullptr);
    grid_ = nullptr;
}
