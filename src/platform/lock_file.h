// An advisory lock held on an open file. The system drops it when the process ends, so a crash leaves nothing locked.
#pragma once

#include <QString>

#include <memory>

class LockFile {
public:
    // Why no lock was had.
    enum class Refusal {
        Held,               // somebody holds it, this process included
        CannotBeMade,       // there is no lock file, and its folder takes no new file (read-only, gone, or full)
        NameTooLong,        // the system takes no file of so long a name or path
        LeftByAnotherUser,  // no running copy holds it, but it is another user's, and this user may not delete it
        LeftOnSharedDisk,   // another user's, on a disk that other computers share, whose copies no list here shows
        InTheWay,           // what stands at the name is no lock file: a folder, a link, a pipe, a file with content
    };

    // Creates the file when it is missing. A file that no running copy holds is taken over, also when another user
    // left it on a local disk. Null, with the reason in refusal, when the lock cannot be had; then nothing at the
    // name has been changed.
    static std::unique_ptr<LockFile> Take(const QString& path, Refusal* refusal = nullptr);

    // Deletes the file and releases the lock.
    ~LockFile();
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // Whether the path leads to the locked file, under whatever name.
    bool Guards(const QString& path) const;

private:
    LockFile(QString path, int descriptor) : path_(std::move(path)), descriptor_(descriptor) {}

    QString path_;
    int descriptor_;
};
