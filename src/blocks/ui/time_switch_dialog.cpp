/*
 * Edits one weekly switching period and draws it as a chart. LoadFields fills the weekday lists
 * and time boxes from the block's stored parameters, Fields gathers them back into a settings
 * value, and both SaveFields and UpdateGraph work from that value, so the chart can show unsaved
 * input. Typing passes through TimeChanged, which caps the number and decides whether Update is
 * available, and TimeLeft gives it two digits. RefreshLive moves the chart's cursor and shows the
 * output state.
 */
#include "blocks/ui/time_switch_dialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "blocks/preset_text.h"
#include "blocks/ui/numeric_box.h"
#include "blocks/ui/weekly_chart_view.h"
#include "platform/user.h"
#include "shell/ui/controls.h"

namespace {

const FrameNames kNames{"frmTimeswitchBlock",
                        "Command2",
                        "Command1",
                        "Option1(0)",
                        "Option1(1)",
                        "Frame2",
                        "Check1",
                        "Combo3",
                        "Frame4",
                        "Text20",
                        "clock_running"};

// The position counts: list index 0 is Monday, and the settings hold index + 1, so Monday is 1 and
// Sunday is 7.
constexpr std::array<Text, 7> kDayNames{Text::Monday, Text::Tuesday,  Text::Wednesday, Text::Thursday,
                                        Text::Friday, Text::Saturday, Text::Sunday};
constexpr std::array<const char*, 4> kTimeBoxNames{"Text1(0)", "Text2(0)", "Text3(0)", "Text4(0)"};
// Same order as kTimeBoxNames and times_: on hour, on minute, off hour, off minute. A change of
// order must be made in all of them, and in LoadFields and Fields.
constexpr std::array<int, 4> kLargest{23, 59, 23, 59};

QFrame* HeadingLine() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setLineWidth(2);
    return line;
}

int Whole(const QLineEdit* box) {
    return static_cast<int>(ValueOf(box->text()));
}

}  // namespace

TimeSwitchDialog::TimeSwitchDialog(QWidget* parent) : BlockDialog(BlockKind::TimeSwitch, kNames, parent) {
    auto* settings = Captioned<QGroupBox>(Text::BlockSettings, "Frame1(0)");
    firstDay_ = Named<QComboBox>("Combo1(0)");
    lastDay_ = Named<QComboBox>("Combo2(0)");
    for (QComboBox* list : {firstDay_, lastDay_}) {
        for (const Text day : kDayNames) list->addItem(GetText(day));
        // Starts with no weekday chosen, the state that CheckOk tests for.
        list->setCurrentIndex(-1);
        IgnoreTypedCharacters(list);
        // activated reports only a choice by the user, so setting the index in LoadFields does not
        // count as an edit.
        connect(list, &QComboBox::activated, this, &TimeSwitchDialog::MarkEdited);
    }
    auto* days = new QGridLayout;
    days->addWidget(Captioned<QLabel>(Text::WeekdaySettings), 0, 0, 1, 2);
    days->addWidget(HeadingLine(), 1, 0, 1, 2);
    // The weekday rows stand level with the time rows, which have the HH and MM headings above them.
    days->addWidget(Captioned<QLabel>(Text::FromLabel), 3, 0, Qt::AlignRight);
    days->addWidget(firstDay_, 3, 1);
    days->addWidget(Captioned<QLabel>(Text::ToLabel), 4, 0, Qt::AlignRight);
    days->addWidget(lastDay_, 4, 1);

    auto* times = new QGridLayout;
    times->addWidget(Captioned<QLabel>(Text::DailyDuration), 0, 0, 1, 3);
    times->addWidget(HeadingLine(), 1, 0, 1, 3);
    auto* hh = new QLabel("HH");
    auto* mm = new QLabel("MM");
    times->addWidget(hh, 2, 1, Qt::AlignCenter);
    times->addWidget(mm, 2, 2, Qt::AlignCenter);
    // Row 2 of the weekday grid holds no widget, so it borrows the height of the HH heading beside
    // it.
    days->setRowMinimumHeight(2, hh->sizeHint().height());
    times->addWidget(Captioned<QLabel>(Text::StartTimeLabel), 3, 0, Qt::AlignRight);
    times->addWidget(Captioned<QLabel>(Text::EndTimeLabel), 4, 0, Qt::AlignRight);
    for (int i = 0; i < 4; ++i) {
        QLineEdit* box = times_[i] = Named<QLineEdit>(kTimeBoxNames[i], "00");
        MakeNumericBox(box, 2, false);
        box->setAlignment(Qt::AlignCenter);
        box->setFixedWidth(box->fontMetrics().horizontalAdvance("0000") + 10);
        const int largest = kLargest[i];
        // Unlike activated, textChanged also fires for setText, so filling the boxes in LoadFields
        // runs TimeChanged too.
        connect(box, &QLineEdit::textChanged, this, [this, box, largest] { TimeChanged(box, largest); });
        connect(box, &QLineEdit::editingFinished, this, [this, box, largest] { TimeLeft(box, largest); });
        // Two boxes to a row: i = 0 lands in row 3, column 1, and i = 3 in row 4, column 2.
        times->addWidget(box, 3 + i / 2, 1 + i % 2);
    }
    auto* settingsRow = new QHBoxLayout(settings);
    settingsRow->addLayout(days);
    settingsRow->addSpacing(24);
    settingsRow->addLayout(times);

    auto* chartFrame = Named<QFrame>("Picture1");
    chartFrame->setFrameShape(QFrame::StyledPanel);
    chart_ = new WeeklyChartView("chart");
    view_ = Captioned<QPushButton>(Text::View, "Command3");
    connect(view_, &QPushButton::clicked, this, &TimeSwitchDialog::UpdateGraph);
    auto* chartRow = new QVBoxLayout(chartFrame);
    chartRow->addWidget(chart_);
    chartRow->addWidget(view_, 0, Qt::AlignRight);
    Body()->addWidget(settings);
    Body()->addWidget(chartFrame);

    output_ = Named<QLabel>("Label6");
    Status()->addWidget(output_);
    FinishFrame();
}

