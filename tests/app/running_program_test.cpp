// The real executable: it opens the program named on its command line, keeps a second copy away from the file while
// it runs, writes "def.txt" when the desktop asks it to close, and leaves nothing locked when it is killed.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include "core/file_commands.h"
#include "core/ladder_file.h"
#include "core/ladder_program.h"
#include "shell/settings.h"
#include "support/ladder_builder.h"
#include "support/recording_user.h"
#include "support/temp_home.h"

namespace {

// Another process does the work; this one only looks at the files it leaves, however long the start takes.
bool Eventually(const std::function<bool()>& condition) {
    QElapsedTimer watch;
    watch.start();
    while (!condition()) {
        if (watch.hasExpired(20000)) return false;
        QThread::msleep(20);
    }
    return true;
}

class RunningProgram : public testing::Test {
protected:
    void SetUp() override {
        gbytLanguageDlg = 1;  // the language was chosen at an earlier start
        SaveConfig();
        Load({Rung("I3").And("M2").Coil("Q4")});
        ASSERT_TRUE(WriteLadderFile(program));
        ResetLadderProgram();
    }
    void TearDown() override {
        if (copy.state() != QProcess::NotRunning) {
            copy.kill();
            copy.waitForFinished();
        }
        DeleteLadderSideFiles(gstrProgramPath);
        ResetLadderProgram();
        ResetConfig();
    }

    void Start() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("ZORSOFT_SPLASH_MS", "0");
        copy.setProcessEnvironment(environment);
        copy.start(ZORSOFT_EXECUTABLE, {program});
        ASSERT_TRUE(copy.waitForStarted());
        ASSERT_TRUE(Eventually([this] { return QFile::exists(program + ".temp"); }));
    }

    TempHome home;
    RecordingUser user;
    QString program = home.File("pump station.k47");
    QProcess copy;
};

}  // namespace

TEST_F(RunningProgram, ClosingWritesTheOpenProgramToTheExitCopy) {
    Start();
    copy.terminate();
    ASSERT_TRUE(copy.waitForFinished(20000));
    EXPECT_EQ(copy.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(copy.exitCode(), 0);

    ASSERT_TRUE(ReadLadderFile(home.File(kExitCopyName)));
    EXPECT_EQ(gintLadderCells[0], 'I');
    EXPECT_EQ(gintLadderCells[3], 'M');
    EXPECT_EQ(gintLadderCells[10], 'Q');
    EXPECT_FALSE(QFile::exists(program + ".temp"));
}

TEST_F(RunningProgram, ARequestToEndWhileTheLanguageChooserWaitsEndsTheProgramThen) {
    gbytLanguageDlg = 0;  // the first start: the chooser waits for an answer
    SaveConfig();
    Start();
    copy.terminate();
    // Held until the chooser is answered, the request would end the program later, right after its splash.
    ASSERT_TRUE(copy.waitForFinished(20000));
    EXPECT_EQ(copy.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(copy.exitCode(), 0);

    // As the chooser's close box: no language chosen, so the next start asks again; and the usual close otherwise.
    LoadConfig();
    EXPECT_EQ(gbytLanguageDlg, 0);
    EXPECT_TRUE(QFile::exists(home.File(kExitCopyName)));
    EXPECT_FALSE(QFile::exists(program + ".temp"));
}

TEST_F(RunningProgram, ASecondCopyCannotOpenTheFileUntilTheFirstIsKilled) {
    Start();
    EXPECT_FALSE(OpenCommandLineFile(program));
    EXPECT_EQ(user.Texts(), QStringList{"File already Opened!"});

    copy.kill();
    ASSERT_TRUE(copy.waitForFinished());
    EXPECT_TRUE(OpenCommandLineFile(program));
    EXPECT_EQ(gstrProgramPath, program);
    EXPECT_TRUE(HoldsLadderLock(program));
}
