// The live view on the editor's ladder: while a simulation runs, the editor's grid paints its contacts and coils in
// the colours of their state, and after each scan the cells whose colour changed are painted again. The colours go
// when the simulation ends.
#pragma once

#include <QPointer>

#include <array>
#include <cstdint>

#include "editor/editor_view.h"
#include "editor/ui/ladder_grid.h"
#include "simulation/live_view.h"

// The backgrounds of the ten visible lines.
struct LiveColours {
    std::array<std::uint32_t, kLiveContacts> contacts{};
    std::array<std::uint32_t, kLiveLines> coils{};

    bool operator==(const LiveColours&) const = default;
};

// The colours of the visible lines from topLine on, with the editor cursor's cell (a program cell index; outside
// 0-2998 none) marked.
LiveColours ComputeLiveColours(int topLine, int cursorCell);

class LiveLadder {
public:
    // Colours the grid from now on; a null grid (no editor window) shows nothing.
    void Begin(LadderGrid* grid);
    // After a scan: recomputes every visible cell and repaints those whose colour changed.
    void ShowLiveStates();
    // The grid shows its normal colours again.
    void End();

private:
    QPointer<LadderGrid> grid_;
    LiveColours shown_;
};
