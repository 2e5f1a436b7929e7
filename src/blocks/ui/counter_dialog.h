// The counter dialog `counter_form`: a counter's preset, whether it is retentive, the inputs the ladder drives and,
// while a simulation runs, the count and the states of its output and inputs.
#pragma once

#include <array>

#include "blocks/ui/block_dialog.h"

class QLabel;
class QLineEdit;

class CounterDialog final : public BlockDialog {
    Q_OBJECT

public:
    explicit CounterDialog(QWidget* parent = nullptr);

    void RefreshLive() override;

protected:
    void LoadFields(int block) override;
    void SaveFields(int block) override;
    void PrepareSave() override;
    void AfterSave() override;
    void SetUpRunMode(bool unlocked) override;

private:
    void NormalizePreset();

    QLineEdit* preset_;
    QCheckBox* retentive_;
    std::array<QCheckBox*, 3> inputs_;
    std::array<QLabel*, 4> states_;  // count, reset, direction, output
    QLabel* count_;
};
