/*
 * Builds a block's dialog and decides who owns it: a unique_ptr holds the modal one for as long as
 * exec() runs, while the modeless one deletes itself on closing. Refreshing and closing keep no
 * pointers here; they look the dialogs up through OpenDialog, kind by kind.
 */
#include "blocks/ui/block_dialogs.h"

#include <QMainWindow>

#include "blocks/ui/analog_dialog.h"
#include "blocks/ui/compare_dialog.h"
#include "blocks/ui/counter_dialog.h"
#include "blocks/ui/parameters_window.h"
#include "blocks/ui/time_switch_dialog.h"
#include "blocks/ui/timer_dialog.h"
#include "platform/user.h"
#include "shell/failure_text.h"
#include "shell/run_flags.h"
#include "shell/ui/windows.h"

namespace {

// The order in which the open dialogs are refreshed after a scan.
constexpr std::array kRefreshOrder{BlockKind::Timer, BlockKind::Counter, BlockKind::Analog, BlockKind::TimeSwitch,
                                   BlockKind::Compare};

}  // namespace

std::unique_ptr<BlockDialog> MakeBlockDialog(BlockKind kind, QWidget* parent) {
    switch (kind) {
        case BlockKind::Timer: return std::make_unique<TimerDialog>(parent);
        case BlockKind::Counter: return std::make_unique<CounterDialog>(parent);
        case BlockKind::Compare: return std::make_unique<CompareDialog>(parent);
        case BlockKind::Analog: return std::make_unique<AnalogDialog>(parent);
        case BlockKind::TimeSwitch: return std::make_unique<TimeSwitchDialog>(parent);
    }
    return nullptr;
}

void OpenBlockDialog(BlockKind kind, int block) {
    if (block < 0 || block >= InfoOf(kind).count) return;
    CurrentBlock(kind) = block;
    if (!gblnSimRunning) {
        const auto dialog = MakeBlockDialog(kind, nullptr);
        dialog->exec();
        return;
    }
    // Deletion is immediate, whereas close() would only schedule it, and the old dialog would
    // still exist while its successor is built.
    if (BlockDialog* open = OpenDialog(kind)) delete open;
    BlockDialog* dialog = MakeBlockDialog(kind, FindMainWindow()).release();
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

bool RefreshOpenParamDialogs() {
    try {
        for (const BlockKind kind : kRefreshOrder) {
            // An exception from one refresh skips the remaining dialogs and the Parameters window,
            // and the result is false.
            if (BlockDialog* dialog = OpenDialog(kind)) dialog->RefreshLive();
        }
        if (ParametersWindow* window = OpenParametersWindow()) return window->ShowRunParameters();
        return true;
    } catch (const std::exception& fault) {
        ShowFailure(fault);
        return false;
    }
}

void CloseBlockWindows() {
    for (const BlockKind kind : kRefreshOrder) {
        if (BlockDialog* dialog = OpenDialog(kind)) {
            // The attribute marks a modeless dialog, which can be deleted here. A modal one
            // belongs to the unique_ptr in OpenBlockDialog, so reject() only ends its exec() and
            // leaves the deletion to that owner.
            if (dialog->testAttribute(Qt::WA_DeleteOnClose)) {
                delete dialog;
            } else {
                dialog->reject();
            }
        }
    }
    if (ParametersWindow* window = OpenParametersWindow()) window->close();
}
