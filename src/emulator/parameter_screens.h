// Inside the parameter editor: block browsing, the I/O status screen's keys and the Z-key mode.
#pragma once

#include <cstdint>

namespace devemu {

enum class BlockSearch : uint8_t {
    FromShown,   // from the shown block on, then the following kinds
    FromKind,    // a new kind was chosen: from its first block, then the following kinds
    WithinKind,  // a new number was chosen: that kind only
};
// Moves the shown block to a used block, searching backwards when asked; false when no block of the five kinds
// is used.
bool NextUsedBlock(BlockSearch search, bool backwards = false);
// A block opened from a message: the lock notice for a locked block, else the cursor on its preset.
bool StartBrowsedBlock();
void StartLockNotice();
void HandleStatusKey(uint8_t key);
void LeaveZKeyMode();
// OK outside value entry.
void OkOnParameterScreen();

}  // namespace devemu
