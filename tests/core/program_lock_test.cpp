// What the lock of a program does with whatever stands at its name, and how a refusal of the system to make it is
// read: nothing that is no lock file of the program's own is opened, changed or deleted, and the user is told which
// file stands in the way.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>

#include <functional>

#include "core/file_commands.h"
#include "support/file_fixture.h"
#include "support/restricted_child.h"
#include "support/shared_disk.h"

namespace {

struct Standing {
    mode_t mode = 0;
    ino_t inode = 0;
    QByteArray content;
};

Standing StandingAt(const QString& path) {
    struct stat named {};
    if (lstat(QFile::encodeName(path), &named) != 0) return {};
    QFile file(path);
    const QByteArray content = S_ISREG(named.st_mode) && file.open(QIODevice::ReadOnly) ? file.readAll() : "";
    return {.mode = named.st_mode, .inode = named.st_ino, .content = content};
}

void ExpectSame(const Standing& now, const Standing& before) {
    EXPECT_EQ(now.mode, before.mode);
    EXPECT_EQ(now.inode, before.inode);
    EXPECT_EQ(now.content, before.content);
}

mode_t ModeOf(const QString& path) {
    struct stat named {};
    return lstat(QFile::encodeName(path), &named) == 0 ? named.st_mode & 07777 : 0;
}

}  // namespace

// A hard link may lead to any file of the user's, planted by anyone who may write the folder; a link, a folder, a pipe
// or a file with content is the user's own. Open, the command line and Save As each name it, and it keeps its rights
// and content, as does the file that a link leads to.
TEST_F(FileCommands, WhatIsNoLockFileAtTheLocksNameIsNamedAndKeptAsItIs) {
    struct Case {
        const char* what;
        std::function<bool(const QString& lock, const QString& other)> make;
    };
    const auto hardLink = [](const QString& lock, const QString& other) {
        return link(QFile::encodeName(other), QFile::encodeName(lock)) == 0;
    };
    const Case cases[] = {
        {"a hard link to a group's file", hardLink},
        {"a hard link to an empty private file",
         [&](const QString& lock, const QString& other) {
             QFile::resize(other, 0);
             return chmod(QFile::encodeName(other), 0600) == 0 && hardLink(lock, other);
         }},
        {"a symbolic link", [](const QString& lock, const QString& other) { return QFile::link(other, lock); }},
        {"a folder", [](const QString& lock, const QString&) { return QDir().mkdir(lock); }},
        {"a pipe", [](const QString& lock, const QString&) { return mkfifo(QFile::encodeName(lock), 0600) == 0; }},
        {"a file with content",
         [](const QString& lock, const QString&) {
             QFile file(lock);
             return file.open(QIODevice::WriteOnly) && file.write("notes") == 5;
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const QString path = WriteProgram("a.k47");
        const QString lock = path + ".temp";
        const QString other = home.File("accounts.txt");
        WriteText(other, "private");
        ASSERT_EQ(chmod(QFile::encodeName(other), 0660), 0);
        ASSERT_TRUE(test.make(lock, other));
        const Standing lockBefore = StandingAt(lock);
        const Standing otherBefore = StandingAt(other);
        const QString inTheWay = "The file " + lock +
                                 " stands in the way: ZOR-SOFT keeps the lock file of this program under that name, "
                                 "and what is there is no lock file (it is a folder, a link, a pipe, or a file with "
                                 "content or with more than one name). ZOR-SOFT leaves it as it is. Move or rename " +
                                 lock + ", then try again.";

        user.Clear();
        user.ChooseFile(path);
        OpenLadderFile();
        ExpectRefusedEveryWay(path, inTheWay);
        EXPECT_TRUE(IsEdited());
        NewLadderProgram();
        ExpectSame(StandingAt(lock), lockBefore);
        ExpectSame(StandingAt(other), otherBefore);

        if (QFileInfo(lock).isDir() && !QFileInfo(lock).isSymLink()) {
            QDir(lock).removeRecursively();
        } else {
            QFile::remove(lock);
        }
        QFile::remove(other);
    }
}

// A copy that was killed leaves its empty lock file behind, with the rights that the user's mask gave it; it is
// taken over and made readable for every user, so that another user's copy can tell that nobody holds it.
TEST_F(FileCommands, AKilledCopysLockFileIsTakenOverAndMadeReadable) {
    const QString path = WriteProgram("a.k47");
    WriteText(path + ".temp", "");
    ASSERT_EQ(chmod(QFile::encodeName(path + ".temp"), 0600), 0);
    user.ChooseFile(path);
    OpenLadderFile();
    EXPECT_TRUE(user.Texts().isEmpty()) << user.Texts().join('\n').toStdString();
    EXPECT_TRUE(HoldsLadderLock(path));
    EXPECT_EQ(ModeOf(path + ".temp"), 0644u);
}

// The system's refusal to make the lock file decides, not the folder's rights: on a network disk, or under a security
// module, they can say yes where the attempt was refused. Here the folder's rights are asked for the real user, the
// superuser, while the file is made for the effective one, an ordinary user whom the folder keeps out. The program
// opens without a lock, as in any folder that takes no new file.
TEST_F(FileCommands, TheRefusalToMakeTheLockFileDecidesOverWhatTheFoldersRightsSay) {
    if (geteuid() != 0) GTEST_SKIP() << "only the superuser can act as another user for its files";
    const QString path = WriteProgram("a.k47");
    ASSERT_EQ(chmod(QFile::encodeName(home.Path()), 0755), 0);

    ExpectPassedInChild(RunInChild([&] {
        constexpr uid_t kNobody = 65534;
        ASSERT_EQ(setegid(kNobody), 0);
        ASSERT_EQ(seteuid(kNobody), 0);
        ASSERT_EQ(access(QFile::encodeName(home.Path()), W_OK | X_OK), 0) << "the folder's rights say yes";
        user.ChooseFile(path);
        OpenLadderFile();
        EXPECT_TRUE(user.Texts().isEmpty()) << user.Texts().join('\n').toStdString();
        EXPECT_EQ(gstrProgramPath, path);
        EXPECT_EQ(gintLadderCells[0], 'I');
        EXPECT_FALSE(Exists(path + ".temp"));
    }));
}

// On a disk that other computers share, a copy that runs on another computer holds its lock where no list here shows
// it. Another user's lock file that this user may not open is then named, never deleted, though the folder would let
// it go; on a local disk it is taken over.
TEST_F(FileCommands, AnotherUsersLockFileOnASharedDiskIsNamedAndKept) {
    WriteProgram("a.k47");
    const QByteArray program = FileBytes(home.File("a.k47"));
    const QString folder = home.File("network");
    QDir().mkpath(folder);
    const QString path = folder + "/a.k47";
    const QString lock = path + ".temp";
    const QString named = "The lock file " + lock +
                          " stands in the way: another user's copy of ZOR-SOFT made it on a network disk, where "
                          "ZOR-SOFT cannot tell whether a copy on another computer still has this program open. If "
                          "none has, ask that user or the administrator to delete " +
                          lock + ", then try again.";

    ExpectPassedInChild(RunInChild([&] {
        constexpr uid_t kOtherUser = 65534;
        MountSharedDisk(folder, {{"a.k47", program, 0644, 0}, {"a.k47.temp", "", 0600, kOtherUser}});
        GiveUpOverridingRights();
        user.ChooseFile(path);
        OpenLadderFile();
        ExpectRefusedEveryWay(path, named);
        EXPECT_EQ(StandingAt(lock).mode, S_IFREG | 0600u);
    }));
}