// A list without a choice has index -1 and yields day 0. The times are capped here again, so the
// result does not depend on TimeChanged or TimeLeft having run.
TimeSwitchSettings TimeSwitchDialog::Fields() const {
    return {.locked = ChosenLocked(),
            .firstDay = firstDay_->currentIndex() + 1,
            .lastDay = lastDay_->currentIndex() + 1,
            .onHour = std::min(Whole(times_[0]), 23),
            .onMinute = std::min(Whole(times_[1]), 59),
            .offHour = std::min(Whole(times_[2]), 23),
            .offMinute = std::min(Whole(times_[3]), 59)};
}

void TimeSwitchDialog::TimeChanged(QLineEdit* box, int largest) {
    MarkModified();
    EnableUpdateButton();
    // The new text fires textChanged once more: 27 in an hour box becomes 23, and the nested call
    // finds 23 within the limit and stops there. That second pass also judges the Update button by
    // the corrected value.
    if (Whole(box) > largest) box->setText(QString::number(largest));
}

void TimeSwitchDialog::TimeLeft(QLineEdit* box, int largest) {
    // The padding waits until the box is left, because a "7" turned into "07" during typing would
    // fill both places before a second digit could follow.
    const QString text = TwoDigits(std::min(Whole(box), largest));
    if (box->text() != text) box->setText(text);
}

void TimeSwitchDialog::EnableUpdateButton() {
    // While a block is loading, the boxes change one after another, and a half-filled set must not
    // decide the button's state.
    if (IsLoading()) return;
    const bool allZero =
        std::all_of(times_.begin(), times_.end(), [](const QLineEdit* box) { return Whole(box) == 0; });
    // Four zeros, 00:00 to 00:00, disable Update; a single nonzero box, as in 00:00 to 00:01,
    // enables it.
    SetUpdateEnabled(!allZero);
}

void TimeSwitchDialog::UpdateGraph() {
    chart_->SetBars(BuildWeekBars(Fields()));
}

void TimeSwitchDialog::LoadFields(int block) {
    const TimeSwitchSettings time = ReadTimeSwitch(gbytTimeSwitchParams[block]);
    // A stored day 0 gives index -1, which leaves the list without a choice.
    firstDay_->setCurrentIndex(time.firstDay - 1);
    lastDay_->setCurrentIndex(time.lastDay - 1);
    const std::array<int, 4> values{time.onHour, time.onMinute, time.offHour, time.offMinute};
    for (int i = 0; i < 4; ++i) times_[i]->setText(TwoDigits(values[i]));
    // Drawn once all six fields are set, so the chart never mixes the old block's values with the
    // new one's.
    UpdateGraph();
}

void TimeSwitchDialog::SaveFields(int block) {
    WriteTimeSwitch(Fields(), gbytTimeSwitchParams[block]);
}

// Only the weekdays can be missing, as Fields caps the times by itself. The first empty list gets
// the message and the focus, From before To.
bool TimeSwitchDialog::CheckOk() {
    for (QComboBox* list : {firstDay_, lastDay_}) {
        if (list->currentIndex() >= 0) continue;
        ShowMessage(GetText(list == firstDay_ ? Text::SelectFromWeekday : Text::SelectToWeekday), Icon::Information);
        list->setFocus();
        return false;
    }
    return true;
}

void TimeSwitchDialog::AfterSave() {
    // Outside run mode saving leaves the chart as it is; loading a block or pressing View draws
    // it.
    if (IsRunMode()) UpdateGraph();
}

void TimeSwitchDialog::SetUpRunMode(bool unlocked) {
    // View is disabled together with the fields, since without edits there is nothing new to draw.
    for (QWidget* field : std::initializer_list<QWidget*>{firstDay_, lastDay_, view_}) field->setEnabled(unlocked);
    for (QLineEdit* box : times_) box->setEnabled(unlocked);
}

void TimeSwitchDialog::RefreshLive() {
    // The cursor follows the computer's local clock, not a time kept by the simulation.
    chart_->SetCursor(CursorAt(CurrentLocalTime()));
    ShowOutputState(output_);
}
