// New, Open, Save, Save As, exit and the command line: what each does to the program, its name, its lock and its side
// files, and what a refused or failed step leaves behind.
#include "core/file_commands.h"

#include <limits.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>

#include <utility>
#include <vector>

#include "core/device_image.h"
#include "platform/folders.h"
#include "platform/lock_file.h"
#include "shell/failure_text.h"
#include "shell/texts.h"
#include "support/file_fixture.h"
#include "support/restricted_child.h"

namespace {

constexpr auto kSaveChanges = "Do you want to save the changes you made?";
constexpr auto kAlreadyOpened = "File already Opened!";

// Another running copy of the program: a process that holds the file's lock until it is let go.
class OtherCopy {
public:
    explicit OtherCopy(const QString& programPath) {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        EXPECT_EQ(pipe(release_), 0);
        child_ = fork();
        if (child_ == 0) {
            const auto lock = LockFile::Take(programPath + ".temp");
            char byte = lock ? 'y' : 'n';
            (void)!write(ready[1], &byte, 1);
            (void)!read(release_[0], &byte, 1);
            _exit(0);
        }
        char byte = 0;
        EXPECT_EQ(read(ready[0], &byte, 1), 1);
        EXPECT_EQ(byte, 'y');
        close(ready[0]);
        close(ready[1]);
    }
    ~OtherCopy() {
        (void)!write(release_[1], "x", 1);
        waitpid(child_, nullptr, 0);
        close(release_[0]);
        close(release_[1]);
    }

private:
    pid_t child_ = -1;
    int release_[2]{};
};

}  // namespace

TEST_F(FileCommands, OpenReadsTheFileAndLocksIt) {
    const QString path = WriteProgram("a.k47");
    user.ChooseFile(path);
    OpenLadderFile();
    EXPECT_EQ(gstrProgramPath, path);
    EXPECT_EQ(gstrProgramTitle, "a.k47");
    EXPECT_EQ(gintLadderCells[0], 'I');
    EXPECT_TRUE(HoldsLadderLock(path));
    EXPECT_TRUE(Exists(path + ".temp"));
    EXPECT_EQ(MainWindowCaption(), "ZOR-SOFT      ( a.k47 )  ( " + QDir::toNativeSeparators(path) + " )");
}

TEST_F(FileCommands, AFileOpenInAnyCopyIsRefusedAndTheProgramStays) {
    const QString path = WriteProgram("a.k47");
    const QString other = WriteProgram("b.k47", "I2");
    user.ChooseFile(path);
    OpenLadderFile();

    user.ChooseFile(path);  // open here already
    OpenLadderFile();
    EXPECT_EQ(user.Texts().value(0), kAlreadyOpened);

    {
        const OtherCopy copy(other);
        user.ChooseFile(other);
        OpenLadderFile();
        EXPECT_EQ(user.Texts().value(1), kAlreadyOpened);
    }
    EXPECT_EQ(gstrProgramPath, path);
    EXPECT_EQ(gintLadderCells[0], 'I');
    EXPECT_TRUE(HoldsLadderLock(path));
}

TEST_F(FileCommands, AFileThatCannotBeReadLeavesAnUntitledProgramAndNoLock) {
    const QString damaged = home.File("damaged.k47");
    WriteText(damaged, "not a program\r\n");
    user.ChooseFile(damaged);
    OpenLadderFile();
    EXPECT_EQ(gstrProgramTitle, kUntitledTitle);
    EXPECT_TRUE(gstrProgramPath.isEmpty());
    EXPECT_NE(LockFile::Take(damaged + ".temp"), nullptr) << "the lock of the unreadable file is still held";
}

TEST_F(FileCommands, MissingAndNewerFilesAreRefusedBeforeTheyAreLocked) {
    const QString newer = home.File("newer.k47");
    WriteText(newer, "VERSION-5.2.0\r\n");
    for (const QString& path : {home.File("missing.k47"), newer}) {
        user.ChooseFile(path);
        OpenLadderFile();
        EXPECT_FALSE(Exists(path + ".temp"));
    }
    ASSERT_EQ(user.Texts().size(), 2);
    EXPECT_TRUE(user.Texts()[0].contains("missing.k47"));
    EXPECT_TRUE(user.Texts()[1].startsWith("Ladder incompatible error. "));
    EXPECT_EQ(gstrProgramTitle, kUntitledTitle);
}

