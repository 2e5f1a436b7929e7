/*
 * Builds the dialog for picking a live value and keeps its controls in step with choice_, which
 * holds the state. Handlers write the user's picks to choice_, and ShowChoice then reads back what
 * to enable, show and caption. OK lets choice_ check the pick: a refusal shows a message and
 * leaves the dialog open, while an accepted pick is stored in token_ before the dialog closes.
 */
#include "messages/ui/embedded_data_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/user.h"
#include "shell/ui/artwork.h"
#include "shell/ui/controls.h"
#include "shell/ui/windows.h"

namespace {

// One line of the dialog: the kind it selects, the object name of its radio button and its
// caption.
struct KindRow {
    DataKind kind;
    const char* name;
    Text caption;
};

// The order matters. A row's position gives its printed number, its slot in kinds_ and, for the
// first three, its list, so counter, timer and analog must stay in front in this order. kinds_ has
// room for exactly these five.
constexpr std::array kKindRows{
    KindRow{DataKind::Counter, "optCounter", Text::Counters},
    KindRow{DataKind::Timer, "optTimer", Text::Timers},
    KindRow{DataKind::Analog, "optAnalog", Text::AnalogFunctions},
    KindRow{DataKind::Date, "optDate", Text::Date},
    KindRow{DataKind::Time, "optTime", Text::Time},
};

QComboBox* NumberList(const QString& name, const QStringList& entries) {
    auto* list = Named<QComboBox>(name);
    list->addItems(entries);
    // Filling an empty combo box selects its first entry; -1 undoes that, so no number looks
    // chosen before the user picks one.
    list->setCurrentIndex(-1);
    // Gives the list a usable width even when it has no entries.
    list->setMinimumContentsLength(8);
    return list;
}

QStringList Numbers(const std::vector<int>& numbers) {
    QStringList texts;
    for (const int n : numbers) texts << QString::number(n);
    return texts;
}

}  // namespace

