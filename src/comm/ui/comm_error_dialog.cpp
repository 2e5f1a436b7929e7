#include "comm/ui/comm_error_dialog.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "comm/device_probe.h"
#include "comm/probe_state.h"
#include "comm/ui/scan_animation.h"
#include "platform/ui/title_bar.h"
#include "platform/user.h"
#include "shell/ui/windows.h"

namespace {

constexpr int kScanSteps = 255;

// In English, whatever the language.
const char* const kExplanation =
    "The communication with the device was unsuccessful because \r\n"
    "1. The communication cable may be faulty or not connected or \r\n"
    "2. The device may not be powered ON.\r\n\r\n"
    "Please verify the proper connection and try again. \r\n\r\n"
    "Please also verify the MODBUS ID settings. Press Scan Modbus ID \r\n"
    "to automatic scanning of ID (in case of Device Modbus ID is \r\n"
    "not matching with that which set at PC.)";

QPointer<CommErrorDialog> openDialog;

QPushButton* Button(const char* caption, const char* name) {
    auto* button = new QPushButton(QString::fromLatin1(caption));
    button->setObjectName(name);
    return button;
}

}  // namespace

CommErrorDialog::CommErrorDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(kApplicationName);
    // No close box: the user leaves by one of the buttons.
    SetTitleBarOnly(this, Qt::Dialog, CloseBox::No);

    frmError = new QGroupBox;
    frmError->setObjectName("frmError");
    auto* explanation = new QLabel(QString::fromLatin1(kExplanation).remove('\r'));
    explanation->setObjectName("lblCommunicationError");
    auto* tryAgain = Button("&Try Again", "btTryAgain");
    tryAgain->setDefault(true);
    auto* scan = Button("Scan &Modbus ID", "btScanModbusID");
    auto* cancel = Button("&Cancel", "btCancel");
    auto* errorButtons = new QHBoxLayout;
    errorButtons->addWidget(tryAgain);
    errorButtons->addWidget(scan);
    errorButtons->addStretch();
    errorButtons->addWidget(cancel);
    auto* errorLayout = new QVBoxLayout(frmError);
    errorLayout->addWidget(explanation);
    errorLayout->addLayout(errorButtons);

    frmeModScan = new QGroupBox;
    frmeModScan->setObjectName("frmeModScan");
    scanAnimation = new ScanAnimation;
    prgScan = new QProgressBar;
    prgScan->setObjectName("prgScan");
    prgScan->setRange(0, kScanSteps);
    prgScan->setTextVisible(false);
    txtModbusTrialID = new QLineEdit;
    txtModbusTrialID->setObjectName("txtModbusTrialID");
    txtModbusTrialID->setReadOnly(true);
    txtModbusTrialID->setMaximumWidth(txtModbusTrialID->fontMetrics().horizontalAdvance("00000") + 12);
    auto* scanCancel = Button("Cancel", "btScanCancel");
    auto* idRow = new QHBoxLayout;
    idRow->addWidget(new QLabel(QStringLiteral("Modbus ID")));
    idRow->addWidget(txtModbusTrialID);
    idRow->addStretch();
    idRow->addWidget(scanCancel);
    auto* scanLayout = new QVBoxLayout(frmeModScan);
    scanLayout->addWidget(scanAnimation, 0, Qt::AlignHCenter);
    scanLayout->addWidget(prgScan);
    scanLayout->addLayout(idRow);
    frmeModScan->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frmError);
    layout->addWidget(frmeModScan);

    connect(tryAgain, &QPushButton::clicked, this, [this] {
        gblnCommRetry = true;
        gblnScanning = false;
        gblnCommCancel = false;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &CommErrorDialog::reject);
    connect(scan, &QPushButton::clicked, this, [this] { Scan(); });
    connect(scanCancel, &QPushButton::clicked, this, &CommErrorDialog::reject);

    gblnCommRetry = false;
    gblnCommCancel = false;
    gblnScanning = false;
    FinishDialog(this, "frmCommunicationErrorMsg");
}

// Cancel, the scan's Cancel, Esc and the window manager's close request all end the operation quietly.
void CommErrorDialog::reject() {
    if (frmeModScan->isVisible()) {
        CancelModbusIdScan();
    } else {
        gblnScanning = false;
        gblnProbing = false;
        gbytProbeStep = kProbeClosed;
        gblnCommCancel = true;
    }
    QDialog::reject();
}

void CommErrorDialog::done(int result) {
    gblnScanning = false;
    gblnProbing = false;
    gbytProbeStep = kProbeClosed;
    QDialog::done(result);
}

void CommErrorDialog::Scan() {
    // The scan takes the explanation's place at the same width, so the window only changes its height.
    frmeModScan->setMinimumWidth(frmError->width());
    frmError->hide();
    frmeModScan->show();
    scanAnimation->Start();
    const bool found = ScanModbusIds([this](int id) {
        StepScanProgress(false);
        txtModbusTrialID->setText(QString::number(id));
    });
    if (found) {
        prgScan->setValue(prgScan->maximum());
        scanAnimation->Stop();
    }
    if (isVisible()) accept();
}

void CommErrorDialog::StepScanProgress(bool heard) {
    const int next = prgScan->value() + 1;
    prgScan->setValue(std::min(next, prgScan->maximum()));
    if (prgScan->value() == prgScan->maximum() && !heard) prgScan->setValue(1);
}

void CommErrorDialog::ShowModal() {
    CommErrorDialog dialog(QApplication::activeWindow());
    // Over the device clock window it stands a little below and to the right, so both stay readable.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "frmClockSettings" && window->isVisible()) {
            dialog.move(window->pos() + QPoint(12, 15));
        }
    }
    openDialog = &dialog;
    dialog.exec();
    openDialog = nullptr;
}

void CommErrorDialog::CloseOpen() {
    if (openDialog) openDialog->reject();
}
