#include "core/file_commands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <optional>

#include "core/checker.h"
#include "core/device_image.h"
#include "core/ladder_file.h"
#include "core/ladder_program.h"
#include "core/program_events.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/lock_file.h"
#include "platform/mail.h"
#include "platform/user.h"
#include "shell/run_flags.h"
#include "shell/texts.h"

namespace {

// These messages are the same in every language.
constexpr auto kSaveChanges = "Do you want to save the changes you made?";
constexpr auto kAlreadyOpened = "File already Opened!";
constexpr auto kCannotReplace = "Can not replace. File already opened!";
constexpr auto kIncompatible = "Ladder incompatible error. \n\nLadder file  is created in newer version software. ";
constexpr auto kOldFormat =
    "This file is in old format(.m47). The file will now be saved in new file format(.k47)\n"
    "Original file will not be changed ";
constexpr auto kMailFailed = "Unable to complete the current operation.";
constexpr auto kMailSubject = "Your message subject";
constexpr auto kMailBody = "    \n";

const QString kLockSuffix = QStringLiteral(".temp");
const QString kRetentiveFile = QStringLiteral("RET.LAD");

// The lock of the open program. One at a time; a new one is taken before the old one is let go. A program in a folder
// that takes no lock file is held without one: nobody can save it there, so no copy can overwrite another's work.
std::unique_ptr<LockFile> heldLock;
QString heldLockPath;  // the program path it guards

// The save dialog proposes the name it last held.
QString lastSaveChoice;

// The lock goes with the file that a save writes, so that two names of one file share it.
QString LockPathOf(const QString& programPath) {
    return WrittenFile(programPath) + kLockSuffix;
}

bool IsSameFile(const QString& first, const QString& second) {
    return WrittenFile(first) == WrittenFile(second);
}

// Whether the file is the one opened or saved here, under whatever name.
bool IsOpenHere(const QString& path) {
    return !heldLockPath.isEmpty() && IsSameFile(path, heldLockPath);
}

// What became of the lock of a program about to be opened.
enum class LockAnswer {
    Opens,        // with its lock, or without one where there can be none
    HeldByACopy,  // another copy, or this one, holds the file
    Blocked,      // something that no running copy here holds stands at the lock's name, and the user must clear it
};

// The text that names what stands at the lock's name, for a refusal that is not a copy holding the file.
std::optional<Text> BlockingText(LockFile::Refusal refusal) {
    switch (refusal) {
        case LockFile::Refusal::LeftByAnotherUser: return Text::LockLeftByAnotherUser;
        case LockFile::Refusal::LeftOnSharedDisk: return Text::LockLeftOnSharedDisk;
        case LockFile::Refusal::InTheWay: return Text::LockNameInTheWay;
        case LockFile::Refusal::Held:
        case LockFile::Refusal::CannotBeMade:
        case LockFile::Refusal::NameTooLong: break;
    }
    return std::nullopt;
}

// A folder that takes no lock file, or a name too long for one, lets the program open without a lock: nobody can save
// it under that name, so no copy can overwrite another's work.
LockAnswer TakeProgramLock(const QString& path, std::unique_ptr<LockFile>& lock, LockFile::Refusal& refusal) {
    if (IsOpenHere(path)) return LockAnswer::HeldByACopy;
    refusal = LockFile::Refusal::Held;
    lock = LockFile::Take(LockPathOf(path), &refusal);
    if (lock) return LockAnswer::Opens;
    if (BlockingText(refusal)) return LockAnswer::Blocked;
    if (refusal == LockFile::Refusal::Held) return LockAnswer::HeldByACopy;
    return LockAnswer::Opens;
}

void TellWhatBlocksTheLock(LockFile::Refusal refusal, const QString& programPath) {
    ShowMessage(GetText(BlockingText(refusal).value()).arg(QDir::toNativeSeparators(LockPathOf(programPath))),
                Icon::Warning);
}

void HoldLock(std::unique_ptr<LockFile> lock, const QString& programPath) {
    heldLock = std::move(lock);
    heldLockPath = programPath;
}

void ReleaseLock() {
    heldLock.reset();  // deletes the lock file it guards
    heldLockPath.clear();
}

void RemoveSideFile(const QString& sideFile, const QString& programPath) {
    if (IsSameFile(sideFile, programPath)) return;
    if (QFileInfo(sideFile).fileName().compare(kRetentiveFile, Qt::CaseInsensitive) == 0) return;
    QFile::remove(sideFile);  // a file that is missing or cannot go is left, without a word
}

void RemoveSideFilesBesidesLock(const QString& programPath) {
    RemoveSideFile(WithExtension(programPath, ".ret"), programPath);
    RemoveSideFile(GetDeviceImagePath(programPath), programPath);
}

void ShowIdentity() {
    emit TheFileEvents().IdentityChanged();
}

void ShowNewProgram() {
    CheckProgram();
    emit TheProgramEvents().ProgramCleared();
    emit TheProgramEvents().ModelShown();
    emit TheFileEvents().ProgramReplaced();
    ShowIdentity();
}

// An empty program without extension modules, under no name, in place of the one shown.
void StartUntitledProgram() {
    DeleteLadderSideFiles(gstrProgramPath);
    gblnProgramModified = false;
    gintExtModules.fill(0);
    ClearLadderData();
    gstrProgramTitle = kUntitledTitle;
    gstrProgramPath.clear();
    ShowNewProgram();
}

// The file that Open reads: the dropped one, or the one chosen in the open dialog.
std::optional<QString> ChooseProgramFile(const std::optional<QString>& droppedPath) {
    if (droppedPath) return droppedPath;
    return TheUser().ChooseFileToOpen(
        {.filter = "k47 (*.k47);;m47 (*.m47)", .defaultSuffix = "k47", .proposedPath = gstrProgramPath});
}

// A file of nothing but blanks and line breaks holds no more of a program than an empty one.
bool HoldsOnlyBlanks(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray content = file.readAll();
    return std::ranges::all_of(content, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

// Refuses, with the user told, a file that is not there, cannot be read, or is empty or too large to be a program.
bool IsReadableFile(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) {
        ShowMessage(GetText(Text::UnableToOpenFile) + QDir::toNativeSeparators(path), Icon::Critical);
        return false;
    }
    const bool tooLarge = file.size() > kLargestLadderFile;
    if (tooLarge || HoldsOnlyBlanks(path)) {
        const Text text = tooLarge ? Text::FileTooLargeForProgram : Text::FileIsEmpty;
        ShowMessage(GetText(text).arg(QDir::toNativeSeparators(path)), Icon::Critical);
        return false;
    }
    return true;
}

// Refuses, with the user told, a file of a newer version.
bool IsSupportedFile(const QString& path) {
    if (IsLadderFileSupported(path)) return true;
    ShowMessage(kIncompatible, Icon::Warning);
    return false;
}

// Reads the locked file into the model. A file that cannot be read leaves an untitled program and no lock, and false.
bool ReadLockedProgram(std::unique_ptr<LockFile> lock, const QString& path) {
    if (!gstrProgramPath.isEmpty() && !IsSameFile(path, gstrProgramPath)) DeleteLadderSideFiles(gstrProgramPath);
    HoldLock(std::move(lock), path);
    gstrProgramPath = path;
    gstrProgramTitle = QFileInfo(path).fileName();
    gblnProgramModified = false;
    ClearLadderData();
    const bool read = ReadLadderFile(path);
    if (!read) {
        ResetLadderProgram();
        ReleaseLock();
    }
    ConvertLegacyCells();
    return read;
}

struct SaveTarget {
    QString path;
    QString title;
    bool needsDialog = false;
};

bool IsOldFormat() {
    return !gstrProgramPath.isEmpty() && gstrProgramTitle.endsWith("m47");
}

SaveTarget ChooseSaveTarget(bool saveAs) {
    SaveTarget target{.path = gstrProgramPath, .title = gstrProgramTitle};
    if (IsOldFormat()) {
        ShowMessage(kOldFormat, Icon::Information);
        target.path = gstrProgramPath.left(gstrProgramPath.size() - 3) + "k47";
        target.title = QFileInfo(target.path).fileName();
        // The new name may belong to another program of the user's.
        if (QFileInfo::exists(target.path)) {
            const QString question =
                InLanguage("%1 already exists.\nDo you want to replace it?", "%1 já existe.\nDeseja substituí-lo?")
                    .arg(QDir::toNativeSeparators(target.path));
            target.needsDialog = ShowMessage(question, Icon::Warning, Buttons::YesNo) != Answer::Yes;
        }
    }
    target.needsDialog = target.needsDialog || saveAs || target.path.isEmpty() || gstrProgramTitle == kUntitledTitle ||
                         gstrProgramTitle.endsWith(".k40");
    return target;
}

bool AskForSavePath(SaveTarget& target) {
    if (lastSaveChoice.isEmpty()) lastSaveChoice = target.path;
    lastSaveChoice.replace("m47", "k47");
    const auto chosen =
        TheUser().ChooseFileToSave({.filter = "k47 (*.k47)", .defaultSuffix = "k47", .proposedPath = lastSaveChoice});
    if (!chosen || chosen->isEmpty()) return false;
    target.path = QFileInfo(*chosen).absoluteFilePath();
    target.title = QFileInfo(target.path).fileName();
    lastSaveChoice = target.path;
    return true;
}

}  // namespace

FileEvents& TheFileEvents() {
    static FileEvents events;
    return events;
}

QString MainWindowCaption() {
    return QString("%1      ( %2 )  ( %3 )")
        .arg(kApplicationName, gstrProgramTitle, QDir::toNativeSeparators(gstrProgramPath));
}

void NewLadderProgram() {
    if (gstrProgramPath == gstrCmdLinePath) gstrCmdLinePath.clear();
    gintPlcModel = kDcModel;
    StartUntitledProgram();
}

void NewProgramCommand() {
    if (!AskToSaveChanges()) return;
    StartUntitledProgram();  // the base model stays
}

bool AskToSaveChanges() {
    if (!gblnProgramModified) return true;
    switch (ShowMessage(kSaveChanges, Icon::Warning, Buttons::YesNoCancel)) {
        case Answer::Yes: return SaveProgramFile(false) == SaveResult::Saved;
        case Answer::No: return true;
        default: return false;
    }
}

void OpenLadderFile(const std::optional<QString>& droppedPath) {
    emit TheFileEvents().OpenStarted();
    const auto chosen = AskToSaveChanges() ? ChooseProgramFile(droppedPath) : std::nullopt;
    if (!chosen || chosen->isEmpty() || !IsReadableFile(*chosen) || !IsSupportedFile(*chosen)) {
        emit TheFileEvents().OpenEnded();
        return;
    }
    const QString path = QFileInfo(*chosen).absoluteFilePath();
    std::unique_ptr<LockFile> lock;
    LockFile::Refusal refusal{};
    switch (TakeProgramLock(path, lock, refusal)) {
        case LockAnswer::Opens:
            ReadLockedProgram(std::move(lock), path);
            ShowNewProgram();
            break;
        case LockAnswer::HeldByACopy: ShowMessage(kAlreadyOpened); break;
        case LockAnswer::Blocked: TellWhatBlocksTheLock(refusal, path); break;
    }
    emit TheFileEvents().OpenEnded();
}

SaveResult SaveProgramFile(bool saveAs) {
    SaveTarget target = ChooseSaveTarget(saveAs);
    if (target.needsDialog && !AskForSavePath(target)) return SaveResult::Cancelled;
    // The device image's name is the program's with ".LAD" for its extension, longer where the program has none.
    if (IsPathTooLong(WrittenFile(target.path)) || IsPathTooLong(GetDeviceImagePath(target.path))) {
        ShowMessage(GetText(Text::SaveNameTooLong).arg(QDir::toNativeSeparators(target.path)), Icon::Critical);
        return SaveResult::Failed;
    }

    // The lock of the program's own file is already ours; a file of another name must be locked before it is written.
    const bool keepsLock =
        !gstrProgramPath.isEmpty() && IsSameFile(target.path, gstrProgramPath) && HoldsLadderLock(gstrProgramPath);
    std::unique_ptr<LockFile> newLock;
    if (!keepsLock) {
        LockFile::Refusal refusal = LockFile::Refusal::Held;
        newLock = LockFile::Take(LockPathOf(target.path), &refusal);
        if (!newLock && refusal == LockFile::Refusal::Held) {
            ShowMessage(kCannotReplace);
            return SaveResult::Failed;
        }
        if (!newLock && BlockingText(refusal)) {
            TellWhatBlocksTheLock(refusal, target.path);
            return SaveResult::Failed;
        }
        // Without a lock file the folder takes no file at all, and the write says why.
    }
    if (!WriteLadderFile(target.path)) return SaveResult::Failed;  // the writer has told the user

    if (keepsLock) {
        RemoveSideFilesBesidesLock(gstrProgramPath);
    } else {
        DeleteLadderSideFiles(gstrProgramPath);
        HoldLock(std::move(newLock), target.path);
    }
    gstrProgramPath = target.path;
    gstrProgramTitle = target.title;
    gblnProgramModified = false;
    ShowIdentity();
    return SaveResult::Saved;
}

bool OpenCommandLineFile(const QString& argument) {
    QString path = argument;
    if (path.size() >= 2 && path.startsWith('"') && path.endsWith('"')) path = path.mid(1, path.size() - 2);
    if (path.isEmpty()) return true;
    path = QFileInfo(path).absoluteFilePath();

    // The program starts without a file it cannot read, as after a file that could not be read.
    if (!IsReadableFile(path)) return true;
    if (!IsSupportedFile(path)) return false;
    std::unique_ptr<LockFile> lock;
    LockFile::Refusal refusal{};
    switch (TakeProgramLock(path, lock, refusal)) {
        case LockAnswer::Opens: break;
        case LockAnswer::HeldByACopy: ShowMessage(kAlreadyOpened, Icon::Warning); return false;
        case LockAnswer::Blocked: TellWhatBlocksTheLock(refusal, path); return true;  // starts untitled
    }
    // "def.txt" brings back the name of the program it holds, or none, so the path opened is kept apart.
    if (ReadLockedProgram(std::move(lock), path)) gstrCmdLinePath = path;
    CheckProgram();
    return true;
}

bool QueryExit() {
    if (gblnSimRunning) {
        if (ShowMessage(GetText(Text::AskEndSimulation), Icon::Question, Buttons::YesNo) != Answer::Yes) return false;
        RequestSimulationStop();
    }
    bool writesExitCopy = true;
    if (gblnProgramModified) {
        switch (ShowMessage(GetText(Text::AskSaveChanges), Icon::Warning, Buttons::YesNoCancel)) {
            case Answer::Yes:
                if (SaveProgramFile(false) != SaveResult::Saved) return false;
                break;
            case Answer::No: writesExitCopy = false; break;
            default: return false;
        }
    }
    if (writesExitCopy) WriteLadderFile(DataFile(kExitCopyName));
    return true;
}

void DeleteLadderSideFiles(const QString& programPath) {
    if (programPath.isEmpty()) return;
    // Only a lock file of our own is deleted: another copy's must stay where that copy holds it.
    if (IsOpenHere(programPath)) ReleaseLock();
    RemoveSideFilesBesidesLock(programPath);
}

bool HoldsLadderLock(const QString& programPath) {
    return heldLock && IsSameFile(heldLockPath, programPath) && heldLock->Guards(LockPathOf(programPath));
}

void SendLadderByMail() {
    const QString attachment = DataFile(kAttachmentName);
    if (!WriteLadderFile(attachment)) return;
    if (!ComposeMail({.subject = kMailSubject, .body = kMailBody, .attachment = attachment})) {
        ShowMessage(kMailFailed, Icon::Critical);
    }
}
