// The rows of the Parameters window, which the printed parameter listing shares: which blocks of each kind are
// listed, the texts of their stored settings, and the texts of their live values while a simulation runs.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "blocks/block_kind.h"

// The blocks of the kind that the program uses, in table order; a time switch also needs a weekday.
std::vector<int> ListedBlocks(BlockKind kind);

// Columns of each grid, the block's name in column 0 included.
int ColumnCount(BlockKind kind);

// The stored settings of the block, one text a column; the live columns are empty.
QStringList StoredCells(BlockKind kind, int block);

// A live column and its text; a column that is not listed keeps what it holds.
struct LiveCell {
    int column;
    QString text;
};
// The live values of the block after the last scan. Presets and operands are given again, so that a change saved in
// a dialog during the simulation shows without a refill.
void LiveCells(BlockKind kind, int block, std::vector<LiveCell>& cells);

// "T 3", "RTC 5": column 0 of a row.
QString RowName(BlockKind kind, int block);

// The block of a row's name, or nothing when the text names none.
std::optional<int> BlockOfRowName(BlockKind kind, const QString& name);

QString OperatorText(int op);
