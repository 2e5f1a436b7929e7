// Opening the block dialogs, refreshing the open ones after a scan and closing them all when a simulation ends. The
// editor's properties command and the Parameters window open a dialog here; app/ connects the rest.
#pragma once

#include <memory>

#include "blocks/block_kind.h"

class BlockDialog;
class QWidget;

std::unique_ptr<BlockDialog> MakeBlockDialog(BlockKind kind, QWidget* parent);

// Shows the kind's dialog on the 0-based block. With no simulation running it is modal and this returns when it has
// closed; while one runs a dialog of the kind that is open closes first, dropping its changes, and the new one is
// modeless, owned by the main window.
void OpenBlockDialog(BlockKind kind, int block);

// The live view of every open dialog and of the Parameters window, after a scan. False when a refresh failed: it has
// said why, and the simulation is to end.
bool RefreshOpenParamDialogs();

// At the end of a simulation: the dialogs and the Parameters window close, their unsaved changes dropped.
void CloseBlockWindows();
