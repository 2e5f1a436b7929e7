// What choosing a firmware file does: reads it whole, shows its version and date, refuses an id of a format this
// program does not know and a file that neither bootloader would take, and extracts the type-1 image into "KVRT.bin".
// Which of the two bootloaders the file must fit is judged only at Start, once the device has said which one it has.
#pragma once

#include <QString>

#include <optional>

#include "firmware/firmware_update.h"

struct FirmwareChoice {
    QString version;  // empty when the file could not be read
    QString dateTime;
    bool refused = false;                  // an unknown format, or a damaged file; the choice is undone
    std::optional<FirmwareSource> source;  // present when Start may use it
};

// Every fault has been shown to the user.
FirmwareChoice ChooseFirmwareFile(const QString& path);

// The first "*.kvrt" in the program folder, by name alone; empty when there is none.
QString FindFirmwareFile();

// Where the open dialog starts: at the file chosen last, or at the one found in the program folder, or in that folder.
QString ProposedFirmwarePath(const QString& lastChoice);
