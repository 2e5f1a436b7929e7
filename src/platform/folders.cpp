/*
 * Chooses where files lie: installed ones beside the executable, written ones in the overriding
 * home, else the executable's folder, else the user's data folder.
 */
#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "platform/files.h"
#include "platform/user.h"

namespace {

QString DataFolder() {
    if (const auto home = OverridingHome()) return *home;
    const QString programFolder = QCoreApplication::applicationDirPath();
    // No fault means that new files can be made here; the test runs at each call, so the answer
    // follows the folder's rights.
    if (!NewFileFaultIn(programFolder)) return programFolder;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(kApplicationName);
}

}  // namespace

QString InstalledFile(const QString& name) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

QString DataFile(const QString& name) {
    const QDir folder(DataFolder());
    if (!folder.exists()) folder.mkpath(".");  // a failure shows when the file is written
    return folder.filePath(name);
}

std::optional<QString> OverridingHome() {
    const QString home = qEnvironmentVariable("ZORSOFT_HOME");
    if (home.isEmpty()) return std::nullopt;
    return QDir(home).absolutePath();
}
