#include "comm/ui/comm_windows.h"

#include <QApplication>

#include "comm/comm_dialogs.h"
#include "comm/ui/comm_error_dialog.h"
#include "comm/ui/password_dialog.h"
#include "comm/ui/port_settings_dialog.h"

void InstallCommDialogs() {
    CommDialogs& dialogs = TheCommDialogs();
    dialogs.portSettings = [] { PortSettingsDialog(QApplication::activeWindow()).exec(); };
    dialogs.communicationError = [] { CommErrorDialog::ShowModal(); };
    dialogs.closeCommunicationError = [] { CommErrorDialog::CloseOpen(); };
    dialogs.devicePassword = [] { return PasswordDialog::Ask(QApplication::activeWindow()); };
}
