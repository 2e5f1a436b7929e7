/*
 * Edits one row of gbytCounterParams: the preset and the retentive option. The input boxes are
 * display only, ticked from the ladder when a block is loaded, and the state labels are rewritten
 * by RefreshLive. A save runs PrepareSave first, which brings the preset into range, then
 * SaveFields, which relies on that, and AfterSave, which recomputes the presets while a simulation
 * runs.
 */
#include "blocks/ui/counter_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "blocks/block_rows.h"
#include "blocks/preset_text.h"
#include "blocks/ui/live_label.h"
#include "blocks/ui/numeric_box.h"
#include "core/run_state.h"
#include "shell/run_flags.h"
#include "shell/ui/controls.h"

namespace {

// The names are matched by position, so their order must follow the members of FrameNames.
const FrameNames kNames{"counter_form", "Command2", "Command1", "Option1(0)", "Option1(1)",     "Frame2",
                        "Check1(3)",    "Combo1",   "Frame4",   "Text2",      "counter_running"};

struct CounterInput {
    CoilFunction function;
    Text caption;
    InputTexts texts;
};
// The order here is shared: index i selects the same input in this table, in inputs_ and in the
// first three of states_. A reordering must be made in all of them.
constexpr std::array<CounterInput, 3> kInputs{{
    {CoilFunction::Count, Text::CountInput, {Text::CountUnconnected, Text::CountActive, Text::CountNotActive}},
    {CoilFunction::Reset, Text::Reset, {Text::ResetUnconnected, Text::ResetActive, Text::ResetNotActive}},
    {CoilFunction::Direction,
     Text::Direction,
     {Text::DirectionUnconnected, Text::DirectionActiveDown, Text::DirectionNotActiveUp}},
}};

}  // namespace

CounterDialog::CounterDialog(QWidget* parent) : BlockDialog(BlockKind::Counter, kNames, parent) {
    auto* inputFrame = Captioned<QGroupBox>(Text::InputStatus, "Frame1");
    auto* inputRow = new QHBoxLayout(inputFrame);
    for (int i = 0; i < 3; ++i) {
        inputs_[i] = Captioned<QCheckBox>(kInputs[i].caption, Indexed("Check1", i));
        // The ladder decides which inputs are driven, so the user cannot tick these boxes.
        inputs_[i]->setEnabled(false);
        inputRow->addWidget(inputs_[i]);
    }
    auto* presetFrame = Captioned<QGroupBox>(Text::CounterSp, "Frame3");
    preset_ = Named<QLineEdit>("Text1");
    MakeNumericBox(preset_, 5);
    preset_->setFixedWidth(preset_->fontMetrics().horizontalAdvance("0000000") + 12);
    // The textEdited signal comes only from typing or pasting, so the setText calls in LoadFields
    // and NormalizePreset do not mark the dialog as edited.
    connect(preset_, &QLineEdit::textEdited, this, &CounterDialog::MarkEdited);
    connect(preset_, &QLineEdit::editingFinished, this, &CounterDialog::NormalizePreset);
    (new QHBoxLayout(presetFrame))->addWidget(preset_);
    retentive_ = Captioned<QCheckBox>(Text::RetentiveOption, "chkRetentive");
    retentive_->setLayoutDirection(Qt::RightToLeft);
    // MarkModified is enough, without enabling Update, because SetUpRunMode keeps this option
    // disabled. The clicked signal is not sent by setChecked, so loading a block does not count as
    // a change.
    connect(retentive_, &QCheckBox::clicked, this, &CounterDialog::MarkModified);
    auto* presetRow = new QHBoxLayout;
    presetRow->addWidget(presetFrame);
    presetRow->addStretch();
    presetRow->addWidget(retentive_);
    Body()->addWidget(inputFrame);
    Body()->addLayout(presetRow);

    auto* status = new QGridLayout;
    for (int i = 0; i < 4; ++i) states_[i] = Named<QLabel>(Indexed("Label2", i));
    count_ = Named<QLabel>("Label3");
    count_->setFrameShape(QFrame::Box);
    count_->setAlignment(Qt::AlignCenter);
    count_->setMinimumWidth(count_->fontMetrics().horizontalAdvance("0000000") + 8);
    // The first three rows hold the inputs in table order. The output, states_[3], goes to the
    // right of the last one and spans the two columns under the count.
    status->addWidget(states_[0], 0, 0);
    status->addWidget(states_[1], 1, 0);
    status->addWidget(states_[2], 2, 0);
    status->addWidget(Captioned<QLabel>(Text::CurrentValue, "Label4"), 0, 1, Qt::AlignRight);
    status->addWidget(count_, 0, 2);
    status->addWidget(states_[3], 2, 1, 1, 2);
    status->setColumnStretch(0, 1);
    Status()->addLayout(status);
    FinishFrame();
}

void CounterDialog::LoadFields(int block) {
    const CounterSettings counter = ReadCounter(gbytCounterParams[block]);
    retentive_->setChecked(counter.retentive);
    preset_->setText(CountText(counter.preset));
    // A tick means that the ladder has a coil of this counter with that function, not that the
    // input is on at the moment.
    for (int i = 0; i < 3; ++i) inputs_[i]->setChecked(HasCoil(ElementKind::C, block, kInputs[i].function));
}

void CounterDialog::NormalizePreset() {
    // An empty box reads as 0, and a number above kLargestCount becomes kLargestCount. The text is
    // then rewritten in the form CountText gives it, but only when it differs, since setText also
    // moves the cursor.
    const QString text = CountText(std::min(static_cast<int>(ValueOf(preset_->text())), kLargestCount));
    if (preset_->text() != text) preset_->setText(text);
}

void CounterDialog::PrepareSave() {
    // A save can come while the box still has the focus and editingFinished has not been sent, and
    // SaveFields stores the value without limiting it.
    NormalizePreset();
}

void CounterDialog::SaveFields(int block) {
    // Must be read before WriteCounter replaces the row, because the old retentive option is
    // compared with the new one. For example, a count of 37 goes to 0 when the option is switched
    // on, but stays 37 when only the preset changes.
    const CounterSettings stored = ReadCounter(gbytCounterParams[block]);
    const CounterSettings counter{.locked = ChosenLocked(),
                                  .retentive = retentive_->isChecked(),
                                  .preset = static_cast<int>(ValueOf(preset_->text()))};
    // A counter that becomes retentive, or stops being so, starts from zero.
    if (counter.retentive != stored.retentive && !gblnSimRunning) gsngCounterValue[block] = 0;
    WriteCounter(counter, gbytCounterParams[block]);
}

void CounterDialog::AfterSave() {
    if (IsRunMode()) ComputeCounterPresets();
}

void CounterDialog::SetUpRunMode(bool unlocked) {
    // Whether a counter is retentive cannot be changed during a simulation, even in an unlocked
    // block; only the preset follows the lock.
    retentive_->setEnabled(false);
    preset_->setEnabled(unlocked);
}

void CounterDialog::RefreshLive() {
    ShowIfChanged(count_, CountText(gsngCounterValue[Block()]));
    ShowOutputState(states_[3]);
    for (int i = 0; i < 3; ++i) ShowInputState(states_[i], kInputs[i].function, kInputs[i].texts);
}
