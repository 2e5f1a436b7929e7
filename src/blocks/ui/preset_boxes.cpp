/*
 * Builds and runs the two-box time fields, editable for presets and read-only for live times.
 * SetUnit arranges the boxes for a unit and zeroes them, so the methods that show a value call it
 * before they write. Preset is the single place that turns typed text into a value within range;
 * Normalize writes that value back when the user leaves a box, while BoxChanged corrects gross
 * excess during typing and then emits Edited.
 */
#include "blocks/ui/preset_boxes.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "blocks/preset_text.h"
#include "blocks/ui/numeric_box.h"
#include "platform/user.h"
#include "shell/decimal_separator.h"
#include "shell/ui/controls.h"

namespace {

constexpr double kLeastSeconds = 0.1;
constexpr double kMostSeconds = 999.9;
// The first part may reach 99 in both clock units, hours included; only the second part stops at
// 59.
constexpr int kMostFirstPart = 99;
constexpr int kMostSecondPart = 59;

// QLineEdit::setText moves the cursor and drops selection and undo history even for equal text, so
// equal text is not written.
void SetIfDifferent(QLineEdit* box, const QString& text) {
    if (box->text() != text) box->setText(text);
}

}  // namespace

TimeBoxes::TimeBoxes(const QString& frameName, const TimeBoxNames& names, bool editable) {
    setObjectName(frameName);
    first_ = Named<QLineEdit>(Indexed("Text1", names.firstBox));
    second_ = Named<QLineEdit>(Indexed("Text1", names.secondBox));
    colon_ = Named<QLabel>(Indexed("Label5", names.colon), ":");
    QFont bold = colon_->font();
    bold.setBold(true);
    colon_->setFont(bold);
    for (QLineEdit* box : {first_, second_}) {
        box->setAlignment(Qt::AlignCenter);
        box->setReadOnly(!editable);
        if (!editable) box->setStyleSheet("QLineEdit { background: white; color: #1565C0; }");
    }
    const std::array<const char*, 3> unitNames{"SEC", "MM:SS", "HH:MM"};
    auto* options = new QVBoxLayout;
    options->setSpacing(0);
    for (int i = 0; i < 3; ++i) {
        units_[i] = Named<QRadioButton>(Indexed("Option2", names.firstOption + i), unitNames[i]);
        units_[i]->setEnabled(editable);
        options->addWidget(units_[i]);
    }
    units_[0]->setChecked(true);

    auto* boxes = new QHBoxLayout;
    boxes->addWidget(first_);
    boxes->addWidget(colon_);
    boxes->addWidget(second_);
    boxes->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(boxes, 1);
    layout->addLayout(options);
    // Needs the boxes, the colon and the unit options, so it runs after all of them exist.
    SetUnit(TimeBase::Seconds);
}

void TimeBoxes::SetUnit(TimeBase unit) {
    unit_ = unit;
    // The unit's value is its index in units_. setChecked does not emit clicked, so this cannot
    // call back into the handler that PresetBoxes connects.
    units_[static_cast<int>(unit)]->setChecked(true);
    const bool seconds = unit == TimeBase::Seconds;
    colon_->setVisible(!seconds);
    second_->setVisible(!seconds);
    const int digitWidth = first_->fontMetrics().horizontalAdvance(u'0');
    first_->setFixedWidth(digitWidth * (seconds ? 7 : 3) + 12);
    second_->setFixedWidth(digitWidth * 3 + 12);
    AllowDecimalSeparator(first_, seconds);
    // Must precede the new text: "000.0" needs five characters, and a limit of two would cut it to
    // "00".
    first_->setMaxLength(seconds ? 5 : 2);
    SetIfDifferent(first_, seconds ? TenthsText(0) : TwoDigits(0));
    SetIfDifferent(second_, TwoDigits(0));
}

PresetBoxes::PresetBoxes(const QString& frameName, const TimeBoxNames& names) : TimeBoxes(frameName, names, true) {
    MakeNumericBox(first_, 5, false);
    MakeNumericBox(second_, 2, false);
    // The group starts in seconds, the one unit in which the first box takes a decimal separator.
    AllowDecimalSeparator(first_, true);
    for (QLineEdit* box : {first_, second_}) {
        // textEdited reports only the user's typing, so texts set by ShowPreset, Normalize or
        // BoxChanged do not emit Edited.
        connect(box, &QLineEdit::textEdited, this, [this, box] { BoxChanged(box); });
        connect(box, &QLineEdit::editingFinished, this, &PresetBoxes::Normalize);
    }
    for (int i = 0; i < 3; ++i) {
        connect(units_[i], &QRadioButton::clicked, this, [this, i] {
            // A number typed before is not converted to the new unit; both boxes go back to zero.
            SetUnit(static_cast<TimeBase>(i));
            emit UnitChosen();
        });
    }
}

