#include "comm/ui/transfer_dialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "comm/comm_events.h"
#include "comm/device_probe.h"
#include "comm/modbus_link.h"
#include "comm/serial_port.h"
#include "comm/ui/port_settings_dialog.h"
#include "platform/ui/title_bar.h"
#include "shell/ui/artwork.h"
#include "shell/ui/controls.h"
#include "shell/ui/windows.h"

TransferDialog::TransferDialog(QWidget* parent) : QDialog(parent) {
    gTransferProgress = {.shown = true};
    SetCaption(this, Text::Transfer);
    SetTitleBarOnly(this, Qt::Dialog, CloseBox::No);

    pc_to_kel = Captioned<QPushButton>(Text::PcToDevice, "pc_to_kel");
    pc_to_kel->setIcon(LoadIcon("to-device"));
    kel_to_pc = Captioned<QPushButton>(Text::DeviceToPc, "kel_to_pc");
    kel_to_pc->setIcon(LoadIcon("from-device"));
    cmd_stop = Captioned<QPushButton>(Text::StopUpdate, "cmd_stop");
    cmd_stop->hide();
    for (QPushButton* button : {pc_to_kel, kel_to_pc}) {
        button->setIconSize({24, 24});
        button->setMinimumHeight(34);
    }
    auto* top = new QHBoxLayout;
    top->addWidget(pc_to_kel, 1);
    top->addWidget(kel_to_pc, 1);
    top->addStretch(1);
    top->addWidget(cmd_stop);

    auto* frame = new QGroupBox(QStringLiteral("Status"));
    frame->setObjectName("Frame1");
    Label1 = Named<QLabel>("Label1");
    Label1->setMinimumWidth(400);
    Label1->setMinimumHeight(Label1->fontMetrics().height() * 2);
    Label1->setWordWrap(true);
    prgBar = Named<QProgressBar>("prgBar");
    prgBar->setTextVisible(false);
    // Hidden, it keeps its place, so the window does not jump when a transfer starts.
    QSizePolicy keepsPlace = prgBar->sizePolicy();
    keepsPlace.setRetainSizeWhenHidden(true);
    prgBar->setSizePolicy(keepsPlace);
    prgBar->hide();
    auto* status = new QVBoxLayout(frame);
    status->addWidget(Label1);
    status->addWidget(prgBar);

    Command3 = Named<QPushButton>("Command3", QStringLiteral("&Comm Port Settings"));
    Command2 = Captioned<QPushButton>(Text::ExitButton, "Command2");
    Command2->setDefault(true);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Command3);
    bottom->addStretch();
    bottom->addWidget(Command2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(frame);
    layout->addLayout(bottom);

    connect(pc_to_kel, &QPushButton::clicked, this, [this] { TransferToDevice(*this); });
    connect(kel_to_pc, &QPushButton::clicked, this, [this] { TransferFromDevice(*this); });
    connect(cmd_stop, &QPushButton::clicked, this, [this] {
        StopDeviceExchange();
        SetBusy(false);
    });
    connect(Command3, &QPushButton::clicked, this, [this] { PortSettingsDialog(this).exec(); });
    connect(Command2, &QPushButton::clicked, this, &QDialog::accept);
    connect(&TheCommEvents(), &CommEvents::ProgressChanged, this, [this] { ShowProgress(); });
    FinishDialog(this, "transfer_form", HelpTopic::Transfer);
}

TransferDialog::~TransferDialog() {
    SetBusy(false);
    gTransferProgress.shown = false;
    if (TheSerialPort().IsOpen()) CloseCommPort();
    emit TheCommEvents().TransferDialogClosed();
}

void TransferDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Label1->clear();
}

// Esc and the close box work only while no transfer runs.
void TransferDialog::reject() {
    if (Command2->isEnabled()) QDialog::reject();
}

void TransferDialog::EnableTransferButtons(bool enabled) {
    cmd_stop->setVisible(!enabled);
    for (QPushButton* button : {pc_to_kel, kel_to_pc, Command2, Command3}) button->setEnabled(enabled);
    if (!enabled) cmd_stop->setFocus();
}

void TransferDialog::SetStatus(const QString& text) {
    Label1->setText(text);
}

void TransferDialog::ShowProgressBar(bool shown) {
    prgBar->setVisible(shown);
    ShowProgress();
}

void TransferDialog::SetBusy(bool busy) {
    if (busy == busy_) return;
    busy_ = busy;
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void TransferDialog::ShowProgress() {
    prgBar->setRange(gTransferProgress.minimum, gTransferProgress.maximum);
    prgBar->setValue(gTransferProgress.value);
}
