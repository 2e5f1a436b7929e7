#include "support/temp_home.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A test may leave a folder read-only, as a user's folder can be; an ordinary user could then delete nothing in it.
// Links are not followed, so that no folder outside gets rights.
void GiveOwnerRightsBelow(const QString& folder) {
    struct stat info {};
    if (lstat(QFile::encodeName(folder), &info) != 0 || !S_ISDIR(info.st_mode)) return;
    chmod(QFile::encodeName(folder), (info.st_mode & 07777) | S_IRWXU);
    const auto entries = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        if (!entry.isSymLink()) GiveOwnerRightsBelow(entry.filePath());
    }
}

}  // namespace

TempHome::TempHome() : previous_(qgetenv("ZORSOFT_HOME")) {
    qputenv("ZORSOFT_HOME", folder_.path().toLocal8Bit());
}

TempHome::~TempHome() {
    GiveOwnerRightsBelow(folder_.path());  // before the folder deletes itself
    if (previous_.isEmpty()) {
        qunsetenv("ZORSOFT_HOME");
    } else {
        qputenv("ZORSOFT_HOME", previous_);
    }
}
