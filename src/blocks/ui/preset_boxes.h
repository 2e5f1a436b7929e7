// The time boxes of the timer dialog: a preset that the user edits in one of three units (SEC as "000.0", MM:SS and
// HH:MM as two boxes of two digits), and a read-only live time in the same layout.
#pragma once

#include <QGroupBox>

#include <array>

#include "blocks/block_rows.h"

class QLabel;
class QLineEdit;
class QRadioButton;

// The object names of one group: its two boxes, its colon and the first of its three unit options.
struct TimeBoxNames {
    int firstBox;
    int secondBox;
    int colon;
    int firstOption;
};

// A group laid out for one unit: SEC shows the first box alone, MM:SS and HH:MM both boxes with a colon between.
class TimeBoxes : public QGroupBox {
    Q_OBJECT

public:
    TimeBoxes(const QString& frameName, const TimeBoxNames& names, bool editable);

    TimeBase Unit() const { return unit_; }
    // Lays the boxes out for the unit and shows zero in it.
    void SetUnit(TimeBase unit);

    QLineEdit* FirstBox() const { return first_; }
    QLineEdit* SecondBox() const { return second_; }
    const std::array<QRadioButton*, 3>& UnitOptions() const { return units_; }

protected:
    QLineEdit* first_;
    QLineEdit* second_;
    QLabel* colon_;
    std::array<QRadioButton*, 3> units_;
    TimeBase unit_ = TimeBase::Seconds;
};

// SP, SP ON or SP OFF: a preset the user types.
class PresetBoxes final : public TimeBoxes {
    Q_OBJECT

public:
    PresetBoxes(const QString& frameName, const TimeBoxNames& names);

    void ShowPreset(const TimerPreset& preset);
    TimerPreset Preset() const;

    // What a change of the timer's mode leaves: the least preset, 0.1 s or 00:01.
    void ShowLeast();
    // Brings the boxes to their unit's form: at least 0.1 s or 00:01, at most 999.9 s or 99:59.
    void Normalize();
    // A filled preset that reads zero keeps Update disabled.
    bool ReadsZero();

signals:
    void Edited();
    void UnitChosen();

private:
    void BoxChanged(QLineEdit* box);
};

// On time or Off time while a simulation runs: the elapsed time of the running phase.
class LiveTimeBoxes final : public TimeBoxes {
    Q_OBJECT

public:
    LiveTimeBoxes(const QString& frameName, const TimeBoxNames& names);

    // Writes only what differs from what is shown.
    void ShowTime(double seconds, TimeBase unit);
};
