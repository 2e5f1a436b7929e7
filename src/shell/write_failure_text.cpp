/*
 * Turns a failed write into a sentence in the user's language: the fault picks the text, and the
 * path and the system's reason fill its places.
 */
#include "shell/write_failure_text.h"

#include <QDir>

#include "platform/files.h"
#include "shell/texts.h"

namespace {

Text TextOf(WriteFault fault) {
    switch (fault) {
        case WriteFault::FolderMissing: return Text::SaveFolderMissing;
        case WriteFault::FolderReadOnly: return Text::SaveFolderReadOnly;
        case WriteFault::FileReadOnly: return Text::SaveFileReadOnly;
        case WriteFault::DiskFull: return Text::SaveDiskFull;
        case WriteFault::NameTooLong: return Text::SaveNameTooLong;
        case WriteFault::Other: break;
    }
    return Text::SaveFailedBecause;
}

QString WriteFailureText(const WriteFailure& failure) {
    // The two-string arg fills both places in one pass, so a path that itself contains %2 is not
    // filled in again.
    return GetText(TextOf(failure.fault)).arg(QDir::toNativeSeparators(failure.path), failure.systemReason);
}

}  // namespace

QString FailureWords(const std::exception& fault) {
    if (const auto* write = dynamic_cast<const WriteFailure*>(&fault)) return WriteFailureText(*write);
    return {};
}
