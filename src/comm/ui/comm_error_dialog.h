// `frmCommunicationErrorMsg`: the device did not answer under any ID it was asked. Try Again, Cancel, or a scan of
// the Modbus IDs 2 to 247 in the same place.
#pragma once

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QProgressBar;
class ScanAnimation;

class CommErrorDialog : public QDialog {
    Q_OBJECT

public:
    explicit CommErrorDialog(QWidget* parent = nullptr);

    // Shows the dialog modally from inside the waiting probe.
    static void ShowModal();
    // Stop pressed while it is open.
    static void CloseOpen();

public slots:
    void reject() override;

protected:
    void done(int result) override;

private:
    void Scan();
    void StepScanProgress(bool heard);

    QGroupBox* frmError;
    QGroupBox* frmeModScan;
    ScanAnimation* scanAnimation;
    QProgressBar* prgScan;
    QLineEdit* txtModbusTrialID;
};
