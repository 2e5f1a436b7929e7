/*
 * Edits a timer's mode and presets and shows its running times. The selected row of the mode grid
 * is the mode itself; ShowMode adapts captions, diagram and the second preset to it, and
 * ModeChosen adds the least presets when the user picks another. LoadFields and SaveFields move
 * the values between the widgets and the block's stored parameters, and saving also raises the
 * flags that record a changed base or preset. In run mode only the preset digits can be edited,
 * and RefreshLive writes elapsed times and input states from the run arrays.
 */
#include "blocks/ui/timer_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextEdit>

#include "blocks/block_events.h"
#include "blocks/block_rows.h"
#include "blocks/timer_modes.h"
#include "blocks/ui/live_label.h"
#include "blocks/ui/preset_boxes.h"
#include "blocks/ui/timing_diagram_view.h"
#include "core/run_state.h"
#include "shell/ui/controls.h"

namespace {

const FrameNames kNames{"timer_form", "Command3", "Command4", "Option1(0)", "Option1(1)",   "Frame1",
                        "Check1(2)",  "Combo1",   "Frame5",   "Text2",      "timer_running"};

constexpr InputTexts kTriggerTexts{Text::TriggerUnconnected, Text::TriggerActive, Text::TriggerNotActive};
constexpr InputTexts kResetTexts{Text::ResetUnconnected, Text::ResetActive, Text::ResetNotActive};

}  // namespace

TimerDialog::TimerDialog(QWidget* parent) : BlockDialog(BlockKind::Timer, kNames, parent) {
    auto* modeFrame = Captioned<QGroupBox>(Text::Mode, "Frame4");
    modeFrame_ = modeFrame;
    modeGrid_ = Named<QTableWidget>("gd1", kTimerModeCount, 2);
    modeGrid_->verticalHeader()->hide();
    modeGrid_->setHorizontalHeaderLabels({"", ""});
    modeGrid_->horizontalHeader()->setStretchLastSection(true);
    modeGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    modeGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
    modeGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    modeGrid_->setTabKeyNavigation(false);  // Tab leaves the grid for the next control
    modeGrid_->verticalHeader()->setDefaultSectionSize(modeGrid_->fontMetrics().height() + 4);
    // Row number and mode number are the same; ChosenMode, ModeChosen and LoadFields depend on it,
    // so the rows must not be sorted or moved.
    for (int mode = 0; mode < kTimerModeCount; ++mode) {
        modeGrid_->setItem(mode, 0, new QTableWidgetItem(ModeLetter(mode)));
        modeGrid_->setItem(mode, 1, new QTableWidgetItem(ModeName(mode)));
    }
    modeGrid_->resizeColumnToContents(0);
    // Measures a sample row in the current font, so the column follows the font size.
    modeGrid_->setMinimumWidth(modeGrid_->fontMetrics().horizontalAdvance("M  Equal/Unequal OFF/ON 2   ") + 40);
    modeGrid_->setFixedHeight(kDiagramSize.height());
    // Fires for the mouse, the keys and setCurrentCell alike, which is why ModeChosen has to ask
    // whether a block is loading.
    connect(modeGrid_, &QTableWidget::currentCellChanged, this, [this](int row) { ModeChosen(row); });
    // Marks the dialog modified even when the row clicked is already the current one, a case that
    // currentCellChanged does not report.
    connect(modeGrid_, &QTableWidget::cellClicked, this, &TimerDialog::MarkModified);
    diagram_ = new TimingDiagramView(Indexed("Picture2", 0));
    auto* modeRow = new QHBoxLayout(modeFrame);
    modeRow->addWidget(modeGrid_, 1);
    modeRow->addWidget(diagram_);

    auto* descriptionFrame = Named<QGroupBox>("Frame6");
    descriptionFrame->setTitle("Mode Description");
    description_ = Named<QTextEdit>("txtDescription");
    description_->setReadOnly(true);
    description_->setFixedHeight(description_->fontMetrics().height() * 6);
    (new QVBoxLayout(descriptionFrame))->addWidget(description_);

    // The numbers become object names in the order first box, second box, colon, first unit
    // option. The four time groups share one numbering: this one has options 0 to 2, the On time 3
    // to 5, preset2_ 6 to 8 and the Off time 9 to 11, so no name occurs twice.
    preset1_ = new PresetBoxes(Indexed("Frame2", 0), {0, 1, 0, 0});
    preset2_ = new PresetBoxes(Indexed("Frame2", 2), {5, 4, 2, 6});
    SetCaption(preset1_, Text::TimerSp);
    SetCaption(preset2_, Text::TimerSpOff);
    for (PresetBoxes* preset : {preset1_, preset2_}) {
        connect(preset, &PresetBoxes::Edited, this, [this] {
            MarkModified();
            EnableTimerUpdate();
        });
        connect(preset, &PresetBoxes::UnitChosen, this, &TimerDialog::MarkModified);
    }
    auto* inputs = Captioned<QGroupBox>(Text::InputStatus, "Frame3");
    trigger_ = Captioned<QCheckBox>(Text::Trigger, Indexed("Check1", 0));
    reset_ = Captioned<QCheckBox>(Text::Reset, Indexed("Check1", 1));
    auto* inputColumn = new QVBoxLayout(inputs);
    for (QCheckBox* box : {trigger_, reset_}) {
        // Display only: LoadFields checks them when the program has a trigger or reset coil for
        // the timer.
        box->setEnabled(false);
        inputColumn->addWidget(box);
    }
    auto* presets = new QHBoxLayout;
    presets->addWidget(preset1_);
    presets->addWidget(preset2_);
    presets->addStretch();
    presets->addWidget(inputs);

    Body()->addWidget(modeFrame);
    Body()->addWidget(descriptionFrame);
    Body()->addLayout(presets);

    auto* stateColumn = new QVBoxLayout;
    const std::array<const char*, 3> startTexts{"Trigger:", "Reset:", "Output:"};
    for (int i = 0; i < 3; ++i) {
        states_[i] = Named<QLabel>(Indexed("Label6", i), startTexts[i]);
        stateColumn->addWidget(states_[i]);
    }
    onTime_ = new LiveTimeBoxes(Indexed("Frame2", 1), {2, 3, 1, 3});
    offTime_ = new LiveTimeBoxes(Indexed("Frame2", 3), {7, 6, 3, 9});
    SetCaption(onTime_, Text::OnTime);
    SetCaption(offTime_, Text::OffTime);
    auto* live = new QHBoxLayout;
    live->addLayout(stateColumn, 1);
    live->addWidget(onTime_);
    live->addWidget(offTime_);
    Status()->addLayout(live);
    FinishFrame();
    // Comes last because setTabOrder needs its widgets to exist and to belong to the same window.
    SetFocusOrder();
}

