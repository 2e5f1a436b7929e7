// The platform layer: code pages, whole-file reads and writes, the lock file and the clock that tests move.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/lock_file.h"
#include "support/qt_print.h"
#include "support/restricted_child.h"
#include "support/temp_home.h"
#include "support/test_clock.h"

namespace {

TEST(CodePage, PolishAndWesternTextsKeepTheirBytes) {
    SetCodePage(CodePage::Windows1250);
    const QString polish = QString::fromUtf8("Zażółć gęślą jaźń");
    const std::string bytes = ToCodePage(polish);
    EXPECT_EQ(bytes.size(), static_cast<size_t>(polish.size()));
    EXPECT_EQ(static_cast<unsigned char>(bytes[2]), 0xBF);  // "ż" in Windows-1250
    EXPECT_EQ(FromCodePage(bytes), polish);
    SetCodePage(CodePage::Windows1252);
    EXPECT_EQ(FromCodePage("\x80"), QString::fromUtf8("€"));
    EXPECT_EQ(ToCodePage(QString::fromUtf8("ção")), "\xE7\xE3o");
    EXPECT_EQ(ToCodePage(QString::fromUtf8("ż")), "?");
}

TEST(Files, WriteReplacesTheWholeFile) {
    TempHome home;
    const QString path = home.File("a.txt");
    WriteWholeFile(path, "first, longer content");
    WriteWholeFile(path, "second", Flush::No);
    EXPECT_EQ(ReadWholeFile(path, 100), "second");
    EXPECT_EQ(QDir(home.Path()).entryList(QDir::Files), QStringList{"a.txt"});  // no scratch file left
    EXPECT_THROW(WriteWholeFile(home.File("missing/a.txt"), "x"), Failure);
    EXPECT_THROW(ReadWholeFile(path, 3), Failure);
    EXPECT_THROW(ReadWholeFile(home.File("none.txt"), 100), Failure);
}

// A group that the user may give a file, other than the one that new files get.
std::optional<gid_t> AnotherGroupOfTheUser() {
    constexpr gid_t kNoGroup = 65534;  // the group of no user, which the superuser may give any file
    if (geteuid() == 0) return getegid() == kNoGroup ? gid_t{0} : kNoGroup;
    std::vector<gid_t> groups(std::max(getgroups(0, nullptr), 0));
    groups.resize(std::max(getgroups(static_cast<int>(groups.size()), groups.data()), 0));
    for (const gid_t group : groups) {
        if (group != getegid()) return group;
    }
    return std::nullopt;
}

// A file shared through its group stays shared after a save: the copy that takes its place has its rights and group.
TEST(Files, AWriteKeepsTheRightsAndTheGroupOfTheFile) {
    const auto group = AnotherGroupOfTheUser();
    if (!group) GTEST_SKIP() << "the user has no second group here";
    TempHome home;
    const QString path = home.File("shared.k47");
    for (const Flush flush : {Flush::ToDisk, Flush::No}) {
        SCOPED_TRACE(flush == Flush::ToDisk ? "to disk" : "without a flush");
        QFile::remove(path);
        WriteWholeFile(path, "old");
        ASSERT_EQ(chown(QFile::encodeName(path).constData(), static_cast<uid_t>(-1), *group), 0);
        ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0640), 0);
        WriteWholeFile(path, "new", flush);
        struct stat written {};
        ASSERT_EQ(stat(QFile::encodeName(path).constData(), &written), 0);
        EXPECT_EQ(written.st_gid, *group);
        EXPECT_EQ(written.st_mode & 07777, 0640u);
        EXPECT_EQ(ReadWholeFile(path, 100), "new");
    }
}

void WriteFiller(const QString& path, qint64 size) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(QByteArray(size, 'x')), size);
}

// What stands in the way of a write, found as the user would meet it: the file is refused with that reason, and an
// old file stays as it was.
struct WriteFaultCase {
    const char* name;
    WriteFault fault;
    std::function<void(const QString& folder)> prepare;  // the folder holds "old.txt"
    const char* file;
    bool onSmallDisk = false;  // the folder lies on a small disk of its own, which the case fills
};

void PrintTo(const WriteFaultCase& test, std::ostream* out) {
    *out << test.name;
}

constexpr qint64 kDiskSize = 64 * 1024;
constexpr qint64 kContentSize = 20 * 1024;

// Fills the small disk until it has room for less than the content that follows.
void LeaveRoom(const QString& folder, qint64 room) {
    QFile::remove(folder + "/old.txt");
    WriteFiller(folder + "/old.txt", kContentSize);
    WriteFiller(folder + "/filler", kDiskSize - kContentSize - room);
}

