#include "platform/lock_file.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "platform/files.h"

namespace {

bool IsOpenFileAt(int descriptor, const QString& path) {
    struct stat opened {};
    struct stat named {};
    return fstat(descriptor, &opened) == 0 && stat(QFile::encodeName(path), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Whether a failed open means that the folder would not take the lock file, rather than that a lock file is there.
bool CannotBeMade(int openError, const QString& path) {
    struct stat named {};
    return lstat(QFile::encodeName(path), &named) != 0 && FolderFaultOf(openError).has_value();
}

}  // namespace

std::unique_ptr<LockFile> LockFile::Take(const QString& path, Refusal* refusal) {
    // Reading is enough to lock, so a file that another user's crash left behind does not get in the way.
    constexpr int kFlags = O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    const int descriptor = open(QFile::encodeName(path), kFlags, 0666);
    if (descriptor < 0) {
        const int openError = errno;
        if (refusal) *refusal = CannotBeMade(openError, path) ? Refusal::CannotBeMade : Refusal::Held;
        return nullptr;
    }

    // The holder before us may have deleted the file between our open and our lock.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 || !IsOpenFileAt(descriptor, path)) {
        close(descriptor);
        if (refusal) *refusal = Refusal::Held;
        return nullptr;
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
