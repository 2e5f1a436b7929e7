// What the firmware update tells the user at each step: its questions, and the message of each step that can fail.
#pragma once

#include <QString>

#include "firmware/firmware_image.h"
#include "platform/user.h"

enum class UpdateMessage {
    HoldOkKey,
    OkKeyFailure,
    NotSupported,
    VersionIncompatible,
    TypeDiffers,
    EraseFailed,
    UpdateFailed,
    WriteFailed,
    ReadFailed,
    VerifyFailed,
    RebootFailed,
    NoAnswer,         // the communication-failure message, as the compatibility probe's silence reports it
    NoIdentification  // the same message for an unanswered Report Slave ID
};

void ShowUpdateMessage(UpdateMessage message);

// The refusal of a chosen file that fits neither bootloader: the update's failure, and on a second line what is
// wrong with the file.
QString UnfitFirmwareText(const FirmwareFault& fault);

enum class VersionQuestion { Higher, Same };
bool AskVersionQuestion(VersionQuestion question);

// Before the erase: the file's version will replace the device's firmware.
bool AskOverwrite(const QString& fileVersion);
