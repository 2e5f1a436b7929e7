#include "platform/lock_file.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include "platform/files.h"

namespace {

// Reading is enough to lock, so a lock file that another user's copy left behind can be taken over.
constexpr int kOpenFlags = O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
// Every user may read the lock file, whatever the user's mask, so that none is kept out by a copy that was killed.
constexpr mode_t kLockMode = 0644;

bool IsOpenFileAt(int descriptor, const QString& path) {
    struct stat opened {};
    struct stat named {};
    return fstat(descriptor, &opened) == 0 && stat(QFile::encodeName(path), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

bool Exists(const QString& path) {
    struct stat named {};
    return lstat(QFile::encodeName(path), &named) == 0;
}

// Whether any running process holds a lock on the file. The system lists every lock, of every user, with the inode
// of its file; a list that cannot be read, or an inode that some other disk's file shares, counts as held.
bool IsHeldByAnyProcess(const QString& path) {
    struct stat named {};
    if (lstat(QFile::encodeName(path), &named) != 0) return false;
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly)) return true;
    const QByteArray inode = ':' + QByteArray::number(static_cast<qulonglong>(named.st_ino));
    for (const QByteArray& line : locks.readAll().split('\n')) {
        for (const QByteArray& field : line.simplified().split(' ')) {
            if (field.count(':') == 2 && field.endsWith(inode)) return true;
        }
    }
    return false;
}

// A lock file that this user may not open, of another user's copy that was killed, is deleted where the folder allows
// it, so that a new one can take its place.
bool RemoveLeftLock(const QString& path) {
    return Exists(path) && !IsHeldByAnyProcess(path) && unlink(QFile::encodeName(path)) == 0;
}

LockFile::Refusal RefusalOf(int openError, const QString& path) {
    if (openError == ENAMETOOLONG) return LockFile::Refusal::NameTooLong;
    if (!Exists(path)) {
        const bool folderRefuses = NewFileFaultIn(QFileInfo(path).absolutePath(), openError).has_value();
        return folderRefuses ? LockFile::Refusal::CannotBeMade : LockFile::Refusal::Held;
    }
    if (openError == EACCES && !IsHeldByAnyProcess(path)) return LockFile::Refusal::LeftByAnotherUser;
    return LockFile::Refusal::Held;
}

}  // namespace

std::unique_ptr<LockFile> LockFile::Take(const QString& path, Refusal* refusal) {
    const QByteArray name = QFile::encodeName(path);
    int descriptor = open(name, kOpenFlags, kLockMode);
    int openError = errno;
    if (descriptor < 0 && openError == EACCES && RemoveLeftLock(path)) {
        descriptor = open(name, kOpenFlags, kLockMode);
        openError = errno;
    }
    if (descriptor < 0) {
        if (refusal) *refusal = RefusalOf(openError, path);
        return nullptr;
    }

    // The holder before us may have deleted the file between our open and our lock.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 || !IsOpenFileAt(descriptor, path)) {
        close(descriptor);
        if (refusal) *refusal = Refusal::Held;
        return nullptr;
    }
    if (struct stat opened{}; fstat(descriptor, &opened) == 0 && opened.st_uid == geteuid()) {
        fchmod(descriptor, kLockMode);  // another user's file was readable already, or we would not be here
    }
    return std::unique_ptr<LockFile>(new LockFile(path, descriptor));
}

LockFile::~LockFile() {
    if (Guards(path_)) QFile::remove(path_);
    close(descriptor_);
}

bool LockFile::Guards(const QString& path) const {
    return IsOpenFileAt(descriptor_, path);
}
