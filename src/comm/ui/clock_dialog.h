// `frmClockSettings`, "Device Clock": reads and sets the device's clock, from the pickers or the PC's clock, and its
// daylight-saving rules.
#pragma once

#include <QDialog>

#include <array>
#include <functional>

#include "comm/device_clock.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QPushButton;
class QTimeEdit;

class ClockDialog : public QDialog {
    Q_OBJECT

public:
    explicit ClockDialog(QWidget* parent = nullptr);
    ~ClockDialog() override;

protected:
    void reject() override;

private:
    void EnableClockControls(bool enable);
    void EnableDstControls(bool enable);
    // The device check of every clock operation: a device of another family gets a message with a Help button.
    bool IsClockDeviceConnected();
    bool OpenForOperation(bool asksPassword);
    void ReadClock();
    void SetClock();
    void ReadSystemClock();
    void SetDst();
    void ReadDst();
    void RunOperation(const std::function<void()>& operation);
    DstRules RulesOfControls() const;
    void ShowRules(const DstRules& rules);
    void SaveDstControls();
    void RestoreDstControls();

    QDateEdit* dtpDate;
    QTimeEdit* dtpTime;
    QCheckBox* CheckDST;
    std::array<QComboBox*, 6> ComDSTDay;
    std::array<QTimeEdit*, 2> DSTSelectByDay_Time;
    QComboBox* cmbDSTOffHr;
    QComboBox* cmbDSTOffMin;
    std::vector<QWidget*> clockControls_;
    QPushButton* CmdSetDst;
    QPushButton* CmdReadDst;
    QPushButton* StopButton;
    QPushButton* cmdClose;
};
