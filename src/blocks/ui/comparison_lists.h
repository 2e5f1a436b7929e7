// The three lists of a comparing block, side by side under their headings: the first operand, the operator, and the
// second operand, which is a fixed value or another operand of the same kind. The compare-counter and analog
// dialogs share them.
#pragma once

#include <QStringList>

#include <array>

class QComboBox;
class QGroupBox;

struct ComparisonLists {
    QComboBox* first;
    QComboBox* op;
    QComboBox* second;
};

// Fills the frame. `fixedItem` is the second list's first item; the operands follow it there.
ComparisonLists AddComparisonLists(QGroupBox* frame, const std::array<const char*, 3>& headingNames,
                                   const QStringList& operands, const QString& fixedItem);
