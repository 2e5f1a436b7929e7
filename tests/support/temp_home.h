// A temporary program folder: the program's own files ("def.txt", Config.ini, undo snapshots, the settings store) go
// into it while it lives, and it is deleted afterwards, whatever rights a test left on the folders in it.
#pragma once

#include <QString>
#include <QTemporaryDir>

class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    QString Path() const { return folder_.path(); }
    QString File(const QString& name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
    QByteArray previous_;
};
