/*
 * Provides the common frame of the block dialogs and controls when a block is loaded, checked and
 * saved, leaving the kind's own fields to virtual methods. A derived constructor fills the body
 * and status layouts and ends with FinishFrame; the first show then runs Activate, which settles
 * run mode and loads the current block. Edits set modified_, and Save does nothing more than
 * PrepareSave without it. loading_ is set while code fills the widgets, so that this does not
 * count as an edit or a change of block.
 */
#include "blocks/ui/block_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "blocks/block_events.h"
#include "blocks/ui/live_label.h"
#include "blocks/ui/numeric_box.h"
#include "core/ladder_program.h"
#include "core/run_state.h"
#include "platform/code_page.h"
#include "platform/user.h"
#include "shell/run_flags.h"
#include "shell/ui/artwork.h"
#include "shell/ui/controls.h"
#include "shell/ui/text_filters.h"
#include "shell/ui/windows.h"

namespace {

// One slot for each kind. QPointer turns null when its dialog is destroyed, so the destructor has
// nothing to clear.
std::array<QPointer<BlockDialog>, kBlockKindCount> gOpenDialogs;

}  // namespace

// True from construction to destruction, even while the dialog is hidden.
bool IsDialogLoaded(BlockKind kind) {
    return !gOpenDialogs[static_cast<int>(kind)].isNull();
}

BlockDialog* OpenDialog(BlockKind kind) {
    return gOpenDialogs[static_cast<int>(kind)].data();
}

BlockDialog::BlockDialog(BlockKind kind, const FrameNames& names, QWidget* parent) : QDialog(parent), kind_(kind) {
    gOpenDialogs[static_cast<int>(kind)] = this;
    setObjectName(names.window);
    setWindowIcon(LoadIcon("zorsoft"));
    SetCaption(this, InfoOf(kind).caption);

    auto* lockedFrame = Captioned<QGroupBox>(Text::Locked, names.lockedFrame);
    yes_ = Named<QRadioButton>(names.yes, "Yes");
    no_ = Named<QRadioButton>(names.no, "No");
    no_->setChecked(true);
    auto* lockedRow = new QHBoxLayout(lockedFrame);
    lockedRow->addWidget(yes_);
    lockedRow->addWidget(no_);
    // The lock options use MarkModified rather than MarkEdited because they are disabled during a
    // simulation, when Update would need enabling.
    connect(yes_, &QRadioButton::clicked, this, &BlockDialog::MarkModified);
    connect(no_, &QRadioButton::clicked, this, &BlockDialog::MarkModified);

    used_ = Captioned<QCheckBox>(Text::UsedInProgram, names.used);
    used_->setEnabled(false);

    selector_ = Named<QComboBox>(names.selector);
    const BlockKindInfo& info = InfoOf(kind);
    // Names count from 1 and items from 0: item 0 shows the prefix followed by 1.
    for (int block = 1; block <= info.count; ++block)
        selector_->addItem(QString::fromUtf8(info.prefix) + QString::number(block));
    // Connected after the list is filled, because the first addItem changes the index from -1 to
    // 0. That would run ChangeBlock and load fields before the derived dialog is built.
    connect(selector_, &QComboBox::currentIndexChanged, this, &BlockDialog::ChangeBlock);

    auto* top = new QHBoxLayout;
    top->addWidget(lockedFrame);
    top->addSpacing(24);
    top->addWidget(used_);
    top->addStretch();
    top->addWidget(selector_);

    body_ = new QVBoxLayout;

    commentFrame_ = Captioned<QGroupBox>(Text::MenuComments, names.commentFrame);
    comment_ = Named<QLineEdit>(names.comment);
    FilterComment(comment_);
    SelectAllOnFocus(comment_);
    connect(comment_, &QLineEdit::textEdited, this, &BlockDialog::MarkModified);
    (new QVBoxLayout(commentFrame_))->addWidget(comment_);

    statusFrame_ = Captioned<QGroupBox>(Text::CurrentStatus, names.status);
    status_ = new QVBoxLayout(statusFrame_);
    statusFrame_->hide();

    auto* separator = new QFrame;
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);

    auto* picture = new QLabel;
    picture->setPixmap(LoadPicture("function_block", {32, 32}));
    okButton_ = Captioned<QPushButton>(Text::Ok, names.ok);
    okButton_->setDefault(true);
    okButton_->setAutoDefault(true);
    cancelButton_ = Captioned<QPushButton>(Text::Cancel, names.cancel);
    connect(okButton_, &QPushButton::clicked, this, &BlockDialog::OkClicked);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(picture);
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(body_);
    layout->addWidget(commentFrame_);
    layout->addWidget(statusFrame_);
    layout->addWidget(separator);
    layout->addLayout(buttons);
}

BlockDialog::~BlockDialog() = default;

// To be called at the end of the derived constructor: the loop finds just the option buttons that
// exist by then, and one added later would miss the focus handling.
void BlockDialog::FinishFrame() {
    ApplyLanguage(this);
    FinishDialog(this, objectName(), InfoOf(kind_).help);
    for (QRadioButton* option : findChildren<QRadioButton*>()) option->installEventFilter(this);
}

// Tab, and the first focus when the window opens, enter a group of options at its chosen one, from where the arrow
// keys choose another.
bool BlockDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusIn) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    auto* option = qobject_cast<QRadioButton*>(watched);
    // Mouse clicks and arrow keys give other focus reasons and pass through, so they can still
    // reach an unchecked option.
    if (!option || option->isChecked() ||
        (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ActiveWindowFocusReason))
        return false;
    // Looks at direct children of the same parent, so a checked option in another group is not
    // taken. With No checked, tabbing onto Yes moves the focus to No.
    for (QRadioButton* sibling : option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        if (sibling->isChecked() && sibling->isEnabled() && sibling->autoExclusive()) {
            sibling->setFocus(reason);
            break;
        }
    }
    return false;
}

