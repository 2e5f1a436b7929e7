// The platform layer: code pages, whole-file reads and writes, the lock file and the clock that tests move.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/lock_file.h"
#include "support/qt_print.h"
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
