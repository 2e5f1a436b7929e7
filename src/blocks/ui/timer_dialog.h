// The timer dialog `timer_form`: a timer's mode with its description and function diagram, one or two presets in
// their units, the inputs the ladder drives and, while a simulation runs, the elapsed time and the states.
#pragma once

#include <array>

#include "blocks/ui/block_dialog.h"

class LiveTimeBoxes;
class PresetBoxes;
class QLabel;
class QTableWidget;
class QTextEdit;
class TimingDiagramView;

class TimerDialog final : public BlockDialog {
    Q_OBJECT

public:
    explicit TimerDialog(QWidget* parent = nullptr);

    void RefreshLive() override;

    // The mode that the grid shows, 0-12.
    int ChosenMode() const;

protected:
    void LoadFields(int block) override;
    void SaveFields(int block) override;
    void PrepareSave() override;
    void AfterSave() override;
    void SetUpRunMode(bool unlocked) override;

private:
    void ShowMode(int mode);
    void ModeChosen(int row);
    void EnableTimerUpdate();
    void SetFocusOrder();

    QWidget* modeFrame_;
    QTableWidget* modeGrid_;
    TimingDiagramView* diagram_;
    QTextEdit* description_;
    PresetBoxes* preset1_;
    PresetBoxes* preset2_;
    QCheckBox* trigger_;
    QCheckBox* reset_;
    LiveTimeBoxes* onTime_;
    LiveTimeBoxes* offTime_;
    std::array<QLabel*, 3> states_;
};
