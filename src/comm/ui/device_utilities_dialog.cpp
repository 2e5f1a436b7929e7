#include "comm/ui/device_utilities_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "comm/device_probe.h"
#include "comm/device_services.h"
#include "comm/modbus_link.h"
#include "comm/port_check.h"
#include "comm/settings_record.h"
#include "comm/ui/port_settings_dialog.h"
#include "platform/clock.h"
#include "platform/ui/title_bar.h"
#include "platform/user.h"
#include "shell/ui/controls.h"
#include "shell/ui/text_filters.h"
#include "shell/ui/windows.h"

namespace {

constexpr int kPasswordDigits = 4;
constexpr auto kBeforeWrite = 200ms;

QLineEdit* PasswordEntry(const char* name) {
    auto* entry = Named<QLineEdit>(name);
    entry->setEchoMode(QLineEdit::Password);
    entry->setMaxLength(kPasswordDigits);
    FilterDigitKey(entry);
    return entry;
}

}  // namespace

DeviceUtilitiesDialog::DeviceUtilitiesDialog(QWidget* parent) : QDialog(parent) {
    SetCaption(this, Text::DeviceUtilities);
    SetTitleBarOnly(this, Qt::Dialog, CloseBox::No);

    lblNewPassword = Captioned<QLabel>(Text::NewPassword, "lblNewPassword");
    txtNewPass = PasswordEntry("txtNewPass");
    lblConfirmPassword = Captioned<QLabel>(Text::ConfirmPassword, "lblConfirmPassword");
    txtConfirmPass = PasswordEntry("txtConfirmPass");
    lblOldPassword = Captioned<QLabel>(Text::OldPassword, "lblOldPassword");
    txtOldPass = PasswordEntry("txtOldPass");
    SetPasswordButton = Captioned<QPushButton>(Text::SetPassword, "SetPasswordButton");
    RemovePassswordButton = Captioned<QPushButton>(Text::RemovePassword, "RemovePassswordButton");
    OKPasswordButton = Captioned<QPushButton>(Text::Ok, "OKPasswordButton");
    CancelPasswordButton = Captioned<QPushButton>(Text::Cancel, "CancelPasswordButton");

    auto* password = new QGroupBox;
    SetCaption(password, Text::Password);
    password->setObjectName("Label3");
    auto* entries = new QGridLayout;
    entries->addWidget(lblOldPassword, 0, 0);
    entries->addWidget(txtOldPass, 0, 1);
    entries->addWidget(lblNewPassword, 1, 0);
    entries->addWidget(txtNewPass, 1, 1);
    entries->addWidget(lblConfirmPassword, 2, 0);
    entries->addWidget(txtConfirmPass, 2, 1);
    auto* passwordButtons = new QHBoxLayout;
    for (QPushButton* button : {SetPasswordButton, OKPasswordButton, RemovePassswordButton, CancelPasswordButton}) {
        passwordButtons->addWidget(button);
    }
    auto* passwordLayout = new QVBoxLayout(password);
    passwordLayout->addLayout(entries);
    passwordLayout->addLayout(passwordButtons);

    auto* backlight = new QGroupBox;
    backlight->setObjectName("Label6");
    SetCaption(backlight, Text::BacklightMode);
    OptAuto = Captioned<QRadioButton>(Text::Auto, "OptAuto");
    optOn = Captioned<QRadioButton>(Text::On, "optOn");
    optOff = Captioned<QRadioButton>(Text::Off, "optOff");
    OptAuto->setChecked(true);
    SetModeButton = Captioned<QPushButton>(Text::SetMode, "SetModeButton");
    auto* backlightLayout = new QHBoxLayout(backlight);
    for (QRadioButton* option : {OptAuto, optOn, optOff}) backlightLayout->addWidget(option);
    backlightLayout->addStretch();
    backlightLayout->addWidget(SetModeButton);

    auto* device = new QGroupBox;
    device->setObjectName("Label1");
    SetCaption(device, Text::Device);
    btnDeviceStart = Captioned<QPushButton>(Text::DeviceStart, "btnDeviceStart");
    btnDeviceStop = Captioned<QPushButton>(Text::DeviceStop, "btnDeviceStop");
    auto* deviceLayout = new QHBoxLayout(device);
    deviceLayout->addWidget(btnDeviceStart);
    deviceLayout->addWidget(btnDeviceStop);
    deviceLayout->addStretch();

    Command1 = Named<QPushButton>("Command1", QStringLiteral("Comm &Port Settings"));
    Command3 = Captioned<QPushButton>(Text::Close, "Command3");
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Command1);
    bottom->addStretch();
    bottom->addWidget(Command3);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(device);
    layout->addWidget(password);
    layout->addWidget(backlight);
    layout->addLayout(bottom);

    connect(btnDeviceStart, &QPushButton::clicked, this, [this] { RunDeviceAccess(true, [] { StartDeviceRun(); }); });
    connect(btnDeviceStop, &QPushButton::clicked, this, [this] { RunDeviceAccess(true, [] { StopDeviceRun(); }); });
    connect(SetPasswordButton, &QPushButton::clicked, this, [this] {
        OptAuto->setChecked(true);
        RunDeviceAccess(false, [this] { OpenPasswordEntries(PasswordMode::Set); });
    });
    connect(RemovePassswordButton, &QPushButton::clicked, this,
            [this] { RunDeviceAccess(false, [this] { OpenPasswordEntries(PasswordMode::Remove); }); });
    connect(OKPasswordButton, &QPushButton::clicked, this, [this] { ConfirmPasswordEntries(); });
    connect(CancelPasswordButton, &QPushButton::clicked, this, [this] {
        entriesOpen_ = false;
        ShowPasswordFields(false);
    });
    connect(SetModeButton, &QPushButton::clicked, this, [this] { SetMode(); });
    connect(Command1, &QPushButton::clicked, this, [this] { PortSettingsDialog(this).exec(); });
    connect(Command3, &QPushButton::clicked, this, &QDialog::accept);

    ShowPasswordFields(false);
    FinishDialog(this, "frmDeviceUtilities", HelpTopic::DeviceUtilities);
}

