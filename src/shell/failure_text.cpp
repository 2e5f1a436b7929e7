#include "shell/failure_text.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

#include "platform/files.h"
#include "platform/folders.h"
#include "shell/texts.h"

namespace {

// A file that the user chose, such as a program: the advice is to save it somewhere else.
Text ChosenFileText(WriteFault fault) {
    switch (fault) {
        case WriteFault::FolderMissing: return Text::SaveFolderMissing;
        case WriteFault::FolderReadOnly: return Text::SaveFolderReadOnly;
        case WriteFault::FileReadOnly: return Text::SaveFileReadOnly;
        case WriteFault::DiskFull: return Text::SaveDiskFull;
        case WriteFault::NameTooLong: return Text::SaveNameTooLong;
        case WriteFault::OwnerOnly: return Text::SaveOwnerOnly;
        case WriteFault::Other: break;
    }
    return Text::SaveFailedBecause;
}

// One of the program's own files (Config.ini, the undo steps, a device image kept away from its program): the user
// cannot put it anywhere else, so the advice is to mend the folder that holds them. None where the system's own
// reason says more than any advice would.
std::optional<Text> OwnFileText(WriteFault fault) {
    switch (fault) {
        case WriteFault::FolderMissing: return Text::OwnFolderMissing;
        case WriteFault::FolderReadOnly: return Text::OwnFolderReadOnly;
        case WriteFault::FileReadOnly: return Text::OwnFileReadOnly;
        case WriteFault::DiskFull: return Text::OwnDiskFull;
        case WriteFault::NameTooLong: return Text::SaveNameTooLong;
        case WriteFault::OwnerOnly:
        case WriteFault::Other: break;
    }
    return std::nullopt;
}

bool IsOwnFile(const QString& path) {
    const QFileInfo file(path);
    return QFileInfo(DataFile(file.fileName())).absoluteFilePath() == file.absoluteFilePath();
}

QString WriteFailureText(const WriteFailure& failure) {
    const QString file = QDir::toNativeSeparators(failure.path);
    const QString systemText = GetText(Text::SaveFailedBecause).arg(file, failure.systemReason);
    if (failure.fault == WriteFault::Other) return systemText;
    if (IsOwnFile(failure.path)) {
        const auto text = OwnFileText(failure.fault);
        if (!text) return systemText;
        const QString folder = QDir::toNativeSeparators(QFileInfo(failure.path).absolutePath());
        return GetText(*text).arg(file, folder);
    }
    return GetText(ChosenFileText(failure.fault)).arg(file);
}

}  // namespace

QString DescriptionOf(const std::exception& fault) {
    if (const auto* write = dynamic_cast<const WriteFailure*>(&fault)) return WriteFailureText(*write);
    return QString::fromUtf8(fault.what());
}

void ShowFailure(const std::exception& fault, Icon icon) {
    ShowMessage(DescriptionOf(fault), icon);
}
