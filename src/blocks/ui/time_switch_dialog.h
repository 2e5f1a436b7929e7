// The time switch dialog `frmTimeswitchBlock`: the weekdays from and to, the daily start and end times, the weekly
// chart of the on periods and, while a simulation runs, the cursor at the PC's time and the output state.
#pragma once

#include <array>

#include "blocks/block_rows.h"
#include "blocks/ui/block_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class WeeklyChartView;

class TimeSwitchDialog final : public BlockDialog {
    Q_OBJECT

public:
    explicit TimeSwitchDialog(QWidget* parent = nullptr);

    void RefreshLive() override;

    // The chart drawn from the fields as they stand, saved or not.
    void UpdateGraph();
    const WeeklyChartView& Chart() const { return *chart_; }

protected:
    void LoadFields(int block) override;
    void SaveFields(int block) override;
    bool CheckOk() override;
    void AfterSave() override;
    void SetUpRunMode(bool unlocked) override;

private:
    TimeSwitchSettings Fields() const;
    void TimeChanged(QLineEdit* box, int largest);
    void TimeLeft(QLineEdit* box, int largest);
    void EnableUpdateButton();

    QComboBox* firstDay_;
    QComboBox* lastDay_;
    std::array<QLineEdit*, 4> times_;  // on hour, on minute, off hour, off minute
    WeeklyChartView* chart_;
    QPushButton* view_;
    QLabel* output_;
};
