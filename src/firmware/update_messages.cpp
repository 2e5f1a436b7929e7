#include "firmware/update_messages.h"

#include "firmware/bootloader_link.h"
#include "shell/texts.h"

namespace {

const QString kSeeHelp = "See help for more detail.";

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
        {UpdateMessage::UpdateFailed, "Unable to update firmware.", Icon::Critical},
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

bool AskVersionQuestion(VersionQuestion question) {
    const QString which = question == VersionQuestion::Higher ? "higher" : "same";
    return AskYesNo("Firmware in the device is of " + which + " version.\r\nDo you still want to continue?");
}

bool AskOverwrite(const QString& fileVersion) {
    return AskYesNo("Firmware version - " + fileVersion + " will overwrite the present firmware in device.\r\n" +
                        "If you still want to continue release OK key of device and press Yes button.",
                    Icon::Information);
}
