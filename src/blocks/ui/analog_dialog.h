// The analog function dialog `analog_form`: which analog input is compared, by which operator, with another input
// or a reference count; inputs of extension modules that the program lacks are refused. While a simulation runs it
// shows both values and the output.
#pragma once

#include <array>

#include "blocks/ui/block_dialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

class AnalogDialog final : public BlockDialog {
    Q_OBJECT

public:
    explicit AnalogDialog(QWidget* parent = nullptr);

    void RefreshLive() override;

protected:
    void LoadFields(int block) override;
    void SaveFields(int block) override;
    bool SaveAllowed() override;
    bool CheckOk() override;
    void SetUpRunMode(bool unlocked) override;

private:
    // Whether the input chosen in the list can be used with the program's extension modules; says why not.
    bool CheckAnalogInputModule(const QComboBox* list);
    bool SameInputChosen() const;
    void ListChanged(QComboBox* list);
    void LimitReference();

    QComboBox* first_;
    QComboBox* operator_;
    QComboBox* second_;
    QGroupBox* referenceFrame_;
    QLineEdit* reference_;
    std::array<QLabel*, 2> values_;
    QLabel* output_;
};