const WriteFaultCase kWriteFaults[] = {
    {"folder deleted", WriteFault::FolderMissing, [](const QString& folder) { QDir(folder).removeRecursively(); },
     "old.txt"},
    {"folder read-only", WriteFault::FolderReadOnly,
     [](const QString& folder) { QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner); }, "new.txt"},
    {"file read-only", WriteFault::FileReadOnly,
     [](const QString& folder) {
         QFile::setPermissions(folder + "/old.txt", QFile::ReadOwner);
         QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
     },
     "old.txt"},
    {"disk with room for half a copy", WriteFault::DiskFull,
     [](const QString& folder) { LeaveRoom(folder, kContentSize / 2); }, "old.txt", true},
    {"disk full", WriteFault::DiskFull, [](const QString& folder) { LeaveRoom(folder, 0); }, "old.txt", true},
    // A shared folder such as /tmp: the file is another user's, and anyone may write it, but only its owner may
    // replace it.
    {"another user's file in a shared folder", WriteFault::OwnerOnly,
     [](const QString& folder) {
         constexpr uid_t kNobody = 65534;
         chmod(QFile::encodeName(folder + "/old.txt"), 0666);  // while they are still ours
         chmod(QFile::encodeName(folder), 01777);
         if (chown(QFile::encodeName(folder + "/old.txt"), kNobody, kNobody) != 0 ||
             chown(QFile::encodeName(folder), kNobody, kNobody) != 0) {
             GTEST_SKIP() << "no right to give a file to another user here";
         }
     },
     "old.txt"},
};

class FailedWrite : public testing::TestWithParam<WriteFaultCase> {};

