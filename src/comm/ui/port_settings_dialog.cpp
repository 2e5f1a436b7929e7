#include "comm/ui/port_settings_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "comm/modbus_link.h"
#include "comm/port_check.h"
#include "comm/serial_port.h"
#include "platform/user.h"
#include "shell/settings.h"
#include "shell/ui/artwork.h"
#include "shell/ui/controls.h"
#include "shell/ui/text_filters.h"
#include "shell/ui/windows.h"

namespace {

constexpr int kHighestComNumber = 255;

template <std::size_t Count>
QComboBox* ListOf(const QString& name, const std::array<std::string_view, Count>& texts, int selected) {
    auto* list = Named<QComboBox>(name);
    for (const std::string_view text : texts) list->addItem(QString::fromLatin1(text.data(), text.size()));
    list->setCurrentIndex(selected < list->count() ? selected : 0);
    return list;
}

}  // namespace

PortSettingsDialog::PortSettingsDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(GetText(Text::ComPortSettings));

    auto* heading = Captioned<QLabel>(Text::SelectPort, "lblHeading");
    optUSB = Captioned<QRadioButton>(Text::ConnectedToUsb, "optUSB");
    optUART = Captioned<QRadioButton>(Text::ConnectedToSerialPort, "optUART");
    auto* choice = new QButtonGroup(this);
    choice->addButton(optUSB);
    choice->addButton(optUART);
    cmbCommPort = Named<QComboBox>("cmbCommPort");
    txtModbusID = Named<QLineEdit>("txtModbusID");
    txtModbusID->setMaxLength(3);
    FilterDigitKey(txtModbusID);
    CmbBaud = ListOf("CmbBaud", kBaudRates, gbytBaudIndex);
    cmbParity = ListOf("cmbParity", kParities, gbytParityIndex);
    cmbStop = ListOf("cmbStop", kStopBits, gbytStopBitsIndex);

    auto* port = new QGroupBox;
    auto* portLayout = new QVBoxLayout(port);
    portLayout->addWidget(heading);
    portLayout->addWidget(optUSB);
    portLayout->addWidget(optUART);
    auto* portRow = new QHBoxLayout;
    portRow->addSpacing(24);
    auto* portLabel = Captioned<QLabel>(Text::ComPortLabel);
    portLabel->setBuddy(cmbCommPort);
    portRow->addWidget(portLabel);
    portRow->addWidget(cmbCommPort, 1);
    portLayout->addLayout(portRow);

    auto* line = new QGroupBox;
    auto* form = new QFormLayout(line);
    auto* idLabel = Captioned<QLabel>(Text::ModbusId);
    idLabel->setBuddy(txtModbusID);
    form->addRow(idLabel, txtModbusID);
    form->addRow(QStringLiteral("Baud Rate"), CmbBaud);
    form->addRow(QStringLiteral("Parity"), cmbParity);
    form->addRow(QStringLiteral("Stop Bits"), cmbStop);

    okButton = Captioned<QPushButton>(Text::Ok, "Command1");
    okButton->setDefault(true);
    auto* cancelButton = Captioned<QPushButton>(Text::Cancel, "CancelButton");
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(okButton, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancelButton, QDialogButtonBox::RejectRole);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(port);
    layout->addWidget(line);
    layout->addWidget(buttons);

    connect(optUSB, &QRadioButton::toggled, this, [this] { ShowPortChoice(); });
    connect(okButton, &QPushButton::clicked, this, [this] { Store(); });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    CloseCommPort();
    ListOpenablePorts();
    FinishDialog(this, "ser_setting_form", HelpTopic::Configuration);
}

// The ports that can be opened at this moment, in ascending order.
void PortSettingsDialog::ListOpenablePorts() {
    SerialPort& serial = TheSerialPort();
    for (int com = 1; com <= kHighestComNumber; ++com) {
        const QString path = SerialDevicePath(com);
        if (path.isEmpty() || !QFile::exists(path)) continue;
        try {
            serial.Open(com);
            cmbCommPort->addItem(QString::number(com));
        } catch (const std::exception&) {  // a busy or missing port is left out
        }
        serial.Close();
    }
}

void PortSettingsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    txtModbusID->setText(QString::number(gbytModbusId));
    if (gintCommPort < 0) {
        optUSB->setChecked(true);
        optUSB->setFocus();
        ShowPortChoice();
        return;
    }
    optUART->setChecked(true);
    optUART->setFocus();
    ShowPortChoice();
    if (cmbCommPort->count() == 0) {
        cmbCommPort->setEnabled(false);
        okButton->setEnabled(false);
        ShowMessage(GetText(Text::PortNotAvailable), Icon::Warning);
        return;
    }
    okButton->setEnabled(true);
    const int stored = cmbCommPort->findText(QString::number(gintCommPort & 0x7FFF));
    cmbCommPort->setCurrentIndex(stored >= 0 ? stored : cmbCommPort->count() - 1);
}

void PortSettingsDialog::ShowPortChoice() {
    cmbCommPort->setVisible(!optUSB->isChecked());
}

void PortSettingsDialog::Store() {
    const int id = txtModbusID->text().toInt();
    if (!IsAcceptedModbusId(id)) {
        ShowMessage(QStringLiteral("Modbus ID should be within 1 to 247"), Icon::Information);
        txtModbusID->setFocus();
        return;
    }
    gintCommPort = optUSB->isChecked() ? kUsbCable : static_cast<std::int16_t>(cmbCommPort->currentText().toInt());
    gbytModbusId = static_cast<std::uint8_t>(id);
    gbytBaudIndex = static_cast<std::uint8_t>(CmbBaud->currentIndex());
    gbytParityIndex = static_cast<std::uint8_t>(cmbParity->currentIndex());
    gbytStopBitsIndex = static_cast<std::uint8_t>(cmbStop->currentIndex());
    gstrBaudText = CmbBaud->currentText().toStdString();
    gstrParityText = cmbParity->currentText().toStdString();
    gstrStopBitsText = cmbStop->currentText().toStdString();
    SaveConfig();
    accept();
}
