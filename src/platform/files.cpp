#include "platform/files.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>

#include "platform/failure.h"

namespace {

[[noreturn]] void Fail(const QString& path, const QString& reason) {
    throw Failure(reason + ": " + path);
}

// The flush is explicit because closing a file does not report a full disk.
bool OpenAndWrite(QFileDevice& file, std::string_view content) {
    return file.open(QIODevice::WriteOnly) && file.write(content.data(), std::ssize(content)) == std::ssize(content) &&
           file.flush();
}

void SaveToDisk(const QString& path, std::string_view content) {
    QSaveFile file(path);
    if (!OpenAndWrite(file, content) || !file.commit()) Fail(path, file.errorString());
}

void SaveWithoutFlush(const QString& path, std::string_view content) {
    QFile file(QString("%1.%2.part").arg(path, QString::number(QCoreApplication::applicationPid())));
    QString reason;
    if (!OpenAndWrite(file, content)) {
        reason = file.errorString();
    } else if (std::rename(QFile::encodeName(file.fileName()), QFile::encodeName(path)) != 0) {
        reason = qt_error_string(errno);
    } else {
        return;
    }
    file.remove();
    Fail(path, reason);
}

}  // namespace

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
