#include "firmware/firmware_choice.h"

#include <QDir>
#include <QFileInfo>

#include "platform/failure.h"
#include "platform/folders.h"
#include "platform/user.h"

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
    try {
        WriteFirmwareImage(source.image);
    } catch (const Failure& fault) {
        ShowFailure(fault);
        return choice;
    }
    choice.source = std::move(source);
    return choice;
}

QString FindFirmwareFile() {
    const QDir folder = QFileInfo(DataFile("KVRT.bin")).dir();
    const QStringList found = folder.entryList({"*.kvrt"}, QDir::Files, QDir::Name);
    return found.isEmpty() ? QString() : found.front();
}