// A close request while an operation runs is refused.
void DeviceUtilitiesDialog::reject() {
    if (Command3->isEnabled()) QDialog::reject();
}

void DeviceUtilitiesDialog::EnableUtilityControls(bool enable) {
    for (QWidget* control : std::initializer_list<QWidget*>{txtNewPass, txtConfirmPass, txtOldPass, SetPasswordButton,
                                                            RemovePassswordButton, OKPasswordButton,
                                                            CancelPasswordButton, Command3, Command1}) {
        control->setEnabled(enable);
    }
    for (QWidget* control :
         std::initializer_list<QWidget*>{SetModeButton, OptAuto, optOn, optOff, btnDeviceStart, btnDeviceStop}) {
        control->setEnabled(enable && !entriesOpen_);
    }
    // A disabled entry takes no focus, so the entry named while an operation ran gets it now.
    if (enable && focusAfterwards_) {
        QLineEdit* entry = std::exchange(focusAfterwards_, nullptr);
        if (entry->isHidden()) return;
        entry->setFocus();
        if (selectAfterwards_) entry->selectAll();
    }
}

void DeviceUtilitiesDialog::ShowPasswordFields(bool show) {
    SetPasswordButton->setVisible(!show);
    RemovePassswordButton->setVisible(!show);
    OKPasswordButton->setVisible(show);
    CancelPasswordButton->setVisible(show);
    for (QWidget* control : std::initializer_list<QWidget*>{lblNewPassword, txtNewPass, lblConfirmPassword,
                                                            txtConfirmPass, lblOldPassword, txtOldPass}) {
        control->setVisible(show);
    }
    for (QWidget* control :
         std::initializer_list<QWidget*>{OptAuto, optOn, optOff, SetModeButton, btnDeviceStart, btnDeviceStop}) {
        control->setEnabled(!show);
    }
}

bool DeviceUtilitiesDialog::TransferSettingsRecord(DeviceSettings& record, bool read) {
    setEnabled(false);
    const bool done = TransferDeviceSettings(record, read);
    setEnabled(true);
    return done;
}

void DeviceUtilitiesDialog::RunDeviceAccess(bool disablesWindow, const std::function<void()>& ownStep) {
    const auto gates = [&] {
        if (!CheckCommPort()) return false;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        EnableUtilityControls(false);
        if (disablesWindow) setEnabled(false);
        return true;
    };
    const auto restore = [this] {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        setEnabled(true);
        EnableUtilityControls(true);
    };
    if (ReachDevice(gates)) {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        ownStep();
    }
    restore();
}

void DeviceUtilitiesDialog::OpenPasswordEntries(PasswordMode mode) {
    if (!TransferSettingsRecord(readRecord_, true)) {
        ShowPasswordFields(false);
        return;
    }
    const bool hasPassword = IsPasswordOn(readRecord_);
    if (mode == PasswordMode::Remove && !hasPassword) {
        ShowPasswordFields(false);
        ShowMessage(GetText(Text::PasswordNotEnabled), Icon::Information);
        entriesOpen_ = false;
        return;
    }
    ShowPasswordFields(true);
    for (QLineEdit* entry : {txtNewPass, txtConfirmPass, txtOldPass}) entry->clear();
    mode_ = mode;
    entriesOpen_ = true;
    if (mode == PasswordMode::Set) {
        if (!hasPassword) {
            lblOldPassword->hide();
            txtOldPass->hide();
        }
        FocusWhenEnabled(txtNewPass, false);
    } else {
        for (QWidget* control :
             std::initializer_list<QWidget*>{lblNewPassword, txtNewPass, lblConfirmPassword, txtConfirmPass}) {
            control->hide();
        }
        FocusWhenEnabled(txtOldPass, false);
    }
}

