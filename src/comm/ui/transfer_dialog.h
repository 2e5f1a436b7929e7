// `transfer_form`: moves the program between the PC and the device, with a status line and a progress bar.
#pragma once

#include <QDialog>

#include "comm/transfer.h"

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

class TransferDialog : public QDialog, public TransferView {
    Q_OBJECT

public:
    explicit TransferDialog(QWidget* parent = nullptr);
    ~TransferDialog() override;

    void EnableTransferButtons(bool enabled) override;
    void SetStatus(const QString& text) override;
    void ShowProgressBar(bool shown) override;
    void SetBusy(bool busy) override;

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void ShowProgress();

    QPushButton* pc_to_kel;
    QPushButton* kel_to_pc;
    QPushButton* cmd_stop;
    QLabel* Label1;
    QProgressBar* prgBar;
    QPushButton* Command3;
    QPushButton* Command2;
    bool busy_ = false;
};