// Locked, the selector, the mode grid, each preset with its units, OK and Cancel, then the comment: so the dialog
// opens on the Locked option, or on the first preset box while a simulation runs, or on Close for a locked timer.
void TimerDialog::SetFocusOrder() {
    const auto named = [this](const char* name) { return findChild<QWidget*>(name); };
    std::vector<QWidget*> chain{named("Option1(0)"), named("Option1(1)"), named("Combo1"), modeGrid_};
    for (const PresetBoxes* preset : {preset1_, preset2_}) {
        chain.push_back(preset->FirstBox());
        // The second box is in the chain even when the unit hides it; Qt passes over hidden and
        // disabled widgets when Tab is pressed.
        chain.push_back(preset->SecondBox());
        chain.insert(chain.end(), preset->UnitOptions().begin(), preset->UnitOptions().end());
    }
    chain.insert(chain.end(), {OkButton(), named("Command4"), named("Text2")});
    // Links neighbours pair by pair from the front, so each call extends the order made by the one
    // before it.
    for (std::size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

int TimerDialog::ChosenMode() const {
    // Without a current row the grid reports -1, which is taken as mode 0.
    return std::clamp(modeGrid_->currentRow(), 0, kTimerModeCount - 1);
}

// Changes only what is displayed and leaves the preset values alone, so LoadFields can call it
// after filling them in.
void TimerDialog::ShowMode(int mode) {
    const bool two = HasTwoPresets(mode);
    SetCaption(preset1_, two ? Text::TimerSpOn : Text::TimerSp);
    preset2_->setVisible(two);
    description_->setPlainText(ModeDescription(mode));
    description_->moveCursor(QTextCursor::Start);
    diagram_->SetMode(mode);
    offTime_->setEnabled(two);
}

// A new mode, chosen with the mouse or the keys: its captions, description and diagram, and the least presets.
void TimerDialog::ModeChosen(int row) {
    // The row is -1 when the grid loses its current cell. While a block loads, the call is dropped
    // too, or the least presets would overwrite the stored ones.
    if (IsLoading() || row < 0 || row >= kTimerModeCount) return;
    MarkModified();
    ShowMode(row);
    // Both presets are reset, the second even if the mode hides it; each keeps the unit it had.
    preset1_->ShowLeast();
    preset2_->ShowLeast();
}

void TimerDialog::LoadFields(int block) {
    const TimerSettings timer = ReadTimer(gbytTimerParams[block]);
    preset1_->ShowPreset(timer.preset1);
    preset2_->ShowPreset(timer.preset2);
    // The live groups take over the units of the presets and start from zero.
    onTime_->SetUnit(timer.preset1.base);
    offTime_->SetUnit(timer.preset2.base);
    // ModeChosen ignores the signal from this call while IsLoading holds, so ShowMode is called
    // directly afterwards.
    modeGrid_->setCurrentCell(timer.mode, 1);
    ShowMode(timer.mode);
    trigger_->setChecked(HasCoil(ElementKind::T, block, CoilFunction::Trigger));
    reset_->setChecked(HasCoil(ElementKind::T, block, CoilFunction::Reset));
}

void TimerDialog::PrepareSave() {
    // Preset limits the values anyway; this makes the boxes show what is about to be stored, for
    // example 00:01 for 00:00.
    preset1_->Normalize();
    preset2_->Normalize();
}

void TimerDialog::SaveFields(int block) {
    // Read before WriteTimer overwrites the parameters, because the comparison at the end needs
    // the old mode.
    const int storedMode = ReadTimer(gbytTimerParams[block]).mode;
    const TimerSettings timer{
        .locked = ChosenLocked(), .mode = ChosenMode(), .preset1 = preset1_->Preset(), .preset2 = preset2_->Preset()};
    const TimerChange change = WriteTimer(timer, gbytTimerParams[block]);
    // The flags are only set here, never cleared, so a save without a change does not wipe out an
    // earlier one.
    if (change.baseChanged) gblnTimerBaseChanged[block] = true;
    if (change.presetChanged) gblnTimerPresetChanged[block] = true;
    // Items that show the off time of a timer that no longer has one go; any other change keeps them.
    if (HasTwoPresets(storedMode) && !HasTwoPresets(timer.mode)) emit TheBlockEvents().TimerItemsObsolete(block + 1);
}

void TimerDialog::AfterSave() {
    // A simulation in progress gets its presets recomputed from the parameters just saved; outside
    // run mode nothing is computed here.
    if (IsRunMode()) ComputeTimerPresets();
}

void TimerDialog::SetUpRunMode(bool unlocked) {
    // Mode and units stay fixed in run mode even for an unlocked timer; the unlocked state opens
    // only the preset boxes.
    modeFrame_->setEnabled(false);
    for (PresetBoxes* preset : {preset1_, preset2_}) {
        for (QRadioButton* option : preset->findChildren<QRadioButton*>()) option->setEnabled(false);
        preset->FirstBox()->setEnabled(unlocked);
        preset->SecondBox()->setEnabled(unlocked);
    }
    onTime_->ShowTime(0, onTime_->Unit());
    offTime_->ShowTime(0, offTime_->Unit());
}

void TimerDialog::EnableTimerUpdate() {
    if (!IsRunMode()) return;
    // The second preset counts only in a mode that uses it, so a hidden zero cannot block Update.
    const bool zero = preset1_->ReadsZero() || (HasTwoPresets(ChosenMode()) && preset2_->ReadsZero());
    SetUpdateEnabled(!zero);
}

void TimerDialog::RefreshLive() {
    const int block = Block();
    const Byte bases = gbytTimerParams[block][TimerField::TimeBases];
    // One byte holds both units, the first preset's in the low four bits and the second's in the
    // high four: 0x21 gives 1 for the first and 2 for the second.
    const TimeBase base1 = TimeBaseOf(bases & 0x0F);
    const TimeBase base2 = TimeBaseOf(bases >> 4);
    const Byte phase = gbytTimerPhase[block];
    const double elapsed = gsngTimerElapsed[block];
    // Phases 0 and 1 count on the On time and phase 2 on the Off time, with the other group at
    // zero. In a phase above 2 both groups keep what they last showed.
    if (phase <= 1) {
        offTime_->ShowTime(0, base2);
        // Capped at the preset, so an elapsed 5.1 s against a preset of 5.0 s shows 5.0.
        onTime_->ShowTime(std::min(elapsed, gsngTimerPreset1[block]), base1);
    } else if (phase == 2) {
        onTime_->ShowTime(0, base1);
        offTime_->ShowTime(std::min(elapsed, gsngTimerPreset2[block]), base2);
    }
    // The indexes follow the start texts in the constructor: 0 trigger, 1 reset, 2 output.
    ShowOutputState(states_[2]);
    ShowInputState(states_[0], CoilFunction::Trigger, kTriggerTexts);
    ShowInputState(states_[1], CoilFunction::Reset, kResetTexts);
}
