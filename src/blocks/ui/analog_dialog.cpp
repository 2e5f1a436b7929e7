/*
 * Edits one analog comparison block inside the frame that BlockDialog supplies. The constructor
 * fills the Body and Status areas; after that the base class drives the work, calling LoadFields
 * when a block is shown, CheckOk when the button is pressed, and SaveAllowed and then SaveFields
 * when a change is written. The second list holds the reference at item 0, so its input items sit
 * one higher than in the first list, and the methods here convert between the two. User edits go
 * through MarkEdited, which also enables the Update button during a simulation.
 */
#include "blocks/ui/analog_dialog.h"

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
#include "core/run_state.h"
#include "platform/user.h"
#include "shell/ui/controls.h"

namespace {

const FrameNames kNames{"analog_form", "Command2", "Command1", "Option1(0)", "Option1(1)",    "Frame2",
                        "Check1",      "Combo4",   "Frame4",   "Text20",     "analog_running"};

// The inputs V1-V8 and the module each needs (-1 the base unit).
struct AnalogInput {
    const char* item;
    int module;
    // Shown when the module is not fitted. The two base inputs carry one as well, but
    // CheckAnalogInputModule returns before using it.
    Text refusal;
};
constexpr std::array<AnalogInput, kAnalogInputCount> kInputs{{
    {"V1 Base", -1, Text::ModuleAFeaturesUnusable},
    {"V2 Base", -1, Text::ModuleAFeaturesUnusable},
    {"V3  Ext.A", 0, Text::ModuleAFeaturesUnusable},
    {"V4  Ext.A", 0, Text::ModuleAFeaturesUnusable},
    {"V5  Ext.B", 1, Text::ModuleBFeaturesUnusable},
    {"V6  Ext.B", 1, Text::ModuleBFeaturesUnusable},
    {"V7  Ext.C", 2, Text::ModuleCFeaturesUnusable},
    {"V8  Ext.C", 2, Text::ModuleCFeaturesUnusable},
}};
constexpr int kReferenceItem = 0;  // of the second list; input k follows at k + 1

}  // namespace

AnalogDialog::AnalogDialog(QWidget* parent) : BlockDialog(BlockKind::Analog, kNames, parent) {
    auto* selection = Captioned<QGroupBox>(Text::CompareSelection, "Frame1");
    QStringList inputs;
    for (const AnalogInput& input : kInputs) inputs.append(input.item);
    const ComparisonLists lists = AddComparisonLists(selection, {"Label7", "Label1", "Label8"}, inputs, "VREF");
    first_ = lists.first;
    operator_ = lists.op;
    second_ = lists.second;
    for (QComboBox* list : {first_, operator_, second_}) {
        IgnoreTypedCharacters(list);
        // The activated signal comes from a user's choice and not from setCurrentIndex, so
        // LoadFields can set the lists without marking the block as changed.
        connect(list, &QComboBox::activated, this, [this, list] { ListChanged(list); });
    }
    referenceFrame_ = Captioned<QGroupBox>(Text::ReferenceCount, "Frame3");
    reference_ = Named<QLineEdit>("Text1", "0000");
    reference_->setAlignment(Qt::AlignRight);
    MakeNumericBox(reference_, 4);
    // textEdited is not emitted by setText, so the correction below does not call this handler
    // again.
    connect(reference_, &QLineEdit::textEdited, this, [this] {
        MarkEdited();
        if (ValueOf(reference_->text()) > kLargestReference) reference_->setText(AnalogText(kLargestReference));
    });
    connect(reference_, &QLineEdit::editingFinished, this, &AnalogDialog::LimitReference);
    (new QVBoxLayout(referenceFrame_))->addWidget(reference_);
    KeepRoomWhenHidden(referenceFrame_);
    auto* row = new QHBoxLayout;
    row->addWidget(selection);
    row->addWidget(referenceFrame_);
    Body()->addLayout(row);

    output_ = Named<QLabel>("Label4");
    auto* live = new QHBoxLayout;
    live->addWidget(output_, 1);
    for (int i = 0; i < 2; ++i) {
        values_[i] = LiveValueBox(Indexed("Label3", i), "V8  Ext.C = 0000");
        live->addWidget(values_[i]);
    }
    Status()->addLayout(live);
    // Must come last: it works on the widgets that exist at the time of the call.
    FinishFrame();
}

// Caps the number and rewrites it in AnalogText form. The comparison avoids a needless setText,
// which would move the cursor to the end.
void AnalogDialog::LimitReference() {
    const QString text = AnalogText(std::min(static_cast<int>(ValueOf(reference_->text())), kLargestReference));
    if (reference_->text() != text) reference_->setText(text);
}

