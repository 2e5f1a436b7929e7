/*
 * Builds the rows of controls once, then carries values both ways. A click or a bar movement
 * writes the simulation's value first and then calls ShowState, which copies all values back to
 * the controls with their signals blocked. ShowModelAndModules separately decides which rows and
 * analog controls are visible and whether they take input. Index arithmetic ties the controls to
 * the values, so both sides must keep the same row order.
 */
#include "simulation/ui/simulated_io_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QScrollBar>

#include "core/ladder_program.h"
#include "platform/ui/title_bar.h"
#include "shell/run_flags.h"
#include "shell/ui/controls.h"
#include "shell/ui/windows.h"
#include "simulation/ui/output_lamp.h"

namespace {

constexpr std::array<char, kModuleRowCount> kInputLetters{'I', 'J', 'K', 'L'};
constexpr std::array<char, kModuleRowCount> kOutputLetters{'Q', 'U', 'V', 'W'};
constexpr int kAnalogPageStep = 10;
constexpr int kBarWidth = 72;  // pixels, room for the value's whole range at a usable step

// Puts a value into a control without the control reporting it back as the user's.
template <typename Control, typename Value>
void ShowQuietly(Control* control, const Value& value, void (Control::*set)(Value)) {
    // Without the block, setValue would emit valueChanged, and its handler would write the value
    // again and re-enter ShowState. The earlier blocking state is put back, not simply false, so a
    // control that was already blocked stays so.
    const bool blocked = control->blockSignals(true);
    (control->*set)(value);
    control->blockSignals(blocked);
}

}  // namespace

SimulatedIoWindow::SimulatedIoWindow(QWidget* owner) : QWidget(owner) {
    SetTitleBarOnly(this, Qt::Tool, CloseBox::No);
    setObjectName("I_O_form");
    SetCaption(this, Text::SimulateIo);
    SetHelpTopic(this, HelpTopic::SimulationWithPc);
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* frame = Named<QFrame>("Picture2");
    frame->setFrameShape(QFrame::StyledPanel);
    auto* stack = new QVBoxLayout(frame);
    stack->setContentsMargins(4, 4, 4, 4);
    stack->setSpacing(2);
    for (int row = 0; row < kModuleRowCount; ++row) stack->addWidget(MakeRow(row));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Both calls use the control pointers without a null check, so they must follow the loop that
    // makes all the rows.
    ShowModelAndModules();
    ShowState();
    KeepOnScreen(this);
}

QWidget* SimulatedIoWindow::MakeRow(int row) {
    auto* box = Named<QWidget>(Indexed("Picture1", row));
    // A module that is not fitted leaves its place empty, so the window keeps its size.
    QSizePolicy policy = box->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    box->setSizePolicy(policy);
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(2, 1, 2, 1);
    line->setSpacing(6);

    for (int k = 0; k < kInputsPerRow; ++k) {
        // Numbering runs on through the rows: with eight switches a row, row 2 and k = 3 give
        // input 19, captioned K4.
        const int input = row * kInputsPerRow + k;
        auto* check = Named<QCheckBox>(Indexed("Check1", input), QString("%1%2").arg(kInputLetters[row]).arg(k + 1));
        // clicked is not emitted by setChecked, so only a real or simulated click gets here.
        connect(check, &QCheckBox::clicked, this, [this, input](bool on) {
            SetSimulatedInput(input, on);
            ShowState();
        });
        inputs_[input] = check;
        line->addWidget(check);
    }
    line->addSpacing(8);
    for (int k = 0; k < kAnalogPerRow; ++k) {
        const int analog = row * kAnalogPerRow + k;
        auto* bar = Named<QScrollBar>(Indexed("HScroll1", analog), Qt::Horizontal);
        bar->setRange(0, kLargestAnalogValue);
        bar->setPageStep(kAnalogPageStep);
        bar->setFixedWidth(kBarWidth);
        connect(bar, &QScrollBar::valueChanged, this, [this, analog](int value) {
            SetAnalogValue(analog, value);
            ShowState();
        });
        auto* label = Named<QLabel>(Indexed("Label1", analog));
        // Room for the sample text is reserved because the window's size follows its layout, and a
        // growing number could otherwise resize it.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance("V8 = 0000 "));
        bars_[analog] = bar;
        valueLabels_[analog] = label;
        line->addWidget(bar);
        line->addWidget(label);
    }
    line->addSpacing(8);
    for (int k = 0; k < kOutputsPerRow; ++k) {
        const int output = row * kOutputsPerRow + k;
        auto* lamp = Named<OutputLamp>(Indexed("Shape1", output));
        auto* caption = Named<QLabel>(Indexed("Label2", output), QString("%1%2").arg(kOutputLetters[row]).arg(k + 1));
        lamps_[output] = lamp;
        line->addWidget(lamp);
        line->addWidget(caption);
    }
    line->addStretch();
    rows_[row] = box;
    return box;
}