// Clamps the shared current block to the kind's range, so the result can index the parameter
// tables even if the stored number is outside it.
int BlockDialog::Block() const {
    return std::clamp(CurrentBlock(kind_), 0, InfoOf(kind_).count - 1);
}

void BlockDialog::ShowOutputState(QLabel* label) const {
    const bool on = gintElementState[InfoOf(InfoOf(kind_).element).stateBase + Block()] == 1;
    ShowIfChanged(label, GetText(on ? Text::OutputActive : Text::OutputNotActive));
}

void BlockDialog::ShowInputState(QLabel* label, CoilFunction function, const InputTexts& texts) const {
    // An empty result means that no coil drives this input, which has its own text apart from
    // active and not active.
    const std::optional<bool> state = DrivenCoilState(InfoOf(kind_).element, function, Block());
    ShowIfChanged(label, GetText(!state ? texts.unconnected : *state ? texts.active : texts.notActive));
}

bool BlockDialog::ChosenLocked() const {
    return yes_->isChecked();
}

void BlockDialog::MarkModified() {
    if (!loading_) modified_ = true;
}

void BlockDialog::MarkEdited() {
    MarkModified();
    SetUpdateEnabled(true);
}

// Has an effect during a simulation alone; otherwise OK stays enabled whether or not something was
// edited.
void BlockDialog::SetUpdateEnabled(bool enabled) {
    if (runMode_) okButton_->setEnabled(enabled);
}

void BlockDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Waits for the first show because loading calls virtual methods, which would not reach the
    // derived class from the base constructor.
    if (!activated_) Activate();
}

void BlockDialog::Activate() {
    activated_ = true;
    // Read once here; the dialog keeps this mode even if the simulation starts or stops later.
    runMode_ = gblnSimRunning;
    CurrentBlock(kind_) = Block();
    // Keeps ChangeBlock from reacting to the selector. Load is called explicitly instead, since
    // setCurrentIndex emits nothing when the index is already right.
    loading_ = true;
    selector_->setCurrentIndex(Block());
    loading_ = false;
    Load();

    // Must follow Load, which sets the lock options from the block's flags.
    const bool unlocked = no_->isChecked();
    selector_->setEnabled(!runMode_);
    yes_->setEnabled(!runMode_);
    no_->setEnabled(!runMode_);
    commentFrame_->setVisible(!runMode_);
    statusFrame_->setVisible(runMode_);
    SetCaption(okButton_, runMode_ ? Text::Update : Text::Ok);
    SetCaption(cancelButton_, runMode_ ? Text::Close : Text::Cancel);
    // Update starts disabled and is enabled by the first edit through MarkEdited.
    okButton_->setEnabled(!runMode_);
    loading_ = true;
    if (runMode_) SetUpRunMode(unlocked);
    loading_ = false;
    // Fills the live values at once, after the fields they may depend on are loaded.
    if (runMode_) RefreshLive();
    modified_ = false;
}

void BlockDialog::Load() {
    const int block = Block();
    loading_ = true;
    // The first parameter byte of each kind holds the flags, among them the lock bit.
    const Byte flags = [&] {
        switch (kind_) {
            case BlockKind::Timer: return gbytTimerParams[block][0];
            case BlockKind::Counter: return gbytCounterParams[block][0];
            case BlockKind::Compare: return gbytCompareParams[block][0];
            case BlockKind::Analog: return gbytAnalogParams[block][0];
            case BlockKind::TimeSwitch: return gbytTimeSwitchParams[block][0];
        }
        return Byte{0};
    }();
    ((flags & BlockFlag::Locked) != 0 ? yes_ : no_)->setChecked(true);
    comment_->setText(FromCodePage(CommentOf(InfoOf(kind_).element, block)));
    LoadFields(block);
    used_->setChecked(IsNamedInLadder(kind_, block));
    loading_ = false;
    modified_ = false;
}

void BlockDialog::ChangeBlock(int index) {
    if (loading_ || index < 0) return;
    // CurrentBlock still holds the block being left, so both the question and Save refer to it.
    // Leaving index 2 asks about block 3; any answer but Yes drops the edits when Load refills the
    // fields.
    if (modified_) {
        const QString question = GetText(InfoOf(kind_).savePrompt) + QString::number(Block() + 1) + " ?";
        if (ShowMessage(question, Icon::None, Buttons::YesNo) == Answer::Yes) Save();
    }
    CurrentBlock(kind_) = index;
    Load();
}

void BlockDialog::Save() {
    // Runs before the test of modified_, so a change that this step marks is still saved.
    PrepareSave();
    if (!modified_) return;
    gblnProgramModified = true;
    modified_ = false;
    if (!SaveAllowed()) return;
    const int block = Block();
    SaveFields(block);
    SaveComment(block);
    // Sent after both fields and comment are stored, so that receivers read the new values.
    emit TheBlockEvents().BlockSaved();
}

void BlockDialog::SaveComment(int block) {
    if (runMode_) return;  // the comment cannot change while a simulation runs
    CommentOf(InfoOf(kind_).element, block) = ToCodePage(KeepOnly(comment_->text(), IsCommentCharacter));
}

void BlockDialog::OkClicked() {
    // A refusal leaves the dialog open with its edits. AfterSave runs even when Save found nothing
    // to write, and during a simulation the dialog stays open for further updates.
    if (!CheckOk()) return;
    Save();
    AfterSave();
    if (!runMode_) accept();
}
