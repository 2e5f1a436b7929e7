// `ser_setting_form`: the choice between the USB cable and a serial port, the COM port, the device's Modbus ID and
// the line settings.
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class PortSettingsDialog : public QDialog {
    Q_OBJECT

public:
    explicit PortSettingsDialog(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ListOpenablePorts();
    void ShowPortChoice();
    void Store();

    QRadioButton* optUSB;
    QRadioButton* optUART;
    QComboBox* cmbCommPort;
    QLineEdit* txtModbusID;
    QComboBox* CmbBaud;
    QComboBox* cmbParity;
    QComboBox* cmbStop;
    QPushButton* okButton;
};
