// A disk that is not this computer's own, for the steps of RunInChild: its files are served by another process
// through the kernel's user-space file system interface, as a network disk's are by the server that holds them. It
// is seen by the child only and vanishes with it.
#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QString>

#include <vector>

struct SharedDiskFile {
    QByteArray name;  // in the disk's one folder
    QByteArray content;
    mode_t mode;
    uid_t owner;
};

// Mounts the disk on the folder, its one folder open to every user, holding the files. The child ends as skipped
// when it may not mount one.
void MountSharedDisk(const QString& folder, const std::vector<SharedDiskFile>& files);
