// The compare-counter dialog `compare_form`: which counter is compared, by which operator, with another counter or
// with a constant; while a simulation runs, the counts of both sides.
#pragma once

#include <array>

#include "blocks/ui/block_dialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

class CompareDialog final : public BlockDialog {
    Q_OBJECT

public:
    explicit CompareDialog(QWidget* parent = nullptr);

    void RefreshLive() override;

protected:
    void LoadFields(int block) override;
    void SaveFields(int block) override;
    bool CheckOk() override;
    void AfterSave() override;
    void SetUpRunMode(bool unlocked) override;

private:
    bool SameCounterChosen() const;
    void ListChanged();

    QComboBox* first_;
    QComboBox* operator_;
    QComboBox* second_;
    QGroupBox* constantFrame_;
    QLineEdit* constant_;
    std::array<QLabel*, 2> sides_;
};
