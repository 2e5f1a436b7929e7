// `frmDeviceUtilities`: Run and Stop of the device, its password and its backlight mode.
#pragma once

#include <QDialog>

#include <functional>

#include "core/device_image.h"
#include "shell/text_id.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class DeviceUtilitiesDialog : public QDialog {
    Q_OBJECT

public:
    explicit DeviceUtilitiesDialog(QWidget* parent = nullptr);

protected:
    void reject() override;

private:
    enum class PasswordMode { Set, Remove };

    void EnableUtilityControls(bool enable);
    void ShowPasswordFields(bool show);
    bool TransferSettingsRecord(DeviceSettings& record, bool read);
    // The port check, the probe with Try Again, then the operation's own step.
    void RunDeviceAccess(bool disablesWindow, const std::function<void()>& ownStep);
    void OpenPasswordEntries(PasswordMode mode);
    void ConfirmPasswordEntries();
    // Reads the device's settings record and checks the old password the user typed against it.
    bool ReadRecordAndCheckOldPassword(Text unableText);
    bool SetNewPassword();
    bool RemoveDevicePassword();
    void SetMode();
    void SetBacklightMode();
    // The entry gets the focus, its text selected or not, once the controls are enabled again.
    void FocusWhenEnabled(QLineEdit* entry, bool selectAll);

    QLabel* lblNewPassword;
    QLineEdit* txtNewPass;
    QLabel* lblConfirmPassword;
    QLineEdit* txtConfirmPass;
    QLabel* lblOldPassword;
    QLineEdit* txtOldPass;
    QPushButton* SetPasswordButton;
    QPushButton* RemovePassswordButton;
    QPushButton* OKPasswordButton;
    QPushButton* CancelPasswordButton;
    QRadioButton* OptAuto;
    QRadioButton* optOn;
    QRadioButton* optOff;
    QPushButton* SetModeButton;
    QPushButton* btnDeviceStart;
    QPushButton* btnDeviceStop;
    QPushButton* Command1;
    QPushButton* Command3;

    DeviceSettings readRecord_{};
    PasswordMode mode_ = PasswordMode::Set;
    bool entriesOpen_ = false;
    QLineEdit* focusAfterwards_ = nullptr;
    bool selectAfterwards_ = false;
};
