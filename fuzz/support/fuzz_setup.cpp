/*
 * Sets up the process once for all inputs: a temporary program folder, a Qt application and a user
 * that answers without waiting. The folder pointer doubles as the mark that this has been done,
 * and the path function relies on it, so PrepareFuzzing comes first.
 */
#include "fuzz_setup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

#include "platform/user.h"

namespace {

// Takes the first way out of every question: OK, Yes, Cancel. No question waits, and none asks again.
class AnsweringUser final : public User {
public:
    Answer Show(const Message& message) override {
        switch (message.buttons) {
            case Buttons::Ok: return Answer::Ok;
            case Buttons::YesNo: return Answer::Yes;
            case Buttons::OkCancel:
            case Buttons::YesNoCancel:
            case Buttons::RetryCancel: return Answer::Cancel;
        }
        // Reached only by a value outside the cases above.
        return Answer::Ok;
    }
    void ShowHelp(HelpTopic) override {}
    std::optional<QString> ChooseFileToOpen(const FileChoice&) override { return std::nullopt; }
    std::optional<QString> ChooseFileToSave(const FileChoice&) override { return std::nullopt; }
    bool ChoosePrinter(QPrinter&, const QString&) override { return false; }
};

QTemporaryDir* gFolder = nullptr;

}  // namespace

void PrepareFuzzing() {
    if (gFolder) return;
    gFolder = new QTemporaryDir;  // lives as long as the process; the fuzzer ends it by exit()
    qputenv("ZORSOFT_HOME", gFolder->path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QCoreApplication keeps references to argc and argv, so both must outlive this call.
    static int argc = 1;
    static char name[] = "zorsoft-fuzz";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
    // Static as well, because SetUser receives only its address.
    static AnsweringUser user;
    SetUser(&user);
}

QString FuzzFilePath(const QString& name) {
    return QDir(gFolder->path()).filePath(name);
}

void WriteFuzzFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) std::abort();
}

void WriteFuzzFile(const QString& path, const std::uint8_t* data, std::size_t size) {
    // The wrapped bytes still belong to the caller, which suffices because the write ends before
    // this returns.
    WriteFuzzFile(path, InputBytes(data, size));
}
