/*
 * Chooses a mouse pointer by name from the cell under the mouse, the chosen tool and the cell's
 * code, with the arrow as the answer wherever no rule applies, no cell is hit or a simulation
 * runs.
 */
#include "editor/ui/cell_pointers.h"

#include <map>

#include "core/element_kinds.h"
#include "core/ladder_program.h"
#include "editor/cell_edits.h"
#include "shell/run_flags.h"
#include "shell/ui/artwork.h"

QCursor PointerFor(const std::optional<CellHit>& hit) {
    // Built at the first call and kept, so the pictures load once; that call needs the GUI
    // application to exist. The lookup with at() throws for an unknown name, so a new pointer must
    // be added to this list.
    static const std::map<QString, QCursor> pointers = [] {
        std::map<QString, QCursor> made;
        for (const char* name : {"arrow", "properties", "arrow-coil", "arrow-contact", "horizontal-line",
                                 "vertical-line", "arrow-not-allowed"}) {
            made[name] = QCursor(LoadPicture(QString("pointer-") + name, QSize(24, 24)), 2, 2);
        }
        return made;
    }();
    const bool chosen = gintSelTool != kNoTool;
    QString name = "arrow";
    if (hit && !gblnSimRunning) {
        const int index = CellOfSlot(hit->cell);
        const Cell element = gintLadderCells[index];
        const bool middleBand = hit->y > 0.4 && hit->y < 0.6;
        switch (hit->cell.kind) {
            case CellKind::Contact:
                if (chosen) {
                    name = "arrow-contact";
                } else if (hit->zone == CellZone::Comment) {
                    // A soft text message is shown by a coil only.
                    name = HasBlockDialog(element) && KindOfCode(element) != ElementKind::X ? "properties" : "arrow";
                } else if (middleBand && hit->cell.slot % 3 != 0 &&
                           (element == kEmptyCell || element == kJoiningLink)) {
                    // slot % 3 is 0 for the first contact of a line, so slots 0, 3 and 6 keep the
                    // arrow.
                    name = "horizontal-line";
                }
                break;
            case CellKind::Connection:
                if (chosen) {
                    name = "arrow-not-allowed";
                } else if (hit->x > 0.4 && hit->x < 0.6) {
                    // The vertical band is tested first, so the crossing at x = 0.5, y = 0.5 gives
                    // the vertical pointer.
                    name = "vertical-line";
                } else if (middleBand) {
                    name = "horizontal-line";
                }
                break;
            case CellKind::Coil:
                if (chosen) {
                    name = "arrow-coil";
                } else if (hit->zone == CellZone::Comment && HasBlockDialog(element)) {
                    name = "properties";
                }
                break;
            case CellKind::None: break;
        }
    }
    return pointers.at(name);
}
