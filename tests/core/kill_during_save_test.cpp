// A save that dies at any moment, as when the PC loses power or the program is killed, leaves on disk either the old
// program or the new one, byte for byte, and nothing locked: the program opens the file again at once. The saving
// copy is a child process that opens the file as File > Open does and saves another program with File > Save;
// it is killed with SIGKILL at a random moment of the save. ZORSOFT_KILLS sets the number of kills (50 unless set).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "core/file_commands.h"
#include "core/ladder_file.h"
#include "core/ladder_program.h"
#include "support/program_generator.h"
#include "support/recording_user.h"
#include "support/temp_home.h"

namespace {

constexpr std::uint32_t kOldProgram = 11;
constexpr std::uint32_t kNewProgram = 12;

int KillCount() {
    const QByteArray count = qgetenv("ZORSOFT_KILLS");
    return count.isEmpty() ? 50 : count.toInt();
}

std::string FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

void WriteBytes(const QString& path, const std::string& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
}

// The saving copy: it says when its save begins, then saves until it is killed.
// File > Open of the file: true when it is now the open program, with its lock held.
bool Open(const QString& path) {
    OpenLadderFile(path);
    return gstrProgramPath == path && HoldsLadderLock(path);
}

[[noreturn]] void SaveInChild(const QString& path, int ready) {
    if (!Open(path)) _exit(2);
    GenerateProgram(kNewProgram);
    gblnProgramModified = true;
    const char go = 1;
    if (write(ready, &go, 1) != 1) _exit(3);
    SaveProgramFile(false);
    _exit(0);
}

// The bytes of the program of the seed as File > Save writes it at the path, and how long the save took.
std::string SavedProgram(const QString& path, std::uint32_t seed, std::chrono::microseconds& took) {
    EXPECT_TRUE(Open(path));
    GenerateProgram(seed);
    gblnProgramModified = true;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(SaveProgramFile(false), SaveResult::Saved);
    took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    DeleteLadderSideFiles(path);
    return FileBytes(path);
}

TEST(KillDuringSave, LeavesTheOldProgramOrTheNewOneAndNoLock) {
    TempHome home;
    RecordingUser user;
    const QString path = home.File("plant.k47");
    WriteBytes(path, FormatLadderFile());
    std::chrono::microseconds took{};
    const std::string oldBytes = SavedProgram(path, kOldProgram, took);
    const auto oldCells = gintLadderCells;
    const std::string newBytes = SavedProgram(path, kNewProgram, took);
    const auto newCells = gintLadderCells;
    ASSERT_TRUE(oldBytes != newBytes);
    // The kills fall within twice the time of a save.
    const auto window = 2 * std::max(took, std::chrono::microseconds(50));

    std::mt19937 random(20261229);
    int oldSeen = 0;
    int newSeen = 0;
    for (int round = 0; round < KillCount(); ++round) {
        SCOPED_TRACE(round);
        WriteBytes(path, oldBytes);
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(channel[0]);
            SaveInChild(path, channel[1]);
        }
        close(channel[1]);
        char go = 0;
        const bool began = read(channel[0], &go, 1) == 1;
        close(channel[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (window.count() + 1)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(began) << "the saving copy could not open the file";
        ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) != 0)
            << "the saving copy failed: " << WEXITSTATUS(status);

        const std::string onDisk = FileBytes(path);
        ASSERT_TRUE(onDisk == oldBytes || onDisk == newBytes) << "a save left " << onDisk.size() << " bytes";
        (onDisk == oldBytes ? oldSeen : newSeen) += 1;
        ASSERT_TRUE(Open(path)) << user.Texts().join("\n").toStdString();
        EXPECT_TRUE(gintLadderCells == (onDisk == oldBytes ? oldCells : newCells)) << "another ladder was read";
        DeleteLadderSideFiles(path);
    }
    RecordProperty("old", oldSeen);
    RecordProperty("new", newSeen);
}

}  // namespace
