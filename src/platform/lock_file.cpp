#include "platform/lock_file.h"

#include <errno.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "platform/files.h"

namespace {

// Reading is enough to lock, so a lock file that another user's copy left behind can be taken over. A terminal at the
// name must not become this process's own.
constexpr int kOpenFlags = O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
// Every user may read the lock file, whatever the user's mask, so that none is kept out by a copy that was killed.
constexpr mode_t kLockMode = 0644;

// The kinds of disk that only this computer writes. On any other, a copy on another computer may hold a lock that no
// list here shows.
constexpr auto kLocalDiskKinds = std::to_array<std::uint32_t>({
    EXT4_SUPER_MAGIC,
    XFS_SUPER_MAGIC,
    BTRFS_SUPER_MAGIC,
    TMPFS_MAGIC,
    RAMFS_MAGIC,
    F2FS_SUPER_MAGIC,
    MSDOS_SUPER_MAGIC,
    EXFAT_SUPER_MAGIC,
    OVERLAYFS_SUPER_MAGIC,
    REISERFS_SUPER_MAGIC,
    NILFS_SUPER_MAGIC,
    ECRYPTFS_SUPER_MAGIC,
    0x3153464a,  // jfs
    0x2fc12fc1,  // zfs
    0x5346544e,  // ntfs
    0x7366746e,  // ntfs3
    0xca451a4e,  // bcachefs
    0x15013346,  // udf
    0x482b,      // hfs+
});

// A lock file is an empty plain file that has this one name. Whatever else stands there is somebody's own (a folder, a
// link, a pipe, a device, a file with content, or a file that has another name too) and is neither opened nor changed.
bool IsLockFile(const struct stat& file) {
    return S_ISREG(file.st_mode) && file.st_nlink == 1 && file.st_size == 0;
}

std::optional<struct stat> StatusAt(const QString& path) {
    struct stat named {};
    if (lstat(QFile::encodeName(path), &named) != 0) return std::nullopt;
    return named;
}

bool IsOpenFileAt(int descriptor, const QString& path) {
    struct stat opened {};
    struct stat named {};
    return fstat(descriptor, &opened) == 0 && stat(QFile::encodeName(path), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Whether every copy that may hold a lock on the file runs on this computer, so that the system's list shows it.
bool IsOnLocalDisk(const QString& path) {
    struct statfs disk {};
    if (statfs(QFile::encodeName(QFileInfo(path).absolutePath()), &disk) != 0) return false;
    return std::ranges::find(kLocalDiskKinds, static_cast<std::uint32_t>(disk.f_type)) != kLocalDiskKinds.end();
}

// Whether any running process holds a lock on the file. The system lists every lock, of every user, with the inode
// of its file; a list that cannot be read, or an inode that some other disk's file shares, counts as held.
bool IsHeldByAnyProcess(const QString& path) {
    const auto named = StatusAt(path);
    if (!named) return false;
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly)) return true;
    const QByteArray inode = ':' + QByteArray::number(static_cast<qulonglong>(named->st_ino));
    for (const QByteArray& line : locks.readAll().split('\n')) {
        for (const QByteArray& field : line.simplified().split(' ')) {
            if (field.count(':') == 2 && field.endsWith(inode)) return true;
        }
    }
    return false;
}

// A lock file that this user may not open, of another user's copy that was killed, is deleted where the folder allows
// it, so that a new one can take its place. Only on a local disk can it be known that no copy holds it.
bool RemoveLeftLock(const QString& path) {
    const auto named = StatusAt(path);
    return named && IsLockFile(*named) && IsOnLocalDisk(path) && !IsHeldByAnyProcess(path) &&
           unlink(QFile::encodeName(path)) == 0;
}

LockFile::Refusal RefusalOf(int openError, const QString& path) {
    if (openError == ENAMETOOLONG) return LockFile::Refusal::NameTooLong;
    const auto named = StatusAt(path);
    if (!named) {
        const bool folderRefuses = NewFileFaultIn(QFileInfo(path).absolutePath(), openError).has_value();
        return folderRefuses ? LockFile::Refusal::CannotBeMade : LockFile::Refusal::Held;
    }
    if (!IsLockFile(*named)) return LockFile::Refusal::InTheWay;
    if (openError != EACCES || IsHeldByAnyProcess(path)) return LockFile::Refusal::Held;
    return IsOnLocalDisk(path) ? LockFile::Refusal::LeftByAnotherUser : LockFile::Refusal::LeftOnSharedDisk;
}

}  // namespace

std::unique_ptr<LockFile> LockFile::Take(const QString& path, Refusal* refusal) {
    const auto refuse = [refusal](Refusal why) {
        if (refusal) *refusal = why;
        return std::unique_ptr<LockFile>();
    };
    // A device could answer the mere opening, so what is no lock file is not opened at all.
    if (const auto named = StatusAt(path); named && !IsLockFile(*named)) return refuse(Refusal::InTheWay);

    const QByteArray name = QFile::encodeName(path);
    int descriptor = open(name, kOpenFlags, kLockMode);
    int openError = errno;
    // A file this user may not open is gone once it is taken over, or when its holder let it go meanwhile.
    if (descriptor < 0 && openError == EACCES && (RemoveLeftLock(path) || !StatusAt(path))) {
        descriptor = open(name, kOpenFlags, kLockMode);
        openError = errno;
    }
    if (descriptor < 0) return refuse(RefusalOf(openError, path));

    // Something else may have been put at the name since it was looked at.
    struct stat opened {};
    if (fstat(descriptor, &opened) != 0 || !IsLockFile(opened)) {
        close(descriptor);
        return refuse(Refusal::InTheWay);
    }
    // The holder before us may have deleted the file between our open and our lock.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 || !IsOpenFileAt(descriptor, path)) {
        close(descriptor);
        return refuse(Refusal::Held);
    }
    // Only the file just made, or an empty one of ours that no other name reaches, gets the rights of a lock file;
    // another user's file was readable already, or we would not be here.
    if (opened.st_uid == geteuid()) fchmod(descriptor, kLockMode);
    return std::unique_ptr<LockFile>(new LockFile(path, descriptor));
}

LockFile::~LockFile() {
    if (Guards(path_)) QFile::remove(path_);
    close(descriptor_);
}

bool LockFile::Guards(const QString& path) const {
    return IsOpenFileAt(descriptor_, path);
}
