#include "firmware/firmware_choice.h"

#include <QDir>
#include <QFileInfo>

#include "platform/failure.h"
#include "platform/folders.h"
#include "platform/user.h"
#include "shell/failure_text.h"

FirmwareChoice ChooseFirmwareFile(const QString& path) {
    DeleteFirmwareImage();
    FirmwareChoice choice;
    FirmwareSource source;
    try {
        source.file = ReadFirmwareFile(path);
    } catch (const Failure& fault) {
        ShowFailure(fault);
        return choice;
    }
    choice.version = source.version = ReadFirmwareVersion(source.file);
    choice.dateTime = ReadFirmwareDateTime(source.file);
    if (!IsSupportedFirmwareId(FirmwareFileId(source.file))) {
        ShowMessage(UnsupportedFirmwareText(choice.version), Icon::Critical, Buttons::Ok, HelpTopic::Compatibility);
        return {.refused = true};
    }
    source.image = ExtractFirmwareImage(source.file);
    // A file that neither bootloader would take is refused now, before it looks ready to be sent.
    if (const FirmwareFault fault = FindFirmwareFault(source.file, source.image)) {
        ShowMessage(UnfitFirmwareText(fault), Icon::Critical);
        return {.refused = true};
    }
    try {
        WriteFirmwareImage(source.image);
    } catch (const Failure& fault) {
        ShowFailure(fault);
        return choice;
    }
    choice.source = std::move(source);
    return choice;
}

namespace {

QDir ProgramFolder() {
    return QFileInfo(DataFile("KVRT.bin")).dir();
}

}  // namespace

QString FindFirmwareFile() {
    const QDir folder = ProgramFolder();
    const QStringList found = folder.entryList({"*.kvrt"}, QDir::Files, QDir::Name);
    return found.isEmpty() ? QString() : found.front();
}

QString ProposedFirmwarePath(const QString& lastChoice) {
    return lastChoice.isEmpty() ? ProgramFolder().absolutePath() : ProgramFolder().absoluteFilePath(lastChoice);
}
