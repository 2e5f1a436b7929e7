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
    // Another user's program in a shared folder can be saved only under a name of the user's own.
    EXPECT_EQ(DescriptionOf(WriteFailure(WriteFault::OwnerOnly, program, "Operation not permitted")),
              "The file " + program +
                  " cannot be saved: it belongs to another user, and the folder it lies in lets only the owner of a "
                  "file replace it. Use Save As to save the program under a name of your own.");
    // A cause of no other kind is told in the system's words, for either kind of file, and so is another user's file
    // of the program's own, for which there is no other name.
    for (const QString& path : {program, settings}) {
        EXPECT_EQ(DescriptionOf(WriteFailure(WriteFault::Other, path, "Input/output error")),
                  "The file " + QDir::toNativeSeparators(path) + " cannot be saved: Input/output error");
    }
    EXPECT_EQ(DescriptionOf(WriteFailure(WriteFault::OwnerOnly, settings, "Operation not permitted")),
              "The file " + QDir::toNativeSeparators(settings) + " cannot be saved: Operation not permitted");
    EXPECT_EQ(warnings.All(), QStringList());
}

// The Polish advice speaks to the user, as a Polish program does, never of "your user".
TEST(FailureText, TheAdviceIsGivenInTheChosenLanguage) {
    const TempHome home;
    const QString settings = QDir::toNativeSeparators(DataFile("Config.ini"));
    const QString program = QDir::toNativeSeparators("/plant/line2/pump.k47");
    const QString folder = QDir::toNativeSeparators(home.Path());
    const QString ownStart = "ZOR-SOFT nie może zapisać pliku " + settings + ": ";
    const QString ownPlace = "w którym ZOR-SOFT przechowuje swoje ustawienia i własne pliki";
    const struct {
        WriteFault fault;
        QString path;
        QString polish;
    } cases[]{
        {WriteFault::FolderMissing, settings,
         ownStart + "folder " + folder +
             ", w którym przechowuje swoje ustawienia i własne pliki, nie istnieje i nie dało się go utworzyć. Utwórz "
             "ten folder i zadbaj o to, aby mieć w nim uprawnienia do zapisu."},
        {WriteFault::FolderReadOnly, settings,
         ownStart + "nie masz uprawnień do zapisu w folderze " + folder + ", " + ownPlace +
             ". Uzyskaj uprawnienia do zapisu w tym folderze."},
        {WriteFault::FileReadOnly, settings,
         ownStart + "plik jest tylko do odczytu. Uzyskaj uprawnienia do zapisu tego pliku; leży on w folderze " +
             folder + ", " + ownPlace + "."},
        {WriteFault::OwnerOnly, program,
         "Nie można zapisać pliku " + program +
             ": należy on do innego użytkownika, a folder, w którym leży, pozwala zastępować pliki tylko ich "
             "właścicielom. Użyj polecenia Zapisz jako, aby zapisać program pod własną nazwą."},
    };
    const QtWarnings warnings;
    SetLanguage(Language::Polish);
    QStringList polish;
    for (const auto& test : cases) polish << DescriptionOf(WriteFailure(test.fault, test.path, "Permission denied"));
    SetLanguage(Language::Portuguese);
    const QString portuguese = DescriptionOf(WriteFailure(WriteFault::OwnerOnly, program, "Permission denied"));
    SetLanguage(Language::English);
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(polish[i], cases[i].polish);
    EXPECT_EQ(portuguese, "O arquivo " + program +
                              " não pode ser salvo: ele pertence a outro usuário, e a pasta em que ele está só permite "
                              "que cada arquivo seja substituído pelo seu dono. Use Salvar como para salvar o programa "
                              "com um nome seu.");
    EXPECT_EQ(warnings.All(), QStringList());
}

TEST(FailureText, AnyOtherFailureIsToldByItsDescription) {
    EXPECT_EQ(DescriptionOf(Failure("The device did not answer.")), "The device did not answer.");
    EXPECT_EQ(DescriptionOf(std::runtime_error("Subscript out of range")), "Subscript out of range");
}

}  // namespace
