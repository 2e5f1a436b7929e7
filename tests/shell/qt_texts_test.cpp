// Qt's own buttons and dialogs speak the language read from Config.ini, also on a machine without Qt's translations
// (this test program's qt.conf hides them).
#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "platform/folders.h"
#include "shell/settings.h"
#include "shell/texts.h"
#include "support/qt_print.h"
#include "support/recording_user.h"
#include "support/temp_home.h"

namespace {

// The question goes through the whole path of a real start: a settings file is written, LoadConfig
// reads it, and the widgets built afterwards are asked for their texts.
class QtTexts : public testing::Test {
protected:
    // The settings are globals that outlive the fixture, so a language left set here would reach
    // the next test.
    void TearDown() override { ResetConfig(); }

    // ASSERT_TRUE returns from this helper alone: if the file cannot be opened, LoadConfig is
    // skipped and the calling test goes on.
    static void StartIn(int language) {
        QFile file(DataFile("Config.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QString("[APPLICATION SETTINGS]\r\nLanguageDlg:= 1\r\nLanguage:= %1\r\n").arg(language).toLatin1());
        file.close();
        LoadConfig();
    }

    TempHome home;
    RecordingUser user;
};

}  // namespace

TEST_F(QtTexts, QuestionsAndTheFileChooserSpeakTheChosenLanguage) {
    struct Case {
        int language;
        const char* yes;
        const char* no;
    };
    // English comes last, so its case also shows that a language chosen earlier is undone.
    for (const Case& test : {Case{900, "&Sim", "&Não"}, Case{1800, "&Tak", "&Nie"}, Case{0, "&Yes", "&No"}}) {
        StartIn(test.language);
        QMessageBox question(QMessageBox::Question, "ZOR-SOFT", "?", QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(question.button(QMessageBox::Yes)->text(), QString::fromUtf8(test.yes)) << test.language;
        EXPECT_EQ(question.button(QMessageBox::No)->text(), QString::fromUtf8(test.no)) << test.language;
    }

    StartIn(900);
    QFileDialog chooser;
    // The label looked up below is a child widget of Qt's own dialog, which a native chooser would
    // not have.
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    const auto* lookIn = chooser.findChild<QLabel*>("lookInLabel");
    ASSERT_NE(lookIn, nullptr);
    EXPECT_EQ(lookIn->text(), "Procurar em:");
}
