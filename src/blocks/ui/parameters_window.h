// The Parameters window `run_parameters`: one grid per block kind on five tabs, listing every block the program
// uses with its settings; a double-click opens the block's dialog, and while a simulation runs the selected grid
// shows the blocks' live values after every scan.
#pragma once

#include <QDialog>

#include <array>
#include <vector>

#include "blocks/block_kind.h"
#include "blocks/parameter_listing.h"

class QTabWidget;
class QTableWidget;

class ParametersWindow final : public QDialog {
    Q_OBJECT

public:
    explicit ParametersWindow(QWidget* parent = nullptr);
    ~ParametersWindow() override;

    // Rereads which blocks are used and rewrites every grid; the live columns are empty until the next scan.
    void FillGrids();

    // The live columns of the selected grid. A cell is written only when its text changed. Each row keeps the block
    // it was filled with, so a ladder edited while the window stayed open never shows one block's values as
    // another's.
    bool ShowRunParameters();

    QTableWidget* Grid(BlockKind kind) const { return grids_[static_cast<int>(kind)]; }

protected:
    bool event(QEvent* event) override;

private:
    void OpenRow(BlockKind kind, int row);

    QTabWidget* tabs_;
    std::array<QTableWidget*, kBlockKindCount> grids_{};
    std::array<std::vector<int>, kBlockKindCount> rowBlocks_;
    std::vector<LiveCell> scratch_;
};

ParametersWindow* OpenParametersWindow();

// The View menu's "Parameters..." and its toolbar button: opens the window, or closes it when it is open.
void ToggleParametersWindow();
