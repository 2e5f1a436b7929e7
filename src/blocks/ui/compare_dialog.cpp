/*
 * Edits one row of gbytCompareParams through three lists and a box for the constant, which shows
 * only while the second list stands on its fixed item. LoadFields and SaveFields translate between
 * list positions and the row, where the second counter is optional. The same counter on both sides
 * is refused in two ways: by a message on OK, or by a disabled Update while a simulation runs.
 * RefreshLive works from the stored row and not from the lists, so a choice shows there only once
 * it is saved.
 */
#include "blocks/ui/compare_dialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "blocks/block_rows.h"
#include "blocks/parameter_listing.h"
#include "blocks/preset_text.h"
#include "blocks/ui/comparison_lists.h"
#include "blocks/ui/live_label.h"
#include "blocks/ui/numeric_box.h"
#include "core/checker.h"
#include "core/run_state.h"
#include "platform/user.h"
#include "shell/ui/controls.h"

namespace {

// The names are matched by position, so their order must follow the members of FrameNames.
const FrameNames kNames{"compare_form", "Command1(0)", "Command1(1)", "Option1", "Option2", "Frame1",
                        "Check1",       "Combo4",      "Frame2",      "Text1",   "Frame5"};

constexpr int kConstantItem = 0;  // of the second list; counter m follows at m + 1

}  // namespace

CompareDialog::CompareDialog(QWidget* parent) : BlockDialog(BlockKind::Compare, kNames, parent) {
    auto* selection = Captioned<QGroupBox>(Text::CompareSelection, "Frame3");
    QStringList counters;
    for (int counter = 1; counter <= kCounterCount; ++counter) counters.append(QString("C%1").arg(counter));
    const ComparisonLists lists =
        AddComparisonLists(selection, {"Label2(0)", "Label2(1)", "Label2(2)"}, counters, "Abs.Value");
    first_ = lists.first;
    operator_ = lists.op;
    second_ = lists.second;
    // The activated signal comes only from a user's choice, not from setCurrentIndex, so
    // LoadFields does not reach ListChanged.
    for (QComboBox* list : {first_, operator_, second_})
        connect(list, &QComboBox::activated, this, &CompareDialog::ListChanged);
    constantFrame_ = Captioned<QGroupBox>(Text::ReferenceCount, "Frame4");
    constant_ = Named<QLineEdit>("Text2");
    MakeNumericBox(constant_, 5);
    connect(constant_, &QLineEdit::textEdited, this, &CompareDialog::MarkEdited);
    // The box's validator accepts empty text too, so this signal also arrives for an emptied box,
    // which then shows 0.
    connect(constant_, &QLineEdit::editingFinished, this, [this] {
        if (constant_->text().isEmpty()) constant_->setText("0");
    });
    (new QVBoxLayout(constantFrame_))->addWidget(constant_);
    KeepRoomWhenHidden(constantFrame_);
    auto* row = new QHBoxLayout;
    row->addWidget(selection);
    row->addWidget(constantFrame_);
    Body()->addLayout(row);

    auto* live = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) sides_[i] = LiveValueBox(Indexed("Label3", i), "AbsVsl :-  00000");
    live->addStretch();
    live->addWidget(sides_[0]);
    live->addStretch();
    live->addWidget(sides_[1]);
    live->addStretch();
    Status()->addLayout(live);
    FinishFrame();
}

bool CompareDialog::SameCounterChosen() const {
    // The second list is one position ahead because of its fixed first item: C3 is item 2 in the
    // first list and item 3 here.
    return second_->currentIndex() == first_->currentIndex() + 1;
}

void CompareDialog::ListChanged() {
    constantFrame_->setVisible(second_->currentIndex() == kConstantItem);
    // Returning before MarkEdited keeps this choice from marking the dialog modified. The next
    // choice of two different sides goes through MarkEdited, which enables Update again.
    if (IsRunMode() && SameCounterChosen()) {
        SetUpdateEnabled(false);
        return;
    }
    MarkEdited();
}

void CompareDialog::LoadFields(int block) {
    const CompareSettings compare = ReadCompare(gbytCompareParams[block]);
    // The box gets 0 when the second side is a counter, so switching to the constant starts from a
    // number and not from the previous block's text.
    constant_->setText(QString::number(compare.second ? 0 : compare.constant));
    operator_->setCurrentIndex(compare.op);
    first_->setCurrentIndex(compare.first);
    second_->setCurrentIndex(compare.second ? *compare.second + 1 : kConstantItem);
    constantFrame_->setVisible(!compare.second);
}

void CompareDialog::SaveFields(int block) {
    CompareSettings compare{.locked = ChosenLocked(), .op = operator_->currentIndex(), .first = first_->currentIndex()};
    // Undoes the shift of the list: item 3, C3, is stored as 2. On item 0 the optional stays
    // empty, which stands for the constant.
    if (second_->currentIndex() != kConstantItem) compare.second = second_->currentIndex() - 1;
    // Five digits can be typed, so up to 99999 can arrive here; anything above kLargestCount is
    // stored as kLargestCount.
    compare.constant = std::min(static_cast<int>(ValueOf(constant_->text())), kLargestCount);
    WriteCompare(compare, gbytCompareParams[block], !IsRunMode());
}

bool CompareDialog::CheckOk() {
    if (IsRunMode() || !SameCounterChosen()) return true;
    ShowMessage(GetText(Text::SameCounter), Icon::Information);
    return false;
}

void CompareDialog::AfterSave() {
    if (!IsRunMode()) CheckProgram();
}

void CompareDialog::SetUpRunMode(bool unlocked) {
    for (QWidget* field : std::initializer_list<QWidget*>{first_, operator_, second_, constant_})
        field->setEnabled(unlocked);
}

void CompareDialog::RefreshLive() {
    const CompareRow& row = gbytCompareParams[Block()];
    // The labels of a block not marked as used keep the text they have.
    if ((row[CompareField::Flags] & BlockFlag::Used) == 0) return;
    const CompareSettings compare = ReadCompare(row);
    ShowIfChanged(sides_[0],
                  QString("C%1 :- %2").arg(compare.first + 1).arg(CountText(gsngCounterValue[compare.first])));
    ShowIfChanged(sides_[1],
                  compare.second
                      ? QString("C%1 :- %2").arg(*compare.second + 1).arg(CountText(gsngCounterValue[*compare.second]))
                      : "AbsVsl :-  " + CountText(compare.constant));
}