TEST_F(FileCommands, SaveAsMovesTheLockAndTheSideFilesGo) {
    const QString first = WriteProgram("a.k47");
    user.ChooseFile(first);
    OpenLadderFile();
    WriteText(home.File("a.ret"), "x");
    WriteText(home.File("a.LAD"), "x");

    const QString second = home.File("b.k47");
    user.ChooseFile(second);
    EXPECT_EQ(SaveProgramFile(true), SaveResult::Saved);
    EXPECT_EQ(gstrProgramPath, second);
    EXPECT_TRUE(HoldsLadderLock(second));
    EXPECT_FALSE(Exists(first + ".temp"));
    EXPECT_FALSE(Exists(home.File("a.ret")));
    EXPECT_FALSE(Exists(home.File("a.LAD")));
    EXPECT_TRUE(Exists(first));
    EXPECT_NE(LockFile::Take(first + ".temp"), nullptr);
}

TEST_F(FileCommands, AFailedSaveChangesNothing) {
    const QString path = WriteProgram("a.k47");
    user.ChooseFile(path);
    OpenLadderFile();
    Edit();

    // A folder where the file should go: the write fails as on a full disk, after the lock was taken.
    const QString blocked = home.File("b.k47");
    QDir().mkpath(blocked);
    user.ChooseFile(blocked);
    EXPECT_EQ(SaveProgramFile(true), SaveResult::Failed);
    EXPECT_FALSE(Exists(blocked + ".temp"));

    const QString other = WriteProgram("c.k47");
    const OtherCopy copy(other);
    Edit();
    user.ChooseFile(other);
    EXPECT_EQ(SaveProgramFile(true), SaveResult::Failed);
    EXPECT_TRUE(user.Texts().contains("Can not replace. File already opened!"));

    EXPECT_EQ(gstrProgramPath, path);
    EXPECT_EQ(gstrProgramTitle, "a.k47");
    EXPECT_TRUE(gblnProgramModified);
    EXPECT_TRUE(HoldsLadderLock(path));
}

TEST_F(FileCommands, CancellingTheSaveDialogOfANewProgramChangesNothing) {
    Edit();
    user.CancelFileChoice();
    EXPECT_EQ(SaveProgramFile(true), SaveResult::Cancelled);
    EXPECT_EQ(gstrProgramTitle, kUntitledTitle);
    EXPECT_TRUE(gstrProgramPath.isEmpty());
    EXPECT_TRUE(gblnProgramModified);
}