void PresetBoxes::ShowPreset(const TimerPreset& preset) {
    // Comes first because it zeroes the boxes.
    SetUnit(preset.base);
    const PresetDigits& d = preset.digits;
    if (preset.base == TimeBase::Seconds) {
        // The digits count tenths of a second: 1, 2, 3, 4 make 1234 / 10 = 123.4. In a clock unit
        // the same digits read 12:34.
        first_->setText(TenthsText((d[0] * 1000 + d[1] * 100 + d[2] * 10 + d[3]) / 10.0));
    } else {
        first_->setText(TwoDigits(d[0] * 10 + d[1]));
        second_->setText(TwoDigits(d[2] * 10 + d[3]));
    }
}

TimerPreset PresetBoxes::Preset() const {
    TimerPreset preset{unit_, {}};
    if (unit_ == TimeBase::Seconds) {
        const double seconds = std::clamp(ValueOf(first_->text()), kLeastSeconds, kMostSeconds);
        // Rounding matters because a product such as 12.3 * 10 can fall just below 123 in binary,
        // and a plain cast would then lose a tenth.
        StoreDigits(static_cast<int>(std::round(seconds * 10)), preset.digits);
    } else {
        const int first = std::clamp(static_cast<int>(ValueOf(first_->text())), 0, kMostFirstPart);
        const int second = std::clamp(static_cast<int>(ValueOf(second_->text())), 0, kMostSecondPart);
        // Packs 05:07 as 507. Only 00:00 is raised, to 1 for 00:01; 05:00 stays 500.
        StoreDigits(first * 100 + std::max(second, first == 0 ? 1 : 0), preset.digits);
    }
    return preset;
}

void PresetBoxes::ShowLeast() {
    if (unit_ == TimeBase::Seconds) {
        first_->setText(TenthsText(kLeastSeconds));
    } else {
        first_->setText(TwoDigits(0));
        second_->setText(TwoDigits(1));
    }
}

void PresetBoxes::Normalize() {
    // Going through Preset keeps the limits in one place; a lone "7" in a clock box comes back as
    // "07".
    const TimerPreset preset = Preset();
    const PresetDigits& d = preset.digits;
    if (unit_ == TimeBase::Seconds) {
        SetIfDifferent(first_, TenthsText((d[0] * 1000 + d[1] * 100 + d[2] * 10 + d[3]) / 10.0));
    } else {
        SetIfDifferent(first_, TwoDigits(d[0] * 10 + d[1]));
        SetIfDifferent(second_, TwoDigits(d[2] * 10 + d[3]));
    }
}

bool PresetBoxes::ReadsZero() {
    // Not const for this reason: a separator standing alone is erased before the text is judged.
    if (first_->text() == gstrDecimalSep) first_->clear();
    // An empty first box counts as still being filled in, not as zero.
    if (first_->text().isEmpty()) return false;
    if (unit_ == TimeBase::Seconds) return ValueOf(first_->text()) < kLeastSeconds;
    if (second_->text() == gstrDecimalSep) second_->clear();
    return ValueOf(first_->text()) < 1 && ValueOf(second_->text()) < 1;
}

void PresetBoxes::BoxChanged(QLineEdit* box) {
    if (box->text() == gstrDecimalSep) box->clear();
    // In the clock units the first box needs no check here, since its two characters cannot exceed
    // 99.
    if (box == first_ && unit_ == TimeBase::Seconds && ValueOf(box->text()) > kMostSeconds) {
        ShowMessage("Maximum Value is 999.9");
        box->setText(TenthsText(kMostSeconds));
    } else if (box == second_ && ValueOf(box->text()) > kMostSecondPart) {
        // A typed 75 becomes 59 at once.
        box->setText(TwoDigits(kMostSecondPart));
    }
    // Comes after the corrections, so a receiver reads the corrected text.
    emit Edited();
}

LiveTimeBoxes::LiveTimeBoxes(const QString& frameName, const TimeBoxNames& names)
    : TimeBoxes(frameName, names, false) {}

void LiveTimeBoxes::ShowTime(double seconds, TimeBase unit) {
    // SetUnit writes zeros, so calling it at every refresh would make the boxes flicker and defeat
    // the comparison in SetIfDifferent.
    if (unit != unit_) SetUnit(unit);
    if (unit == TimeBase::Seconds) {
        SetIfDifferent(first_, TenthsText(seconds));
    } else {
        const ClockParts parts = SplitSeconds(seconds, unit);
        SetIfDifferent(first_, TwoDigits(parts.first));
        SetIfDifferent(second_, TwoDigits(parts.second));
    }
}