void DeviceUtilitiesDialog::ConfirmPasswordEntries() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    EnableUtilityControls(false);
    // The device is stopped before the entries are examined, and stays stopped.
    if (ConfirmLeaveRunMode() && StopDeviceRun()) {
        const bool oldTooShort = !txtOldPass->isHidden() && txtOldPass->text().size() < kPasswordDigits;
        if (mode_ == PasswordMode::Set) {
            if (oldTooShort || txtNewPass->text().size() < kPasswordDigits ||
                txtConfirmPass->text().size() < kPasswordDigits) {
                ShowMessage(GetText(Text::EnterPassword), Icon::Warning);
            } else if (txtNewPass->text().toInt() == 0 || txtConfirmPass->text().toInt() == 0) {
                ShowMessage(GetText(Text::InvalidPassword), Icon::Warning);
            } else if (SetNewPassword()) {
                ShowMessage(GetText(Text::PasswordSet), Icon::Information);
                entriesOpen_ = false;
                ShowPasswordFields(false);
            }
        } else if (txtOldPass->text().size() < kPasswordDigits) {
            ShowMessage(GetText(Text::EnterPassword), Icon::Warning);
        } else if (RemoveDevicePassword()) {
            ShowMessage(GetText(Text::PasswordRemoved), Icon::Information);
            entriesOpen_ = false;
            ShowPasswordFields(false);
        }
    }
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    EnableUtilityControls(true);
}

void DeviceUtilitiesDialog::FocusWhenEnabled(QLineEdit* entry, bool selectAll) {
    focusAfterwards_ = entry;
    selectAfterwards_ = selectAll;
}

bool DeviceUtilitiesDialog::ReadRecordAndCheckOldPassword(Text unableText) {
    if (!TransferSettingsRecord(readRecord_, true)) {
        ShowMessage(GetText(unableText), Icon::Warning);
        return false;
    }
    if (IsPasswordOn(readRecord_) && txtOldPass->text().toInt() != PasswordOf(readRecord_)) {
        ShowMessage(GetText(Text::WrongOldPassword), Icon::Information);
        FocusWhenEnabled(txtOldPass, true);
        return false;
    }
    return true;
}

bool DeviceUtilitiesDialog::SetNewPassword() {
    if (!ReadRecordAndCheckOldPassword(Text::UnableToSetThePassword)) return false;
    if (txtNewPass->text().toInt() != txtConfirmPass->text().toInt()) {
        ShowMessage(GetText(Text::WrongConfirmPassword), Icon::Information);
        FocusWhenEnabled(txtConfirmPass, true);
        return false;
    }
    DeviceSettings record = WithPassword(readRecord_, txtNewPass->text().toInt());
    return TransferSettingsRecord(record, false);
}

bool DeviceUtilitiesDialog::RemoveDevicePassword() {
    if (!ReadRecordAndCheckOldPassword(Text::UnableToRemoveThePassword)) return false;
    DeviceSettings record = WithoutPassword(readRecord_);
    return TransferSettingsRecord(record, false);
}

void DeviceUtilitiesDialog::SetMode() {
    const auto gates = [this] {
        if (!CheckCommPort()) return false;
        setEnabled(false);
        EnableUtilityControls(false);
        gblnCommFailed = false;
        if (!ConfirmLeaveRunMode()) return false;
        if (!StopDeviceRun()) {
            gblnCommFailed = false;
            return false;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return true;
    };
    if (ReachDevice(gates)) {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        if (VerifyDevicePassword()) {
            SetBacklightMode();
            entriesOpen_ = false;
        }
    }
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    setEnabled(true);
    EnableUtilityControls(true);
}

void DeviceUtilitiesDialog::SetBacklightMode() {
    if (!OptAuto->isChecked() && !optOn->isChecked() && !optOff->isChecked()) {
        ShowMessage(GetText(Text::SelectBacklightOption), Icon::Information);
        return;
    }
    if (!TransferSettingsRecord(readRecord_, true)) return;
    const Backlight mode = optOn->isChecked() ? Backlight::On : optOff->isChecked() ? Backlight::Off : Backlight::Auto;
    DeviceSettings record = WithBacklight(readRecord_, mode);
    Wait(kBeforeWrite);
    if (TransferSettingsRecord(record, false)) ShowMessage(GetText(Text::BacklightModeSet), Icon::Information);
}
