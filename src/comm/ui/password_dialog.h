// `frmPasswordCheck`: asks for the device's password. It only asks; the caller compares.
#pragma once

#include <QDialog>

class QLineEdit;

class PasswordDialog : public QDialog {
    Q_OBJECT

public:
    explicit PasswordDialog(QWidget* parent = nullptr);

    // The number typed, -1 until OK.
    int EnteredPassword() const { return enteredPassword_; }

    // Shows the prompt modally.
    static int Ask(QWidget* parent);

private:
    QLineEdit* Text1;
    int enteredPassword_ = -1;
};
