/*
 * Fills a frame with a two-row grid, headings above their lists, and returns the lists so that the
 * calling dialog can connect and read them. Positions carry the meaning: callers translate between
 * an item's index and the stored value.
 */
#include "blocks/ui/comparison_lists.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "blocks/block_rows.h"
#include "blocks/parameter_listing.h"
#include "shell/ui/controls.h"

ComparisonLists AddComparisonLists(QGroupBox* frame, const std::array<const char*, 3>& headingNames,
                                   const QStringList& operands, const QString& fixedItem) {
    // Matched by position to first, op and second, which is why Combo3 stands in the middle.
    const ComparisonLists lists{Named<QComboBox>("Combo1"), Named<QComboBox>("Combo3"), Named<QComboBox>("Combo2")};
    lists.first->addItems(operands);
    // Being added first, the fixed item has index 0 and operand n lands at n + 1.
    lists.second->addItem(fixedItem);
    lists.second->addItems(operands);
    for (int op = 0; op < kOperatorCount; ++op) lists.op->addItem(OperatorText(op));
    auto* grid = new QGridLayout(frame);
    const std::array<Text, 3> headings{Text::F1Label, Text::OperatorLabel, Text::F2Label};
    const std::array<QComboBox*, 3> combos{lists.first, lists.op, lists.second};
    for (int i = 0; i < 3; ++i) {
        auto* heading = Captioned<QLabel>(headings[i], headingNames[i]);
        heading->setAlignment(Qt::AlignCenter);
        heading->setBuddy(combos[i]);
        grid->addWidget(heading, 0, i);
        grid->addWidget(combos[i], 1, i);
    }
    return lists;
}