void SimulatedIoWindow::ShowModelAndModules() {
    const bool analog = !IsAcModel();
    for (int row = 0; row < kModuleRowCount; ++row) {
        // Row 0 is the base unit and always shows; row 1 asks for module 0, and so on.
        rows_[row]->setVisible(row == 0 || IsModuleFitted(row - 1));
        rows_[row]->setEnabled(!gblnSimWithDevice);
        for (int k = 0; k < kAnalogPerRow; ++k) {
            // Unlike a hidden row, hidden bars and labels give up their room, so the lamps move
            // left.
            bars_[row * kAnalogPerRow + k]->setVisible(analog);
            valueLabels_[row * kAnalogPerRow + k]->setVisible(analog);
        }
    }
}

void SimulatedIoWindow::ShowState() {
    for (int input = 0; input < kSimulatedInputCount; ++input) {
        if (inputs_[input]->isChecked() != gblnSimulatedInputs[input]) {
            // The template arguments are spelled out because setChecked belongs to QAbstractButton
            // while the pointer is a QCheckBox; deduction would find two different types for
            // Control.
            ShowQuietly<QAbstractButton, bool>(inputs_[input], gblnSimulatedInputs[input],
                                               &QAbstractButton::setChecked);
        }
    }
    for (int analog = 0; analog < kAnalogInputCount; ++analog) {
        if (bars_[analog]->value() != gintAnalogInputs[analog]) {
            ShowQuietly<QAbstractSlider, int>(bars_[analog], gintAnalogInputs[analog], &QAbstractSlider::setValue);
        }
        const QString text = AnalogValueText(analog);
        if (valueLabels_[analog]->text() != text) valueLabels_[analog]->setText(text);
    }
    for (int output = 0; output < kOutputLampCount; ++output) lamps_[output]->SetLit(gblnOutputLamps[output]);
}

void SimulatedIoWindow::PlaceAtOwnersFoot() {
    auto* owner = qobject_cast<QMainWindow*>(parentWidget());
    if (!owner) return;
    adjustSize();
    const QRect frame = owner->frameGeometry();
    // Until the window system has added a frame, both heights are equal and 24 pixels stand in for
    // the title bar: a height of 120 counts as 144, but a known frame height of 148 is used as it
    // is.
    const int frameHeight = frameGeometry().height() > height() ? frameGeometry().height() : height() + 24;
    move(frame.left(), frame.bottom() - frameHeight - glngStatusBarOffset);
}

void SimulatedIoWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first showing places the window; later ones leave it where the user moved it.
    if (!placed_) {
        placed_ = true;
        PlaceAtOwnersFoot();
    }
    ShowModelAndModules();
}

void SimulatedIoWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The same event type also reports losing activation, which isActiveWindow filters out.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) ShowModelAndModules();
}

void SimulatedIoWindow::closeEvent(QCloseEvent* event) {
    // Deleting the window does not pass through this handler, so CloseIoWindow can remove it
    // whatever the flag says.
    if (gblnSimRunning) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void SimulatedIoWindow::keyPressEvent(QKeyEvent* event) {
    // The stop key is handled here too, for when this window has the keyboard instead of the main
    // window. Only Shift is tested, so further modifiers held with it do not matter.
    if (event->key() == Qt::Key_F5 && (event->modifiers() & Qt::ShiftModifier)) {
        RequestSimulationStop();
        return;
    }
    QWidget::keyPressEvent(event);
}
