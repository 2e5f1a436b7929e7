// The simulated-I/O window, `I_O_form`: the device's terminals during a simulation. One row per module (the base
// unit and extensions A, B, C) with eight input switches, two analog bars and four output lamps. With the PC the
// user sets the inputs here; with the device the rows are disabled and show what the device reports. The window
// only shows the values of simulation/simulated_io.h and passes the user's changes to them.
#pragma once

#include <QWidget>

#include <array>

#include "simulation/simulated_io.h"

class QCheckBox;
class QLabel;
class QScrollBar;
class OutputLamp;

class SimulatedIoWindow : public QWidget {
    Q_OBJECT

public:
    explicit SimulatedIoWindow(QWidget* owner = nullptr);

    // Brings every control in step with the values; called after each scan.
    void ShowState();

    // Above the owner's status bar, at its left edge.
    void PlaceAtOwnersFoot();

    QCheckBox* InputSwitch(int input) const { return inputs_[input]; }
    QScrollBar* AnalogBar(int analog) const { return bars_[analog]; }
    OutputLamp* Lamp(int output) const { return lamps_[output]; }
    QWidget* Row(int row) const { return rows_[row]; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The window belongs to the run: it goes when the run ends, not before.
    void closeEvent(QCloseEvent* event) override;
    // Each activation shows the model, the fitted modules and whether the rows take input as they are now.
    void changeEvent(QEvent* event) override;

private:
    QWidget* MakeRow(int row);
    void ShowModelAndModules();

    std::array<QWidget*, kModuleRowCount> rows_{};
    std::array<QCheckBox*, kSimulatedInputCount> inputs_{};
    std::array<QScrollBar*, kAnalogInputCount> bars_{};
    std::array<QLabel*, kAnalogInputCount> valueLabels_{};
    std::array<OutputLamp*, kOutputLampCount> lamps_{};
    bool placed_ = false;
};
