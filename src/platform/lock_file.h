// An advisory lock held on an open file. The system drops it when the process ends, so a crash leaves nothing locked.
#pragma once

#include <QString>

#include <memory>

class LockFile {
public:
    // Creates the file when it is missing. Null when anybody holds the lock, this process included, or when the file
    // cannot be created.
    static std::unique_ptr<LockFile> Take(const QString& path);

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
