// The firmware update window, `frmUpdateFirmware`: the user picks a firmware file, sees its version and date, presses
// the device's OK key and Start, and follows the progress. Stop, Esc or the close box end a running update; the window
// closes only when none runs.
#pragma once

#include <QDialog>

#include <memory>
#include <optional>

#include "firmware/firmware_update.h"

class BootloaderLink;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTextBrowser;

class UpdateFirmwareWindow : public QDialog {
    Q_OBJECT

public:
    explicit UpdateFirmwareWindow(QWidget* owner = nullptr);
    ~UpdateFirmwareWindow() override;

    bool IsUpdating() const { return link_ != nullptr; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLayout* MakeFileRow();
    QGroupBox* MakeInformation();
    QLayout* MakeButtons();
    QGroupBox* MakeOperations();

    void BrowseBinFile_Click();
    void WriteHexFileButton_Click();
    void StopButton_Click();
    void Command1_Click();
    void Check1_Click(bool checked);
    void FitOnScreen();

    // A close request during an update acts as Stop; true when the window may close.
    bool QueryUnload();
    void RunUpdate();
    void ShowRunning(bool running);

    QLineEdit* txtBinFile;
    QPushButton* BrowseBinFile;
    QLabel* lblVersion;
    QLabel* lblDateTime;
    QLabel* lblNote;
    QProgressBar* prgBar;
    QPushButton* startButton;
    QPushButton* portSettingsButton;
    QPushButton* StopButton;
    QPushButton* helpButton;
    QTextBrowser* instructions;
    QCheckBox* chkVerify;

    QString mstrFirmwareFile;
    std::optional<FirmwareSource> source_;
    std::unique_ptr<BootloaderLink> link_;
};
