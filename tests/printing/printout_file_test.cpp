// The file that the printer dialog offers for a printout to PDF: named after the program and the printout, beside the
// program, and an existing one is not replaced unasked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include "core/ladder_program.h"
#include "platform/ui/desktop_user.h"
#include "printing/ui/printouts.h"
#include "shell/texts.h"
#include "support/ladder_builder.h"
#include "support/restricted_child.h"

namespace {

// The printer dialog in front, once a printout has opened it.
QPrintDialog* PrinterDialog() {
    return qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
}

QString OfferedFile(QPrintDialog& dialog) {
    auto* file = dialog.findChild<QLineEdit*>("filename");
    return file ? file->text() : QString();
}

// Chooses the printer that writes a PDF file, the last of the dialog's list, which begins with the machine's own
// printers and their default. False where the dialog offers none, and then nothing may be printed.
bool ChooseFilePrinter(QPrintDialog& dialog) {
    auto* printers = dialog.findChild<QComboBox*>("printers");
    auto* file = dialog.findChild<QLineEdit*>("filename");
    if (!printers || !file || printers->count() == 0) return false;
    printers->setCurrentIndex(printers->count() - 1);
    return file->isEnabled();
}

class PrintoutFile : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = SetUser(&user_);
        Load({Rung("I1").Coil("Q1")});
    }
    void TearDown() override {
        SetUser(previous_);
        QApplication::processEvents();
        ClearLadderData();
        gstrProgramPath.clear();
        SetLanguage(Language::English);
    }

    // Runs the printout up to its printer dialog and gives back the file the dialog offers; the dialog is cancelled.
    static QString OfferedBy(const std::function<void()>& print) {
        QString offered = "no printer dialog";
        QTimer::singleShot(0, [&offered] {
            if (QPrintDialog* dialog = PrinterDialog()) {
                offered = OfferedFile(*dialog);
                dialog->reject();
            }
        });
        print();
        return offered;
    }

    DesktopUser user_;
    User* previous_ = nullptr;
};

struct Kind {
    const char* english;
    const char* portuguese;
    const char* polish;
    std::function<void()> print;
};

const std::vector<Kind> kKinds{
    {"short", "resumido", "skrócony", PrintProgramShort},
    {"detail", "detalhado", "szczegółowy", PrintProgramDetail},
    {"parameters", "parâmetros", "parametry", PrintParameters},
    {"comments", "comentários", "komentarze", PrintAllComments},
};

TEST_F(PrintoutFile, EachPrintoutOffersTheProgramsNameAndItsKindBesideTheProgram) {
    for (const Language language : {Language::English, Language::Portuguese, Language::Polish}) {
        SetLanguage(language);
        for (const Kind& kind : kKinds) {
            SCOPED_TRACE(kind.english);
            SCOPED_TRACE(static_cast<int>(language));
            gstrProgramPath = "/plant/line2/pump.k47";
            const char* word = language == Language::Portuguese ? kind.portuguese
                               : language == Language::Polish   ? kind.polish
                                                                : kind.english;
            EXPECT_EQ(OfferedBy(kind.print), QString("/plant/line2/pump - %1.pdf").arg(QString::fromUtf8(word)));
        }
    }
}

TEST_F(PrintoutFile, TheNameComesFromTheProgramsFileWhateverItHolds) {
    const struct {
        QString programPath;
        QString offered;
    } cases[] = {
        {"", QDir::home().filePath("Untitled - detail.pdf")},  // an untitled program has no folder of its own
        {"/plant/v1.2 pump.K47", "/plant/v1.2 pump - detail.pdf"},
        {"/plant/old/pump.k40", "/plant/old/pump - detail.pdf"},
        {"/plant/fill:drain?.k47", "/plant/fill_drain_ - detail.pdf"},  // characters some disks refuse
    };
    for (const auto& [programPath, offered] : cases) {
        SCOPED_TRACE(programPath.toStdString());
        gstrProgramPath = programPath;
        EXPECT_EQ(OfferedBy(PrintProgramDetail), offered);
    }
}

// The installed examples lie in a folder that the user may read but not write, which would refuse the file.
TEST_F(PrintoutFile, AProgramInAFolderOfNoWriteRightsOffersItsNameInTheHomeFolder) {
    QTemporaryDir examples;
    gstrProgramPath = examples.filePath("pump.k47");
    QFile::setPermissions(examples.path(), QFile::ReadOwner | QFile::ExeOwner);
    const ChildOutcome outcome = RunInChild([] {
        GiveUpOverridingRights();
        EXPECT_EQ(OfferedBy(PrintParameters), QDir::home().filePath("pump - parameters.pdf"));
    });
    QFile::setPermissions(examples.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ExpectPassedInChild(outcome);
}

// Printing to the offered file that is already there asks first; No leaves the file as it was and the dialog open.
TEST_F(PrintoutFile, AnExistingFileIsAskedAboutBeforeItIsReplaced) {
    QTemporaryDir folder;
    gstrProgramPath = folder.filePath("pump.k47");
    QFile earlier(folder.filePath("pump - parameters.pdf"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("kept");
    earlier.close();

    QString question;
    bool dialogStayed = false;
    QTimer::singleShot(0, [&] {
        QPrintDialog* dialog = PrinterDialog();
        if (!dialog) return;
        if (OfferedFile(*dialog) != earlier.fileName() || !ChooseFilePrinter(*dialog)) return dialog->reject();
        QTimer::singleShot(0, [&question] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                question = box->text();
                box->button(QMessageBox::No)->click();
            }
        });
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        dialogStayed = dialog->isVisible();
        dialog->reject();
    });
    PrintParameters();

    EXPECT_TRUE(question.contains(earlier.fileName())) << question.toStdString();
    EXPECT_TRUE(dialogStayed);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "kept");
}

}  // namespace
