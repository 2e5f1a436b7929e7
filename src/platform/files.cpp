#include "platform/files.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>

namespace {

// A copy written without a flush goes under the file's name, a dot, the process number and this, so that two copies
// of the program never write the same one.
constexpr char kScratchSuffix[] = ".part";
// The most digits a process number has: the system counts processes up to 4194304.
constexpr qsizetype kLongestProcessNumber = 7;

// The longest that any writer here makes a name longer: the scratch copy's dot, process number and suffix. A save to
// disk adds a dot and six characters, and the lock file ".temp": both are shorter.
constexpr qsizetype kLongestAddedName = 1 + kLongestProcessNumber + qsizetype{sizeof(kScratchSuffix)} - 1;

QString ScratchCopyOf(const QString& path) {
    return QString("%1.%2%3").arg(path, QString::number(QCoreApplication::applicationPid()), kScratchSuffix);
}

[[noreturn]] void Fail(const QString& path, const QString& reason) {
    throw Failure(reason + ": " + path);
}

QString EnglishReason(WriteFault fault, const QString& systemReason) {
    switch (fault) {
        case WriteFault::FolderMissing: return "The folder does not exist";
        case WriteFault::FolderReadOnly: return "The folder cannot be written";
        case WriteFault::FileReadOnly: return "The file is read-only";
        case WriteFault::DiskFull: return "The disk has no room for the file";
        case WriteFault::NameTooLong: return "The name or path of the file is too long";
        case WriteFault::OwnerOnly: return "The folder lets only the file's owner replace it";
        case WriteFault::Other: break;
    }
    return systemReason;
}

// A shared folder with the sticky bit lets a user replace only the user's own files, even those that the user may
// write, and the save of a new copy always replaces. The folder's owner may replace any file in it.
bool IsReplacedOnlyByItsOwner(const QString& file, const QString& folder) {
    struct stat entry {};
    struct stat shared {};
    if (lstat(QFile::encodeName(file), &entry) != 0 || stat(QFile::encodeName(folder), &shared) != 0) return false;
    return (shared.st_mode & S_ISVTX) != 0 && entry.st_uid != geteuid() && shared.st_uid != geteuid();
}

// The system's reason for a failed write is often vague ("Unknown error" when the disk fills up in the middle), so
// the cause is found again by looking at the folder, the file and the room on the disk.
WriteFault FaultOfWrite(const QString& path, qint64 size) {
    const QFileInfo file(WrittenFile(path));
    const QString folder = file.absolutePath();
    if (!QFileInfo(folder).isDir()) return WriteFault::FolderMissing;
    if (IsPathTooLong(file.absoluteFilePath())) return WriteFault::NameTooLong;
    if (file.exists() && !file.isWritable()) return WriteFault::FileReadOnly;
    if (const auto fault = NewFileFaultIn(folder)) return *fault;
    struct statvfs disk {};
    if (statvfs(QFile::encodeName(folder), &disk) == 0 &&
        static_cast<qint64>(disk.f_bavail) * static_cast<qint64>(disk.f_frsize) < size) {
        return WriteFault::DiskFull;
    }
    if (IsReplacedOnlyByItsOwner(file.absoluteFilePath(), folder)) return WriteFault::OwnerOnly;
    return WriteFault::Other;
}

[[noreturn]] void FailWrite(const QString& path, qint64 size, const QString& systemReason) {
    throw WriteFailure(FaultOfWrite(path, size), path, systemReason);
}

// The new copy that takes the place of a file keeps the file's rights and its group, so that those who shared it
// still may read or change it. Where the user may not give that group (it is not one of theirs), the copy keeps the
// user's own group, and the save goes on.
void KeepRightsAndGroupOf(const QString& replaced, int descriptor) {
    struct stat old {};
    if (stat(QFile::encodeName(replaced).constData(), &old) != 0) return;  // a new file has nothing to keep
    if (fchown(descriptor, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // the user's own group it is
    }
    fchmod(descriptor, old.st_mode & 07777);
}

// The flush is explicit because closing a file does not report a full disk.
bool OpenAndWrite(QFileDevice& file, const QString& replaced, std::string_view content) {
    if (!file.open(QIODevice::WriteOnly)) return false;
    KeepRightsAndGroupOf(replaced, file.handle());
    return file.write(content.data(), std::ssize(content)) == std::ssize(content) && file.flush();
}

void SaveToDisk(const QString& path, std::string_view content) {
    QSaveFile file(path);
    if (!OpenAndWrite(file, path, content) || !file.commit()) {
        FailWrite(path, std::ssize(content), file.errorString());
    }
}

void SaveWithoutFlush(const QString& path, std::string_view content) {
    QFile file(ScratchCopyOf(path));
    QString reason;
    if (!OpenAndWrite(file, path, content)) {
        reason = file.errorString();
    } else if (std::rename(QFile::encodeName(file.fileName()), QFile::encodeName(path)) != 0) {
        reason = qt_error_string(errno);
    } else {
        return;
    }
    file.remove();
    FailWrite(path, std::ssize(content), reason);
}

}  // namespace

std::optional<WriteFault> NewFileFaultIn(const QString& folder, int failedCreation) {
    // The system's own answer to the attempt decides: on a network disk, or under a security module, the folder's
    // rights can say yes where the attempt was refused.
    switch (failedCreation) {
        case ENOSPC:
        case EDQUOT: return WriteFault::DiskFull;
        case ENOENT:
        case ENOTDIR: return WriteFault::FolderMissing;
        case EACCES:
        case EPERM:
        case EROFS: return WriteFault::FolderReadOnly;
        default: break;
    }
    if (!QFileInfo(folder).isDir()) return WriteFault::FolderMissing;
    // Asked with the rights that the system itself checks, so the superuser who gave up its rights is asked as the
    // ordinary user that it then is.
    if (access(QFile::encodeName(folder), W_OK | X_OK) == 0) return std::nullopt;
    switch (errno) {
        case ENOENT:
        case ENOTDIR: return WriteFault::FolderMissing;
        case EACCES:
        case EPERM:
        case EROFS: return WriteFault::FolderReadOnly;
        default: return std::nullopt;
    }
}

bool IsPathTooLong(const QString& path) {
    // One limit for every file that goes with a program, whichever writer writes it, so that a name that saves also
    // takes its device image and its lock.
    const QByteArray name = QFile::encodeName(QFileInfo(path).fileName());
    const QByteArray whole = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    return name.size() + kLongestAddedName > NAME_MAX || whole.size() + kLongestAddedName >= PATH_MAX;
}

WriteFailure::WriteFailure(WriteFault fault, const QString& path, const QString& systemReason)
    : Failure(EnglishReason(fault, systemReason) + ": " + path), fault(fault), path(path), systemReason(systemReason) {}

std::string ReadWholeFile(const QString& path, qint64 sizeLimit) {
    // Opening a pipe or a device could block for ever.
    if (const QFileInfo info(path); info.exists() && !info.isFile()) Fail(path, "Not a file");

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) Fail(path, file.errorString());
    if (file.size() > sizeLimit) Fail(path, "File is too large");

    std::string content(file.size(), '\0');
    if (file.read(content.data(), std::ssize(content)) != std::ssize(content)) Fail(path, file.errorString());
    return content;
}

void WriteWholeFile(const QString& path, std::string_view content, Flush flush) {
    if (flush == Flush::ToDisk) {
        SaveToDisk(path, content);
    } else {
        SaveWithoutFlush(path, content);
    }
}

QString WithExtension(const QString& path, const QString& extension) {
    const qsizetype dot = path.lastIndexOf('.');
    const qsizetype slash = path.lastIndexOf('/');
    return (dot > slash ? path.left(dot) : path) + extension;
}

QString WrittenFile(const QString& path) {
    // Followed one step at a time, so that a link to a file yet to be made still leads to it.
    QFileInfo file(path);
    for (int depth = 0; depth < 40 && file.isSymLink(); ++depth) file.setFile(file.symLinkTarget());
    if (const QString real = file.canonicalFilePath(); !real.isEmpty()) return real;
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? file.absoluteFilePath() : QDir(folder).filePath(file.fileName());
}
