// The mouse pointers of the ladder's cells, which show what a click there would do: select, place the toolbox's
// element, draw a wire or open the block's properties.
#pragma once

#include <QCursor>

#include <optional>

#include "editor/ui/ladder_grid.h"

QCursor PointerFor(const std::optional<CellHit>& hit);
