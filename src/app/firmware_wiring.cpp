// File > Update Firmware: after the user's yes, the firmware update window, modal.
#include "app/main_window.h"
#include "app/wiring.h"
#include "firmware/ui/update_firmware_window.h"
#include "platform/user.h"
#include "shell/texts.h"
#include "shell/ui/commands.h"

void ConnectFirmware(MainWindow& window) {
    QObject::connect(ActionOf(Command::UpdateFirmware), &QAction::triggered, &window, [&window] {
        if (!AskYesNo(GetText(Text::AskUpdateFirmware))) return;
        UpdateFirmwareWindow update(&window);
        update.exec();
    });
}
