/*
 * Turns an arrow key into a target slot by arithmetic on gintSelSlot: a target inside the slot
 * range is selected, and one outside it scrolls the view by a line if there is one to show.
 * Without a selection the arrows do nothing, while paging still works.
 */
#include "editor/key_navigation.h"

#include "editor/editor_view.h"

namespace {

constexpr int kPageRows = 10;

bool CanScrollDown() {
    return gintTopLine < kLastTopLine;
}

bool CanScrollUp() {
    return gintTopLine > 0;
}

void Select(CellKind kind, int slot) {
    DeselectPresentCell();
    SelectCell({kind, slot});
}

// A row is three slots for contacts and connections but one for coils: down from contact slot 4
// gives 7, from coil slot 4 gives 5. At the edge only the scroll happens, with no Select after it.
void MoveVertically(int rows) {
    const bool coil = gintSelKind == CellKind::Coil;
    const int step = coil ? 1 : 3;
    const int slotCount = coil ? kVisibleRows : kContactSlots;
    const int target = gintSelSlot + rows * step;
    if (target >= 0 && target < slotCount) {
        Select(gintSelKind, target);
    } else if (rows > 0 && CanScrollDown()) {
        ScrollTo(gintTopLine + 1);
    } else if (rows < 0 && CanScrollUp()) {
        ScrollTo(gintTopLine - 1);
    }
}

void MoveSideways(int columns) {
    if (gintSelKind == CellKind::Coil) return;
    const int target = gintSelSlot + columns;
    if (target >= 0 && target < kContactSlots) {
        Select(gintSelKind, target);
    } else if (columns < 0 && CanScrollUp()) {
        // Left of slot 0 is the right end of the line above, which after the scroll is slot 2.
        // Scrolling must come first, as the slot is counted in the new view.
        ScrollTo(gintTopLine - 1);
        Select(gintSelKind, 2);
    } else if (columns > 0 && CanScrollDown()) {
        ScrollTo(gintTopLine + 1);
        Select(gintSelKind, kContactSlots - 3);
    }
}

}  // namespace

void NavigateByKey(NavigationKey key, bool control) {
    const bool selected = gintSelKind != CellKind::None;
    switch (key) {
        case NavigationKey::Left:
            if (selected) MoveSideways(-1);
            break;
        case NavigationKey::Right:
            if (selected) MoveSideways(1);
            break;
        case NavigationKey::Up:
            if (selected) MoveVertically(-1);
            break;
        case NavigationKey::Down:
            if (selected) MoveVertically(1);
            break;
        case NavigationKey::PageUp: ScrollTo(gintTopLine - kPageRows); break;
        case NavigationKey::PageDown: ScrollTo(gintTopLine + kPageRows); break;
        case NavigationKey::Home:
            if (control) ScrollTo(0);
            break;
        case NavigationKey::End:
            if (control) ScrollTo(kLastTopLine);
            break;
    }
}
