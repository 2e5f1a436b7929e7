#include "firmware/update_messages.h"

#include "firmware/bootloader_link.h"
#include "shell/texts.h"

namespace {

const QString kSeeHelp = "See help for more detail.";
const QString kUpdateFailed = "Unable to update firmware.";

struct MessageText {
    UpdateMessage message;
    QString text;
    Icon icon;
    HelpTopic help = HelpTopic::None;
};

const std::vector<MessageText>& MessageTexts() {
    static const std::vector<MessageText> texts{
        {UpdateMessage::OkKeyFailure, kUnsuccessful + "\r\n\r\nAlso verify that OK key of device is pressed.",
         Icon::Critical},
        {UpdateMessage::NotSupported,
         "The current software version does not support the connected device's firmware version.\r\n\r\n" + kSeeHelp,
         Icon::Critical, HelpTopic::Compatibility},
        {UpdateMessage::VersionIncompatible, "Firmware version is incompatible.\r\n\r\n" + kSeeHelp, Icon::Critical,
         HelpTopic::Compatibility},
        {UpdateMessage::TypeDiffers,
         "The connected device type (AC\\DC) and selected .KVRT file's device type are different ", Icon::Critical},
        {UpdateMessage::EraseFailed, "Failed to erase program memory. Try again.\r\n" + kSeeHelp, Icon::Critical},
        {UpdateMessage::UpdateFailed, kUpdateFailed, Icon::Critical},
        {UpdateMessage::WriteFailed, "Unable to write into program memory. " + kSeeHelp, Icon::Critical},
        {UpdateMessage::ReadFailed, "Unable to read the programmed data. " + kSeeHelp, Icon::Critical},
        {UpdateMessage::VerifyFailed, "Verification of the programmed data is failed. " + kSeeHelp, Icon::Critical},
        {UpdateMessage::RebootFailed, "Unable to reboot. Reset the device manually by power ON." + kSeeHelp,
         Icon::Critical},
        {UpdateMessage::NoAnswer, kUnsuccessful, Icon::Information},
        {UpdateMessage::NoIdentification, kUnsuccessful, Icon::Critical},
    };
    return texts;
}

}  // namespace

void ShowUpdateMessage(UpdateMessage message) {
    if (message == UpdateMessage::HoldOkKey) {
        ShowMessage(GetText(Text::HoldOkKey), Icon::Information);
        return;
    }
    for (const MessageText& entry : MessageTexts()) {
        if (entry.message == message) ShowMessage(entry.text, entry.icon, Buttons::Ok, entry.help);
    }
}

QString UnfitFirmwareText(const FirmwareFault& fault) {
    QString reason;
    switch (fault.kind) {
        case FirmwareFault::None: return {};
        case FirmwareFault::CutShort:
            reason = InLanguage("The file is shorter than its contents announce.",
                                "O arquivo é mais curto do que o seu conteúdo anuncia.",
                                "Plik jest krótszy, niż zapowiada jego zawartość.");
            break;
        case FirmwareFault::BadRecord:
            reason = InLanguage("A record in the file is damaged.", "Um registro do arquivo está danificado.",
                                "Jeden z rekordów pliku jest uszkodzony.");
            break;
        case FirmwareFault::BadCheckBytes:
            reason = InLanguage("The check bytes of block %1 do not match its data.",
                                "Os bytes de verificação do bloco %1 não correspondem aos seus dados.",
                                "Bajty kontrolne bloku %1 nie zgadzają się z jego danymi.")
                         .arg(fault.block + 1);
            break;
        case FirmwareFault::NoFirmware:
            reason = InLanguage("The file holds no firmware for this device.",
                                "O arquivo não contém firmware para este dispositivo.",
                                "Plik nie zawiera oprogramowania dla tego urządzenia.");
            break;
    }
    return kUpdateFailed + "\r\n" + reason;
}

bool AskVersionQuestion(VersionQuestion question) {
    const QString which = question == VersionQuestion::Higher ? "higher" : "same";
    return AskYesNo("Firmware in the device is of " + which + " version.\r\nDo you still want to continue?");
}

bool AskOverwrite(const QString& fileVersion) {
    return AskYesNo("Firmware version - " + fileVersion + " will overwrite the present firmware in device.\r\n" +
                        "If you still want to continue release OK key of device and press Yes button.",
                    Icon::Information);
}