EmbeddedDataDialog::EmbeddedDataDialog(QWidget* owner) : QDialog(owner) {
    SetCaption(this, Text::EmbeddedData);
    setWindowIcon(LoadIcon("zorsoft"));
    counters_ = NumberList("cmbCounterNo", Numbers(choice_.Counters()));
    timers_ = NumberList("cmbTimerNo", Numbers(choice_.Timers()));
    analogInputs_ = NumberList("cmbAnalogNo", choice_.AnalogInputs());
    const std::array<QComboBox*, 3> lists{counters_, timers_, analogInputs_};

    auto* layout = new QGridLayout(this);
    auto* kindGroup = new QButtonGroup(this);
    for (int row = 0; row < std::ssize(kKindRows); ++row) {
        const KindRow& kind = kKindRows[row];
        auto* number = Named<QLabel>(Indexed("Label1", row), QString("%1.").arg(row + 1));
        kinds_[row] = Captioned<QRadioButton>(kind.caption, kind.name);
        kindGroup->addButton(kinds_[row]);
        layout->addWidget(number, row, 0);
        layout->addWidget(kinds_[row], row, 1);
        // Date and time have no number to pick, so rows 3 and 4 get no list.
        if (row < std::ssize(lists)) layout->addWidget(lists[row], row, 2);
        // The kind is captured by value because the handler outlives this pass of the loop.
        connect(kinds_[row], &QRadioButton::clicked, this, [this, kind = kind.kind] {
            choice_.ChooseKind(kind);
            ShowChoice();
        });
        // With its button disabled the analog kind cannot be clicked, so ShowChoice has no cause
        // to enable the analog list either.
        if (kind.kind == DataKind::Analog && !choice_.AnalogAvailable()) {
            for (QWidget* control : {static_cast<QWidget*>(number), static_cast<QWidget*>(kinds_[row])}) {
                control->setEnabled(false);
            }
        }
    }

    frame_ = Captioned<QGroupBox>(Text::DataOption, "Frame1");
    auto* optionLayout = new QVBoxLayout(frame_);
    auto* optionGroup = new QButtonGroup(this);
    for (int k = 0; k < kDataOptionCount; ++k) {
        options_[k] = Named<QRadioButton>(QString("Option%1").arg(k + 1));
        optionGroup->addButton(options_[k]);
        optionLayout->addWidget(options_[k]);
        connect(options_[k], &QRadioButton::clicked, this, [this, k] { choice_.ChooseDataOption(k); });
    }
    optionLayout->addStretch();
    frame_->setMinimumWidth(120);
    KeepRoomWhenHidden(frame_);
    // The frame spans the kind rows 0 to 4; the rule then takes row 5 and the answer buttons row
    // 6.
    layout->addWidget(frame_, 0, 3, static_cast<int>(kKindRows.size()), 1);

    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    layout->addWidget(rule, static_cast<int>(kKindRows.size()), 0, 1, 4);
    auto* ok = Captioned<QPushButton>(Text::Ok, "OKButton");
    auto* cancel = Captioned<QPushButton>(Text::Cancel, "CancelButton");
    ok->setDefault(true);
    auto* answers = new QHBoxLayout;
    answers->addStretch();
    answers->addWidget(ok);
    answers->addWidget(cancel);
    layout->addLayout(answers, static_cast<int>(kKindRows.size()) + 1, 0, 1, 4);

    // The activated signal reports only picks by the user, not index changes made in code. Counter
    // and timer picks refresh the data options; an analog pick leaves them as they are.
    connect(counters_, &QComboBox::activated, this, [this](int index) {
        choice_.ChooseCounter(index);
        ShowChoice();
    });
    connect(timers_, &QComboBox::activated, this, [this](int index) {
        choice_.ChooseTimer(index);
        ShowChoice();
    });
    connect(analogInputs_, &QComboBox::activated, this, [this](int index) { choice_.ChooseAnalog(index); });
    connect(ok, &QPushButton::clicked, this, [this] { OkClicked(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The data options come last in the tab order, after OK and Cancel.
    QWidget::setTabOrder(ok, cancel);
    // The chain names options 0 to 2 one by one, so it has to be extended if kDataOptionCount
    // grows.
    QWidget::setTabOrder(cancel, options_[0]);
    QWidget::setTabOrder(options_[0], options_[1]);
    QWidget::setTabOrder(options_[1], options_[2]);

    // Checking a button in code emits no clicked signal, so ChooseKind does not run. The first row
    // must therefore match the kind choice_ starts with, or the checked button and the enabled
    // list would disagree.
    kinds_[0]->setChecked(true);
    kinds_[0]->setFocus();
    ShowChoice();
    FinishDialog(this, "dlgSoftMsgEmbeddedData", HelpTopic::SoftTextMessages);
}

// Enables the list of the current kind alone; for a date or time all three are disabled. Call it
// after any change to choice_ that can affect the kind or the data options.
void EmbeddedDataDialog::ShowChoice() {
    const DataKind kind = choice_.Kind();
    counters_->setEnabled(kind == DataKind::Counter);
    timers_->setEnabled(kind == DataKind::Timer);
    analogInputs_->setEnabled(kind == DataKind::Analog);
    frame_->setVisible(choice_.FrameShown());
    for (int k = 0; k < kDataOptionCount; ++k) {
        const DataOptionView& option = choice_.DataOptions()[k];
        options_[k]->setVisible(option.shown);
        SetCaption(options_[k], option.caption);
    }
}

void EmbeddedDataDialog::OkClicked() {
    // A refusal returns before token_ is touched, so the token stays as constructed until a pick
    // passes the check.
    if (const auto refusal = choice_.Check()) {
        ShowMessage(GetText(refusal->text), refusal->withIcon ? Icon::Information : Icon::None);
        return;
    }
    token_ = choice_.Token();
    accept();
}
