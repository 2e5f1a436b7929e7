// What the user is told when a file could not be written: the program's own words for each cause, with the advice
// that fits a file the user chose or one of the program's own files, in the chosen language.
#include "shell/failure_text.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>

#include "platform/files.h"
#include "platform/folders.h"
#include "shell/texts.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

namespace {

// Collects what Qt warns of while it lives, such as a text given more values than it has places for.
class QtWarnings {
public:
    QtWarnings() { previous_ = qInstallMessageHandler(&Collect); }
    ~QtWarnings() {
        qInstallMessageHandler(previous_);
        collected_.clear();
    }
    QtWarnings(const QtWarnings&) = delete;
    QtWarnings& operator=(const QtWarnings&) = delete;

    static const QStringList& All() { return collected_; }

private:
    static void Collect(QtMsgType, const QMessageLogContext&, const QString& message) { collected_ << message; }

    static inline QStringList collected_;
    QtMessageHandler previous_ = nullptr;
};

struct Wording {
    WriteFault fault;
    const char* chosenFile;  // after "The file <path> cannot be saved: "
    const char* ownFile;     // after "ZOR-SOFT cannot save <path>: "
};

const Wording kWordings[]{
    {WriteFault::FolderMissing, "its folder does not exist, or no longer exists. Save it into another folder.",
     "the folder <folder>, where it keeps its settings and its own files, does not exist and could not be made. "
     "Create that folder and make it writable for your user."},
    {WriteFault::FolderReadOnly, "you may not write into its folder. Save it into another folder.",
     "your user may not write into the folder <folder>, where ZOR-SOFT keeps its settings and its own files. Make "
     "that folder writable for your user."},
    {WriteFault::FileReadOnly, "it is read-only. Save it under another name or into another folder.",
     "the file is read-only. Make it writable for your user; it lies in the folder <folder>, where ZOR-SOFT keeps its "
     "settings and its own files."},
    {WriteFault::DiskFull,
     "the disk has too little free room for it. Free some room on the disk, or save it onto another disk.",
     "the disk has too little free room for it. Free some room on the disk of the folder <folder>, where ZOR-SOFT "
     "keeps its settings and its own files."},
};

// A program is saved where the user chose, so the advice is to choose again; Config.ini and the program's other own
// files lie where the program keeps them, so the advice is to mend that folder.
TEST(FailureText, AFailedWriteSaysWhyAndWhatToDoForTheKindOfFile) {
    const TempHome home;
    const QString program = QDir::toNativeSeparators("/plant/line2/pump.k47");
    const QString settings = DataFile("Config.ini");
    const QString folder = QDir::toNativeSeparators(home.Path());
    const QtWarnings warnings;
    for (const Wording& wording : kWordings) {
        SCOPED_TRACE(static_cast<int>(wording.fault));
        EXPECT_EQ(DescriptionOf(WriteFailure(wording.fault, program, "Permission denied")),
                  "The file " + program + " cannot be saved: " + wording.chosenFile);
        EXPECT_EQ(DescriptionOf(WriteFailure(wording.fault, settings, "Permission denied")),
                  "ZOR-SOFT cannot save " + QDir::toNativeSeparators(settings) + ": " +
                      QString(wording.ownFile).replace("<folder>", folder));
    }
    // A cause of no other kind is told in the system's words, for either kind of file.
    for (const QString& path : {program, settings}) {
        EXPECT_EQ(DescriptionOf(WriteFailure(WriteFault::Other, path, "Input/output error")),
                  "The file " + QDir::toNativeSeparators(path) + " cannot be saved: Input/output error");
    }
    EXPECT_EQ(warnings.All(), QStringList());
}

TEST(FailureText, TheOwnFilesAdviceIsGivenInTheChosenLanguage) {
    const TempHome home;
    const QString settings = DataFile("Config.ini");
    const QtWarnings warnings;
    SetLanguage(Language::Polish);
    const QString polish = DescriptionOf(WriteFailure(WriteFault::FolderReadOnly, settings, "Permission denied"));
    SetLanguage(Language::English);
    EXPECT_EQ(polish, "ZOR-SOFT nie może zapisać pliku " + QDir::toNativeSeparators(settings) +
                          ": twój użytkownik nie ma prawa zapisu w folderze " + QDir::toNativeSeparators(home.Path()) +
                          ", w którym ZOR-SOFT przechowuje swoje ustawienia i własne pliki. Nadaj swojemu "
                          "użytkownikowi prawo zapisu w tym folderze.");
    EXPECT_EQ(warnings.All(), QStringList());
}

TEST(FailureText, AnyOtherFailureIsToldByItsDescription) {
    EXPECT_EQ(DescriptionOf(Failure("The device did not answer.")), "The device did not answer.");
    EXPECT_EQ(DescriptionOf(std::runtime_error("Subscript out of range")), "Subscript out of range");
}

}  // namespace
