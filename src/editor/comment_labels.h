// The one-line labels under the contacts and coils of the visible lines, each showing the comment of the element in
// its cell. They are refreshed after every redraw and every change of a comment.
#pragma once

#include <array>
#include <string>

#include "editor/editor_view.h"

struct LadderCommentLabels {
    std::array<std::string, kContactSlots> contacts;  // by contact slot
    std::array<std::string, kVisibleRows> coils;      // by row
};

inline LadderCommentLabels gLadderCommentLabels;

// A cell whose operand names no element of its kind shows an empty label; a code that is no element leaves its
// label as it was.
void ShowLadderComments();
