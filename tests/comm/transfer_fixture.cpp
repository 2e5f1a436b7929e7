/*
 * Shows the transfer dialog, clicks its buttons by object name and judges the outcome by the
 * recorded texts and the state of the buttons.
 */
#include "transfer_fixture.h"

#include "comm/comm_dialogs.h"
#include "core/device_image.h"
#include "shell/settings.h"

TransferTest::TransferTest() {
    // Reads enteredPassword when the dialog asks, so a test may set it after construction.
    TheCommDialogs().devicePassword = [this] { return enteredPassword; };
    dialog->show();
}

void TransferTest::Click(const char* name) {
    auto* button = dialog->findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

bool TransferTest::ButtonsEnabled() {
    for (const char* name : {"pc_to_kel", "kel_to_pc", "Command2", "Command3"}) {
        if (!dialog->findChild<QPushButton*>(name)->isEnabled()) return false;
    }
    // Stop is visible only during a transfer, so a hidden one is part of being idle.
    return !dialog->findChild<QPushButton*>("cmd_stop")->isVisible();
}

bool TransferTest::SawText(const QString& text) const {
    return user.Texts().join('\n').contains(text);
}

QByteArray TransferTest::ProgramImage() const {
    const DeviceProgramImage image = PackDeviceImage(gblnBigEndian);
    return QByteArray(reinterpret_cast<const char*>(image.data()), kDeviceImageSize);
}