TEST_P(FailedWrite, SaysWhyAndKeepsTheOldFile) {
    TempHome home;
    const QString disk = home.File("disk");
    const QString folder = disk + "/folder";
    ASSERT_TRUE(QDir().mkpath(disk));
    const ChildOutcome outcome = RunInChild([&] {
        if (GetParam().onSmallDisk) MountSmallDisk(disk, kDiskSize);
        GiveUpOverridingRights();
        ASSERT_TRUE(QDir().mkpath(folder));
        WriteFiller(folder + "/old.txt", 100);
        GetParam().prepare(folder);
        if (testing::Test::IsSkipped()) return;
        const QByteArray old = [&] {
            QFile file(folder + "/old.txt");
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        const QString path = folder + "/" + GetParam().file;
        for (const Flush flush : {Flush::ToDisk, Flush::No}) {
            try {
                WriteWholeFile(path, std::string(kContentSize, 'n'), flush);
                ADD_FAILURE() << "the write went through";
            } catch (const WriteFailure& failure) {
                EXPECT_EQ(failure.fault, GetParam().fault) << failure.what();
                EXPECT_EQ(failure.path, path);
            }
            QFile file(folder + "/old.txt");
            if (file.open(QIODevice::ReadOnly)) {
                EXPECT_EQ(file.readAll(), old);
            }
        }
    });
    ExpectPassedInChild(outcome);
}

INSTANTIATE_TEST_SUITE_P(Files, FailedWrite, testing::ValuesIn(kWriteFaults));

// A child that threw or skipped says so, and ends there: it never goes on to run the rest of the test program, which
// would pass this test's end on to the next one in the child. A child that went on would also delete this fixture's
// folders as its tests end, so the marker that it went on lies in a folder that only the parent deletes.
class StepsInAChild : public testing::Test {
protected:
    StepsInAChild() { markerFolder_.setAutoRemove(false); }
    ~StepsInAChild() override {
        if (getpid() == parent_) QDir(markerFolder_.path()).removeRecursively();
    }
    void TearDown() override {
        if (getpid() != parent_) QFile(Marker()).open(QIODevice::WriteOnly);
    }

    QString Marker() const { return markerFolder_.filePath("went on"); }

    const pid_t parent_ = getpid();
    QTemporaryDir markerFolder_;
};

TEST_F(StepsInAChild, EndAsTheyEnded) {
    const struct {
        const char* name;
        std::function<void()> steps;
        ChildOutcome outcome;
    } cases[]{
        {"passed", [] {}, ChildOutcome::Passed},
        {"failed", [] { ADD_FAILURE() << "as it should, in the child"; }, ChildOutcome::Failed},
        {"threw", [] { throw Failure("thrown as it should, in the child"); }, ChildOutcome::Failed},
        {"skipped", [] { GTEST_SKIP() << "as it should, in the child"; }, ChildOutcome::Skipped},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(RunInChild(test.steps), test.outcome);
        EXPECT_FALSE(QFile::exists(Marker()));
    }
}

// Tests leave folders read-only as a user's folders can be, and nothing of them may stay behind for an ordinary user.
TEST(TempHomeFolder, GoesWithWhateverRightsItsFoldersWereLeft) {
    TempHome outside;
    const QString kept = outside.File("kept");
    ASSERT_TRUE(QDir().mkpath(kept));
    ASSERT_EQ(chmod(QFile::encodeName(kept), 0500), 0);
    QString folder;
    const ChildOutcome outcome = RunInChild([&] {
        GiveUpOverridingRights();
        {
            const TempHome home;
            folder = home.Path();
            ASSERT_TRUE(QDir().mkpath(home.File("read-only/empty")));
            WriteFiller(home.File("read-only/file"), 10);
            ASSERT_TRUE(QFile::link(kept, home.File("read-only/link")));
            ASSERT_TRUE(QFile::setPermissions(home.File("read-only/empty"), {}));
            ASSERT_TRUE(QFile::setPermissions(home.File("read-only"), QFile::ReadOwner | QFile::ExeOwner));
        }
        EXPECT_FALSE(QFileInfo::exists(folder));
        // A link is not followed: the folder it led to keeps its rights.
        struct stat linked {};
        ASSERT_EQ(stat(QFile::encodeName(kept), &linked), 0);
        EXPECT_EQ(linked.st_mode & 07777, 0500u);
    });
    ExpectPassedInChild(outcome);
}

TEST(Files, TwoNamesOfOneFileAreWrittenAsOne) {
    TempHome home;
    const QString real = home.File("a.k47");
    WriteWholeFile(real, "x");
    ASSERT_TRUE(QFile::link(real, home.File("b.k47")));
    ASSERT_TRUE(QFile::link(home.File("missing.k47"), home.File("dangling.k47")));
    ASSERT_TRUE(QFile::link(home.Path(), home.File("through")));
    EXPECT_EQ(WrittenFile(home.File("b.k47")), WrittenFile(real));
    EXPECT_EQ(WrittenFile(home.File("through/a.k47")), WrittenFile(real));
    EXPECT_EQ(WrittenFile(home.File("dangling.k47")), WrittenFile(home.File("missing.k47")));
    EXPECT_EQ(WrittenFile(home.File("through/new.k47")), WrittenFile(home.File("new.k47")));
    EXPECT_NE(WrittenFile(home.File("new.k47")), WrittenFile(real));
}

TEST(Files, PipesAreNotRead) {
    TempHome home;
    const QString path = home.File("pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(path), 0600), 0);
    EXPECT_THROW(ReadWholeFile(path, 100), Failure);
}

TEST(LockFile, OneHolderAtATime) {
    TempHome home;
    const QString path = home.File("pump.k47.temp");
    auto lock = LockFile::Take(path);
    ASSERT_TRUE(lock);
    EXPECT_TRUE(lock->Guards(path));
    EXPECT_FALSE(LockFile::Take(path));
    lock.reset();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(LockFile::Take(path));
}

TEST(LockFile, AFolderThatTakesNoFileIsNoHolder) {
    TempHome home;
    const QString held = home.File("held.k47.temp");
    const auto lock = LockFile::Take(held);
    ASSERT_TRUE(lock);
    LockFile::Refusal refusal = LockFile::Refusal::CannotBeMade;
    EXPECT_FALSE(LockFile::Take(held, &refusal));
    EXPECT_EQ(refusal, LockFile::Refusal::Held);
    EXPECT_FALSE(LockFile::Take(home.File("gone/a.k47.temp"), &refusal));
    EXPECT_EQ(refusal, LockFile::Refusal::CannotBeMade);
}

TEST(LockFile, ProcessThatDiesLeavesNothingLocked) {
    TempHome home;
    const QString path = home.File("crash.k47.temp");
    const pid_t child = fork();
    if (child == 0) {
        auto lock = LockFile::Take(path);
        _exit(lock ? 0 : 1);  // ends without releasing, as a crash would
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(LockFile::Take(path));
}

TEST(Clock, WaitsEndAtTheirTimeOnTheTestClock) {
    TestClock clock;
    const Duration start = MonotonicTime();
    EXPECT_FALSE(WaitUntil([] { return false; }, 750ms));
    EXPECT_EQ(MonotonicTime() - start, 750ms);

    int ticks = 0;
    Timer timer([&] { ++ticks; });
    timer.StartRepeating(50ms);
    clock.Advance(1s);
    EXPECT_EQ(ticks, 20);
    timer.Stop();
    clock.Advance(1s);
    EXPECT_EQ(ticks, 20);

    bool fired = false;
    Timer once([&] { fired = true; });
    once.StartOnce(10s);
    EXPECT_TRUE(WaitUntil([&] { return fired; }, 1min));
    EXPECT_EQ(MonotonicTime() - start, 750ms + 2s + 10s);
}

TEST(Clock, CalendarFollowsTheTestClock) {
    TestClock clock;
    clock.SetLocalTime({.year = 2026, .month = 12, .day = 31, .weekday = 4, .hour = 23, .minute = 59, .second = 30});
    clock.Advance(45s);
    const LocalTime now = CurrentLocalTime();
    EXPECT_EQ(now.year, 2027);
    EXPECT_EQ(now.month, 1);
    EXPECT_EQ(now.day, 1);
    EXPECT_EQ(now.weekday, 5);
    EXPECT_EQ(now.second, 15);
}

}  // namespace