TEST_F(FileCommands, AnOldFormatFileIsSavedBesideItselfInTheNewFormat) {
    const QString old = WriteProgram("a.m47");
    const QByteArray oldBytes = [&] {
        QFile file(old);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    user.ChooseFile(old);
    OpenLadderFile();

    EXPECT_EQ(SaveProgramFile(false), SaveResult::Saved);
    EXPECT_TRUE(user.Texts().value(0).startsWith("This file is in old format(.m47)."));
    EXPECT_EQ(gstrProgramTitle, "a.k47");
    EXPECT_TRUE(Exists(home.File("a.k47")));
    QFile file(old);
    file.open(QIODevice::ReadOnly);
    EXPECT_EQ(file.readAll(), oldBytes);
}

TEST_F(FileCommands, AnOldFormatFileAsksBeforeReplacingTheNewOneOfItsName) {
    const QString old = WriteProgram("a.m47");
    const QString existing = home.File("a.k47");
    WriteText(existing, "another program");
    user.ChooseFile(old);
    OpenLadderFile();

    user.Answer(Answer::Ok);  // the old-format notice
    user.Answer(Answer::No);  // do not replace a.k47
    user.CancelFileChoice();  // and then no other name either
    EXPECT_EQ(SaveProgramFile(false), SaveResult::Cancelled);
    ASSERT_EQ(user.Messages().size(), 2);
    EXPECT_EQ(user.Messages()[1].buttons, Buttons::YesNo);
    QFile file(existing);
    file.open(QIODevice::ReadOnly);
    EXPECT_EQ(file.readAll(), "another program");
    EXPECT_EQ(gstrProgramTitle, "a.m47");
}

// What each answer to the save question does to the command that asked it.
struct PromptCase {
    const char* name;
    std::vector<Answer> answers;
    bool chooseSaveFile;  // Yes leads to the save dialog of the untitled program
    bool saveFails;       // the chosen folder cannot be written
    bool goesOn;          // the command replaced the program or the exit went ahead
    bool writesExitCopy;  // for the exit: "def.txt" was written
};

void PrintTo(const PromptCase& test, std::ostream* out) {
    *out << test.name;
}

class SavePrompt : public FileCommands, public testing::WithParamInterface<PromptCase> {
protected:
    // Answers the question of the untitled, edited program as the case says.
    void Prepare() {
        Edit();
        for (const Answer answer : GetParam().answers) user.Answer(answer);
        if (GetParam().chooseSaveFile) {
            user.ChooseFile(GetParam().saveFails ? home.File("blocked.k47") : home.File("saved.k47"));
        } else if (GetParam().answers.front() == Answer::Yes) {
            user.CancelFileChoice();
        }
    }
    void SetUp() override {
        FileCommands::SetUp();
        QDir().mkpath(home.File("blocked.k47"));  // a save there fails
    }
    void ExpectOutcome() {
        EXPECT_EQ(user.Texts().front(), kSaveChanges);
        EXPECT_EQ(user.Messages().front().buttons, Buttons::YesNoCancel);
        EXPECT_EQ(Exists(home.File("saved.k47")), GetParam().chooseSaveFile && !GetParam().saveFails);
    }
};

TEST_P(SavePrompt, New) {
    Prepare();
    NewProgramCommand();
    ExpectOutcome();
    EXPECT_EQ(IsEdited(), !GetParam().goesOn);
}

TEST_P(SavePrompt, Open) {
    const QString other = WriteProgram("other.k47", "I3");
    Edit();
    Prepare();
    user.ChooseFile(other);
    OpenLadderFile();
    ExpectOutcome();
    EXPECT_EQ(gstrProgramPath == other, GetParam().goesOn);
}

TEST_P(SavePrompt, Exit) {
    Prepare();
    EXPECT_EQ(QueryExit(), GetParam().goesOn);
    EXPECT_EQ(Exists(DataFile(kExitCopyName)), GetParam().writesExitCopy);
    ExpectOutcome();
}

INSTANTIATE_TEST_SUITE_P(Answers, SavePrompt,
                         testing::Values(PromptCase{"cancel", {Answer::Cancel}, false, false, false, false},
                                         PromptCase{"no", {Answer::No}, false, false, true, false},
                                         PromptCase{"yesCancelled", {Answer::Yes}, false, false, false, false},
                                         PromptCase{"yesSaved", {Answer::Yes}, true, false, true, true},
                                         PromptCase{"yesFailed", {Answer::Yes}, true, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileCommands, NewKeepsTheBaseModelAndDropsTheModules) {
    gintPlcModel = kAcModel;
    gintExtModules = {1, 1, 0};
    NewProgramCommand();
    EXPECT_EQ(gintPlcModel, kAcModel);
    EXPECT_EQ(gintExtModules, (std::array<std::int16_t, 3>{0, 0, 0}));
    NewLadderProgram();
    EXPECT_EQ(gintPlcModel, kDcModel);
}

TEST_F(FileCommands, NewRemovesTheSideFilesButNeverAProgram) {
    struct Case {
        QString program;
        QStringList removed;
        QStringList kept;
    };
    const Case cases[]{
        {"a.k47", {"a.k47.temp", "a.ret", "a.LAD"}, {"a.k47"}},
        {"b.K47", {"b.K47.temp", "b.ret", "b.LAD"}, {"b.K47"}},
        {"c.LAD", {"c.ret"}, {"c.LAD"}},
        {"d.ret", {"d.LAD"}, {"d.ret"}},
        {"RET.k47", {"RET.ret"}, {"RET.k47", "RET.LAD"}},
    };
    for (const Case& test : cases) {
        const QString path = WriteProgram(test.program);
        for (const QString& side : test.removed + test.kept) {
            if (!Exists(home.File(side))) WriteText(home.File(side), "side");
        }
        QFile::remove(path + ".temp");  // the lock file is made by the open
        user.ChooseFile(path);
        OpenLadderFile();
        ASSERT_EQ(gstrProgramPath, path);
        NewProgramCommand();
        for (const QString& side : test.removed) EXPECT_FALSE(Exists(home.File(side))) << side.toStdString();
        for (const QString& kept : test.kept) EXPECT_TRUE(Exists(home.File(kept))) << kept.toStdString();
    }
}

TEST_F(FileCommands, DeviceImagePathLiesBesideTheProgram) {
    EXPECT_EQ(GetDeviceImagePath(""), DataFile("LAD.LAD"));
    EXPECT_EQ(GetDeviceImagePath("/x/a.b/prog.k47"), "/x/a.b/prog.LAD");
}

TEST_F(FileCommands, TheCommandLineIsTakenAsItStands) {
    const QString path = WriteProgram("with space.k47");
    const QString relative = QDir::current().relativeFilePath(path);
    for (const QString& argument : {path, '"' + path + '"', relative}) {
        ASSERT_TRUE(OpenCommandLineFile(argument)) << argument.toStdString();
        EXPECT_EQ(gstrProgramPath, path);
        EXPECT_EQ(gstrCmdLinePath, path);
        EXPECT_EQ(gintLadderCells[0], 'I');
        DeleteLadderSideFiles(path);
        ResetLadderProgram();
    }
    EXPECT_TRUE(user.Messages().empty());
}

TEST_F(FileCommands, AMissingCommandLineFileIsReportedAndTheProgramStartsUntitled) {
    EXPECT_TRUE(OpenCommandLineFile(home.File("gone.k47")));
    EXPECT_TRUE(user.Texts().value(0).contains("gone.k47"));
    EXPECT_TRUE(gstrProgramPath.isEmpty());
    EXPECT_FALSE(Exists(home.File("gone.k47.temp")));
}

TEST_F(FileCommands, TheCommandLineEndsTheProgramOnANewerOrLockedFile) {
    const QString newer = home.File("newer.k47");
    WriteText(newer, "VERSION-5.3.0\r\n");
    EXPECT_FALSE(OpenCommandLineFile(newer));

    const QString path = WriteProgram("a.k47");
    const OtherCopy copy(path);
    EXPECT_FALSE(OpenCommandLineFile(path));
    EXPECT_EQ(user.Texts().value(1), kAlreadyOpened);
    EXPECT_TRUE(gstrProgramPath.isEmpty());
}

TEST_F(FileCommands, ExitWritesTheExitCopyOfAnUnchangedProgram) {
    WriteProgram("a.k47");
    Load({Rung("I4").Coil("Q2")});
    EXPECT_TRUE(QueryExit());
    EXPECT_TRUE(user.Messages().empty());
    ClearLadderData();
    ASSERT_TRUE(ReadLadderFile(DataFile(kExitCopyName)));
    EXPECT_EQ(gintLadderCells[0], 'I');
}

// The examples lie in a folder that the user may read but not write, where no lock file can be made.
TEST_F(FileCommands, AProgramInAFolderOfNoWriteRightsOpensAndOnlyItsSaveFails) {
    const QString folder = home.File("examples");
    QDir().mkpath(folder);
    const QString path = WriteProgram("examples/pump.k47");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    const QString copy = home.File("pump.k47");

    ExpectPassedInChild(RunInChild([&] {
        GiveUpOverridingRights();
        for (const bool fromCommandLine : {false, true}) {
            SCOPED_TRACE(fromCommandLine ? "command line" : "File > Open");
            user.Clear();
            if (fromCommandLine) {
                EXPECT_TRUE(OpenCommandLineFile(path));
            } else {
                user.ChooseFile(path);
                OpenLadderFile();
            }
            EXPECT_TRUE(user.Texts().isEmpty()) << user.Texts().join('\n').toStdString();
            EXPECT_EQ(gstrProgramPath, path);
            EXPECT_EQ(gintLadderCells[0], 'I');

            user.ChooseFile(path);  // open here already
            OpenLadderFile();
            EXPECT_EQ(user.Texts().value(0), kAlreadyOpened);

            Edit();
            user.Clear();
            EXPECT_EQ(SaveProgramFile(false), SaveResult::Failed);
            EXPECT_EQ(user.Texts().value(0), "The file " + path +
                                                 " cannot be saved: it is read-only. Save it under another name or "
                                                 "into another folder.");
            EXPECT_TRUE(gblnProgramModified);

            // The device simulator and the transfer write its device image among the program's own files.
            EXPECT_EQ(GetDeviceImagePath(path), DataFile("pump.LAD"));
            EXPECT_NO_THROW(BuildDeviceImage(false, GetDeviceImagePath(path)));

            user.ChooseFile(copy);
            EXPECT_EQ(SaveProgramFile(true), SaveResult::Saved);
            EXPECT_TRUE(HoldsLadderLock(copy));
            NewLadderProgram();
            QFile::remove(copy);
        }
    }));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// No copy holds the file, so the message says what is in the way; the program keeps its name and its changes.
TEST_F(FileCommands, ASaveThatNoFolderTakesSaysWhy) {
    struct Case {
        const char* name;
        bool saveAs;
        const char* reason;
    };
    const Case cases[]{
        {"into a read-only folder", true, "you may not write into its folder. Save it into another folder."},
        {"after the folder was deleted", false,
         "its folder does not exist, or no longer exists. Save it into another folder."},
    };
    const QString readOnly = home.File("read-only");
    QDir().mkpath(readOnly);
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);

    ExpectPassedInChild(RunInChild([&] {
        GiveUpOverridingRights();
        for (const Case& test : cases) {
            SCOPED_TRACE(test.name);
            QDir().mkpath(home.File("work"));
            const QString path = WriteProgram("work/a.k47");
            user.ChooseFile(path);
            OpenLadderFile();
            Edit();
            user.Clear();
            const QString target = test.saveAs ? readOnly + "/b.k47" : path;
            if (test.saveAs) {
                user.ChooseFile(target);
            } else {
                QDir(home.File("work")).removeRecursively();
            }
            EXPECT_EQ(SaveProgramFile(test.saveAs), SaveResult::Failed);
            EXPECT_EQ(user.Texts(), QStringList{"The file " + target + " cannot be saved: " + test.reason});
            EXPECT_EQ(gstrProgramPath, path);
            EXPECT_TRUE(gblnProgramModified);
            NewLadderProgram();
        }
    }));
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The save writes a second copy beside the old one before it takes the old one's place.
TEST_F(FileCommands, ASaveOntoAFullDiskSaysSoAndKeepsTheFile) {
    const QString disk = home.File("disk");
    QDir().mkpath(disk);
    ExpectPassedInChild(RunInChild([&] {
        MountSmallDisk(disk, 64 * 1024);
        const QString path = WriteProgram("disk/a.k47");
        const QByteArray old = FileBytes(path);
        ASSERT_GT(old.size(), 8 * 1024);
        for (const qint64 room : {qint64{4096}, qint64{0}}) {
            SCOPED_TRACE(room);
            QFile filler(disk + "/filler");
            ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Truncate));
            while (filler.write(QByteArray(512, 'x')) == 512 && filler.flush()) {
            }
            filler.close();
            filler.resize(filler.size() - room);
            user.ChooseFile(path);
            OpenLadderFile();
            Edit();
            user.Clear();
            EXPECT_EQ(SaveProgramFile(false), SaveResult::Failed);
            EXPECT_EQ(user.Texts().value(0), "The file " + path +
                                                 " cannot be saved: the disk has too little free room for it. Free "
                                                 "some room on the disk, or save it onto another disk.");
            EXPECT_EQ(FileBytes(path), old);
            NewLadderProgram();
        }
    }));
}

TEST_F(FileCommands, TwoNamesOfOneFileShareItsLock) {
    const QString path = WriteProgram("a.k47");
    const QString link = home.File("b.k47");
    ASSERT_TRUE(QFile::link(path, link));
    {
        const OtherCopy copy(path);
        user.ChooseFile(link);
        OpenLadderFile();
        EXPECT_EQ(user.Texts().value(0), kAlreadyOpened);
        EXPECT_FALSE(OpenCommandLineFile(link));
        EXPECT_EQ(user.Texts().value(1), kAlreadyOpened);
        Edit();
        user.ChooseFile(link);
        EXPECT_EQ(SaveProgramFile(true), SaveResult::Failed);
        EXPECT_EQ(user.Texts().value(2), "Can not replace. File already opened!");
    }
    gblnProgramModified = false;
    user.Clear();
    user.ChooseFile(path);
    OpenLadderFile();
    user.ChooseFile(link);  // the same file, open here already
    OpenLadderFile();
    EXPECT_EQ(user.Texts(), QStringList{kAlreadyOpened});

    // A save under the other name writes the one file and leaves the link as it was.
    DeleteLadderSideFiles(path);
    user.ChooseFile(link);
    OpenLadderFile();
    Edit();
    EXPECT_EQ(SaveProgramFile(false), SaveResult::Saved);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    ClearLadderData();
    ASSERT_TRUE(ReadLadderFile(path));
    EXPECT_TRUE(IsEdited());
}

// Neither file is a program, of this version or another, so the message says what the file is.
TEST_F(FileCommands, AFileEmptyOrTooLargeToBeAProgramIsSaidToBe) {
    const QString large = WriteProgram("large.k47");
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(QByteArray(kLargestLadderFile, ' '));
    file.close();
    std::vector<std::pair<QString, QString>> cases{{large, "The file " + large + " is too large to be a program."}};
    // Blanks and line breaks hold no program either.
    for (const QByteArray& content :
         {QByteArray(), QByteArray("\n"), QByteArray("\r\n"), QByteArray(" \r\n\t \r\n\n  ")}) {
        const QString path = home.File(QString("empty%1.k47").arg(cases.size()));
        WriteText(path, content);
        cases.emplace_back(path, "The file " + path + " is empty: it is not a program.");
    }

    for (const auto& [path, expected] : cases) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray content = [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        user.Clear();
        user.ChooseFile(path);
        OpenLadderFile();
        EXPECT_TRUE(OpenCommandLineFile(path)) << "the program starts, untitled";
        EXPECT_EQ(user.Texts(), QStringList({expected, expected}));
        EXPECT_EQ(gstrProgramTitle, kUntitledTitle);
        EXPECT_FALSE(Exists(path + ".temp"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), content) << "the file stays as it is";
    }
}

// "def.txt" holds the program's path in the code page of the language chosen when it was written. A path that comes
// back with a letter lost, or that names no file, would send a Save to another file, so Save asks where; a path that
// leads to the file, read in the code page that it was written in, comes back whole and is saved to as before, also
// after the language was changed. Either way the program that "def.txt" holds is the one shown, from File > Open as
// from the command line, and "def.txt" keeps its bytes.
TEST_F(FileCommands, TheExitCopySendsASaveOnlyToTheFileItNamed) {
    struct Case {
        const char* name;
        Language writtenIn;
        Language readIn;
        bool fromCommandLine;
        QByteArray storedName;
        bool removed;
        bool asksWhere;
    };
    // The bytes of the names in each code page, "?" for a letter that it lacks.
    const QByteArray lodzInWestern = QByteArray("?\xF3") + "d?.k47";
    const QByteArray lodzInCentralEuropean = QByteArray("\xB3\xF3") + "d\x9F.k47";
    const QByteArray acaoInWestern = "a\xE7\xE3o.k47";
    const Case cases[]{
        {"łódź.k47", Language::English, Language::English, false, lodzInWestern, false, true},
        {"łódź.k47", Language::English, Language::English, true, lodzInWestern, false, true},
        {"łódź.k47", Language::Polish, Language::Polish, false, lodzInCentralEuropean, false, false},
        {"łódź.k47", Language::Polish, Language::Polish, true, lodzInCentralEuropean, false, false},
        {"łódź.k47", Language::Polish, Language::English, false, lodzInCentralEuropean, false, false},
        {"ação.k47", Language::Portuguese, Language::Polish, true, acaoInWestern, false, false},
        {"ação.k47", Language::Portuguese, Language::Polish, false, acaoInWestern, true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(QString("%1 from language %2 to %3, %4%5")
                         .arg(QString::fromUtf8(test.name))
                         .arg(static_cast<int>(test.writtenIn))
                         .arg(static_cast<int>(test.readIn))
                         .arg(test.fromCommandLine ? "command line" : "File > Open")
                         .arg(test.removed ? ", file removed" : "")
                         .toStdString());
        SetLanguage(test.writtenIn);
        const QString path = WriteProgram(QString::fromUtf8(test.name));
        user.ChooseFile(path);
        OpenLadderFile();
        ASSERT_TRUE(QueryExit());
        DeleteLadderSideFiles(path);
        const QByteArray exitCopy = FileBytes(DataFile(kExitCopyName));
        EXPECT_EQ(exitCopy.split('\n').value(3), QFile::encodeName(home.Path()) + "/" + test.storedName + "\r");
        if (test.removed) QFile::remove(path);

        SetLanguage(test.readIn);
        ClearLadderData();
        user.Clear();
        if (test.fromCommandLine) {
            ASSERT_TRUE(OpenCommandLineFile(DataFile(kExitCopyName)));
            EXPECT_EQ(gstrCmdLinePath, DataFile(kExitCopyName)) << "the start-up keeps what was read";
        } else {
            OpenLadderFile(DataFile(kExitCopyName));
        }
        EXPECT_EQ(gintLadderCells[0], 'I');
        EXPECT_EQ(gstrProgramTitle, test.asksWhere ? kUntitledTitle : QString::fromUtf8(test.name));
        Edit();
        if (test.asksWhere) user.CancelFileChoice();
        EXPECT_EQ(SaveProgramFile(false), test.asksWhere ? SaveResult::Cancelled : SaveResult::Saved);
        EXPECT_EQ(QDir(home.Path()).entryList({"*.k47"}),
                  test.removed ? QStringList{} : QStringList{QString::fromUtf8(test.name)});
        EXPECT_EQ(FileBytes(DataFile(kExitCopyName)), exitCopy);
        if (!test.asksWhere) {
            EXPECT_EQ(gstrProgramPath, path);
            ClearLadderData();
            ASSERT_TRUE(ReadLadderFile(path));
            EXPECT_TRUE(IsEdited());
        }
        DeleteLadderSideFiles(DataFile(kExitCopyName));
        NewLadderProgram();
        gstrCmdLinePath.clear();
        QFile::remove(path);
    }
    SetLanguage(Language::English);
}

// The lock file's name is the program's and ".temp", a save writes a new copy beside the file first, and the device
// image is written through a copy named after it with a dot, the process number and ".part", so a name or path near
// the system's limits leaves no room for some of them. The program opens all the same; only a save under that name is
// refused, with the reason, and Save As under a shorter name keeps the work. A name that saves takes its device image.
TEST_F(FileCommands, ANameOrPathTooLongForTheLockOrTheSaveIsSaidToBe) {
    const auto name = [](qsizetype bytes) { return QString(bytes - 4, 'n') + ".k47"; };
    // A short name in a folder whose path is 4080 bytes long.
    QString deepFolder = home.Path();
    while (deepFolder.size() + 201 < 4080) deepFolder += "/" + QString(200, 'f');
    deepFolder += "/" + QString(4080 - deepFolder.size() - 1, 'f');
    ASSERT_TRUE(QDir().mkpath(deepFolder));
    const QString deepPath = deepFolder + "/" + name(12);
    ASSERT_EQ(QFile::encodeName(deepPath).size(), 4093);

    struct Case {
        QString path;
        bool locked;
        bool saves;
    };
    // The device image's copy adds 13 bytes where the process number has the system's largest count of digits.
    const Case cases[]{
        {home.File(name(242)), true, true},
        // The lock's name and the save's copy fit, the device image's copy may not.
        {home.File(name(243)), true, false},
        {home.File(name(248)), true, false},
        // The lock's name fits, the new copy's does not.
        {home.File(name(250)), true, false},
        {home.File(name(253)), false, false},
        {home.File(name(255)), false, false},
        {deepPath, false, false},
    };
    const QString shorter = home.File("shorter.k47");
    for (const Case& test : cases) {
        SCOPED_TRACE(QFile::encodeName(QFileInfo(test.path).fileName()).size());
        for (const bool fromCommandLine : {false, true}) {
            SCOPED_TRACE(fromCommandLine ? "command line" : "File > Open");
            QFile::remove(test.path);
            ASSERT_TRUE(QFile::rename(WriteProgram("program.k47"), test.path));
            user.Clear();
            if (fromCommandLine) {
                ASSERT_TRUE(OpenCommandLineFile(test.path));
            } else {
                user.ChooseFile(test.path);
                OpenLadderFile();
            }
            EXPECT_TRUE(user.Texts().isEmpty()) << user.Texts().join('\n').toStdString();
            EXPECT_EQ(gstrProgramPath, test.path);
            EXPECT_EQ(gintLadderCells[0], 'I');
            EXPECT_EQ(HoldsLadderLock(test.path), test.locked);

            Edit();
            if (test.saves) {
                EXPECT_EQ(SaveProgramFile(false), SaveResult::Saved);
                EXPECT_TRUE(user.Texts().isEmpty()) << user.Texts().join('\n').toStdString();
                EXPECT_NO_THROW(BuildDeviceImage(false, GetDeviceImagePath(test.path)));
            } else {
                EXPECT_EQ(SaveProgramFile(false), SaveResult::Failed);
                EXPECT_EQ(user.Texts(), QStringList{"The file " + test.path +
                                                    " cannot be saved: its name, or the path of its folder, is too "
                                                    "long. Save it under a shorter name or into another folder."});
                EXPECT_EQ(user.Messages().front().icon, Icon::Critical) << "as every save that fails";
                EXPECT_TRUE(gblnProgramModified);
                // The device image beside it has a name as long, and where its write fails it says the same. With
                // this process's number its copy may still fit.
                const QString image = GetDeviceImagePath(test.path);
                const qsizetype copyName =
                    QFile::encodeName(QFileInfo(image).fileName()).size() + 1 + QByteArray::number(getpid()).size() + 5;
                try {
                    BuildDeviceImage(false, image);
                    EXPECT_LE(copyName, NAME_MAX) << "the device image was written";
                } catch (const std::exception& fault) {
                    EXPECT_EQ(DescriptionOf(fault), "The file " + image +
                                                        " cannot be saved: its name, or the path of its folder, is too "
                                                        "long. Save it under a shorter name or into another folder.");
                }
                user.ChooseFile(shorter);
                EXPECT_EQ(SaveProgramFile(true), SaveResult::Saved);
                EXPECT_TRUE(HoldsLadderLock(shorter));
                ClearLadderData();
                ASSERT_TRUE(ReadLadderFile(shorter));
            }
            EXPECT_TRUE(IsEdited());
            NewLadderProgram();
            gstrCmdLinePath.clear();
        }
        QFile::remove(test.path);
    }

    // A name that the system takes for no file at all, chosen in the save dialog.
    const QString tooLong = home.File(name(256));
    Edit();
    user.Clear();
    user.ChooseFile(tooLong);
    EXPECT_EQ(SaveProgramFile(true), SaveResult::Failed);
    EXPECT_EQ(user.Texts(), QStringList{"The file " + tooLong +
                                        " cannot be saved: its name, or the path of its folder, is too long. Save it "
                                        "under a shorter name or into another folder."});
    EXPECT_EQ(gstrProgramTitle, kUntitledTitle);
}

// A copy that was killed leaves its lock file behind, and a user's mask may have kept it from every other user. No
// running copy holds it, so it is taken over where the folder lets it go, and named as the file to delete where the
// folder keeps it; it blocks like any lock only while a copy holds it. A lock file of one's own at mode 000 is refused
// on opening just as another user's is, so every user runs these steps; the superuser adds other users' files.
TEST_F(FileCommands, AnotherUsersLockFileBlocksOnlyWhileACopyHoldsIt) {
    struct Case {
        const char* what;
        const char* folder;
        mode_t folderMode;
        bool ofAnotherUser;  // the lock file, and the folder where it is kept, belong to another user
        bool takenOver;
    };
    const uid_t otherUser = geteuid() == 65534 ? 65533 : 65534;
    const bool mayGiveAway = geteuid() == 0;
    const Case cases[] = {
        {"in a shared folder", "shared", 0777, false, true},
        {"in a folder that keeps it", "kept", 0555, false, false},
        {"another user's, in a shared folder", "others", 0777, true, true},
        {"another user's, in a folder that keeps each user's files", "sticky", 01777, true, false},
    };
    const QString held = WriteProgram("held.k47");
    const OtherCopy copy(held);
    ASSERT_EQ(chmod(QFile::encodeName(held + ".temp"), 0), 0);
    for (const Case& test : cases) {
        if (test.ofAnotherUser && !mayGiveAway) continue;
        SCOPED_TRACE(test.what);
        const QString folder = home.File(test.folder);
        QDir().mkpath(folder);
        const QString program = WriteProgram(QString(test.folder) + "/a.k47");
        const QByteArray lock = QFile::encodeName(program + ".temp");
        WriteText(program + ".temp", "");
        if (test.ofAnotherUser) {
            ASSERT_EQ(chown(lock, otherUser, otherUser), 0);
            ASSERT_EQ(chown(QFile::encodeName(folder), test.takenOver ? 0 : otherUser, otherUser), 0);
        }
        ASSERT_EQ(chmod(lock, test.ofAnotherUser ? 0600 : 0), 0);
        ASSERT_EQ(chmod(QFile::encodeName(folder), test.folderMode), 0);
        const QString stands = "The lock file " + program +
                               ".temp stands in the way: another user's copy of ZOR-SOFT left it behind and no longer "
                               "runs, and you may not delete it. Ask that user or the administrator to delete " +
                               program + ".temp, then try again.";

        ExpectPassedInChild(RunInChild([&] {
            GiveUpOverridingRights();
            user.ChooseFile(program);
            OpenLadderFile();
            if (test.takenOver) {
                EXPECT_TRUE(user.Texts().isEmpty()) << user.Texts().join('\n').toStdString();
                EXPECT_EQ(gstrProgramPath, program);
                EXPECT_TRUE(HoldsLadderLock(program));
                return;
            }
            ExpectRefusedEveryWay(program, stands);
            EXPECT_TRUE(Exists(program + ".temp"));
        }));
        ASSERT_EQ(chmod(QFile::encodeName(folder), 0755), 0);  // so that the test's folder can go
    }

    ExpectPassedInChild(RunInChild([&] {
        GiveUpOverridingRights();
        user.ChooseFile(held);
        OpenLadderFile();
        EXPECT_EQ(user.Texts(), QStringList{kAlreadyOpened});
    }));
}