// The second list is shifted by one: V3 is item 2 in the first list and item 3 in the second, so 3
// == 2 + 1 reports the same input. The reference, item 0, matches no chosen input.
bool AnalogDialog::SameInputChosen() const {
    return second_->currentIndex() == first_->currentIndex() + 1;
}

bool AnalogDialog::CheckAnalogInputModule(const QComboBox* list) {
    // Turns the list item into an index of kInputs. V5 is item 5 of the second list, giving 4 and
    // module 1; the reference gives -1 and passes as needing no module.
    const int index = list->currentIndex() - (list == second_ ? 1 : 0);
    if (index < 0 || index >= kAnalogInputCount) return true;
    const AnalogInput& input = kInputs[index];
    if (input.module < 0 || IsModuleFitted(input.module)) return true;
    ShowMessage(GetText(input.refusal), Icon::Information);
    return false;
}

void AnalogDialog::ListChanged(QComboBox* list) {
    const bool toReference = second_->currentIndex() == kReferenceItem;
    if (list == second_) referenceFrame_->setVisible(toReference);
    // During a simulation an input compared with itself disables Update. The early return matters,
    // since MarkEdited would enable the button again. Outside a simulation the choice is accepted
    // here and refused in CheckOk.
    if (IsRunMode() && SameInputChosen()) {
        SetUpdateEnabled(false);
        return;
    }
    MarkEdited();
    if (IsRunMode() && list == second_) reference_->setEnabled(toReference && !ChosenLocked());
}

void AnalogDialog::LoadFields(int block) {
    const AnalogSettings analog = ReadAnalog(gbytAnalogParams[block]);
    reference_->setText(AnalogText(analog.reference));
    first_->setCurrentIndex(analog.first);
    operator_->setCurrentIndex(analog.op);
    second_->setCurrentIndex(analog.second ? *analog.second + 1 : kReferenceItem);
    // Set here because ListChanged does not run when the lists are filled by code.
    referenceFrame_->setVisible(!analog.second);
}

bool AnalogDialog::SaveAllowed() {
    // Both lists are checked before the results are combined, so two unusable inputs give two
    // messages. CheckOk stops at the first.
    const bool firstUsable = CheckAnalogInputModule(first_);
    const bool secondUsable = CheckAnalogInputModule(second_);
    return firstUsable && secondUsable;
}

void AnalogDialog::SaveFields(int block) {
    // Caps the text first, so the reference read below is within range even if the field has not
    // finished editing.
    LimitReference();
    AnalogSettings analog{.locked = ChosenLocked(),
                          .first = first_->currentIndex(),
                          .reference = static_cast<int>(ValueOf(reference_->text())),
                          .op = operator_->currentIndex()};
    // An empty second means the reference. Otherwise the item loses its shift again: item 3 is
    // stored as 2, the index of V3.
    if (second_->currentIndex() != kReferenceItem) analog.second = second_->currentIndex() - 1;
    WriteAnalog(analog, gbytAnalogParams[block]);
}

bool AnalogDialog::CheckOk() {
    if (!CheckAnalogInputModule(first_) || !CheckAnalogInputModule(second_)) return false;
    if (!IsRunMode() && SameInputChosen()) {
        ShowMessage(GetText(Text::SameAnalogInput), Icon::Information);
        return false;
    }
    return true;
}

// Called after the block is loaded, so the second list already tells whether the reference is in
// use.
void AnalogDialog::SetUpRunMode(bool unlocked) {
    first_->setEnabled(unlocked);
    operator_->setEnabled(unlocked);
    second_->setEnabled(unlocked);
    reference_->setEnabled(unlocked && second_->currentIndex() == kReferenceItem);
}

void AnalogDialog::RefreshLive() {
    // The clamp covers a list without a selection, whose index is -1. The values follow the lists
    // as they stand now, so a new choice shows before it is saved.
    const int input = std::clamp(first_->currentIndex(), 0, kAnalogInputCount - 1);
    ShowIfChanged(values_[0], first_->currentText() + " = " + AnalogText(gintAnalogInputs[input]));
    const int second = second_->currentIndex();
    ShowIfChanged(values_[1], second == kReferenceItem
                                  ? "Vref = " + reference_->text()
                                  : second_->currentText() + " = " + AnalogText(gintAnalogInputs[second - 1]));
    ShowOutputState(output_);
}
