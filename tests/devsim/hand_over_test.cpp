/*
 * Exports the program with HandOver::Open, alters the image file as the device would, and compares
 * the program's globals after TakeBack. The file exists only once Open has written it, so Open
 * comes before DeviceWrites, which reads the file and puts it back with changes. TakeBack returns
 * whether the device changed anything and throws Failure on a file it cannot use.
 */
#include "devsim/hand_over.h"

#include <QFile>

#include "editor/undo_store.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "simulator_fixture.h"

namespace {

class HandOverTest : public SimulatorTest {
protected:
    // What the device writes when the user edited the program there: the image of another program.
    void DeviceWrites(const DeviceProgramImage& image, Byte modules) {
        std::string content = ReadWholeFile(handOver.ImagePath(), 1 << 16);
        content[kSettingsModulesByte] = static_cast<char>(modules);
        // Only the program area and the modules byte are replaced; the rest of the file stays as
        // Open wrote it.
        std::copy(image.begin(), image.end(), content.begin() + ImageFileOffset::Program);
        WriteWholeFile(handOver.ImagePath(), content);
    }

    HandOver handOver;
};

}  // namespace

TEST_F(HandOverTest, AnUnchangedProgramComesBackExactlyAsItWas) {
    Load({Rung("I1").Coil("Q1")});
    gbytTimerParams[0][TimerField::Preset2] = 7;  // kept by the program, not by the device
    const ProgramSnapshot before = TakeSnapshot();
    handOver.Open();
    EXPECT_FALSE(handOver.TakeBack());
    EXPECT_FALSE(gblnProgramModified);
    EXPECT_EQ(gintLadderCells, before.cells);
    EXPECT_EQ(gbytTimerParams, before.timers);
}

TEST_F(HandOverTest, AProgramChangedOnTheDeviceIsAnEditThatUndoTakesBack) {
    Load({Rung("I2").Coil("Q2")});
    // PackDeviceImage packs the program now loaded, so the edited one is loaded and packed before
    // the original takes its place.
    const DeviceProgramImage edited = PackDeviceImage(false);
    Load({Rung("I1").Coil("Q1")});
    const auto original = gintLadderCells;
    // Empties the history, so that the undo step found below can only come from TakeBack.
    ResetUndoRedo();
    handOver.Open();
    DeviceWrites(edited, 0);

    EXPECT_TRUE(handOver.TakeBack());
    EXPECT_TRUE(gblnProgramModified);
    EXPECT_EQ(gintLadderCells[0], OpenCode(ElementKind::I));
    EXPECT_EQ(gintLadderCells[1], kOperandBase + 2) << "I2 came back";
    ASSERT_TRUE(TheUndoStore().CanUndoMore());
    PerformUndo();
    EXPECT_EQ(gintLadderCells, original);
}

TEST_F(HandOverTest, ModulesSwitchedOnTheDeviceFollowTheSettingsRecord) {
    Load({Rung("I1").Coil("Q1")});
    handOver.Open();
    // 0x05 is binary 101: bit 0 switches on module A and bit 2 module C, which gives {1, 0, 1}.
    DeviceWrites(PackDeviceImage(false), 0x05);  // A and C
    EXPECT_TRUE(handOver.TakeBack());
    EXPECT_EQ(gintExtModules, (std::array<std::int16_t, 3>{1, 0, 1}));
    EXPECT_TRUE(gblnProgramModified);
}

TEST_F(HandOverTest, AShortOrMissingFileChangesNothing) {
    Load({Rung("I1").Coil("Q1")});
    gintExtModules = {1, 0, 0};
    const ProgramSnapshot before = TakeSnapshot();
    handOver.Open();
    // The filler has its three low bits set, so a modules byte taken from it would show as a
    // change in gintExtModules.
    WriteWholeFile(handOver.ImagePath(), std::string(100, '\x07'));
    EXPECT_THROW(handOver.TakeBack(), Failure);
    QFile::remove(handOver.ImagePath());
    EXPECT_THROW(handOver.TakeBack(), Failure);
    EXPECT_EQ(gintLadderCells, before.cells);
    EXPECT_EQ(gintExtModules, before.modules);
    EXPECT_FALSE(gblnProgramModified);
}

TEST_F(HandOverTest, ANamedProgramsFileGoesAndTheUntitledOneStays) {
    NameProgram("pump.k47");
    handOver.Open();
    EXPECT_EQ(handOver.ImagePath(), home.File("pump.LAD"));
    EXPECT_EQ(QFile(handOver.ImagePath()).size(), ImageFileOffset::End);
    handOver.Discard();
    EXPECT_FALSE(QFile::exists(home.File("pump.LAD")));

    // With no program path the image gets the fixed name LAD.LAD, and Discard leaves that file in
    // place.
    gstrProgramPath.clear();
    HandOver untitled;
    untitled.Open();
    untitled.Discard();
    EXPECT_TRUE(QFile::exists(untitled.ImagePath()));
    EXPECT_TRUE(untitled.ImagePath().endsWith("LAD.LAD"));
}

TEST_F(HandOverTest, APathTooLongForTheLibraryIsRefusedBeforeAnythingIsWritten) {
    // Each folder name stays below the usual limit of 255 characters, while the two together make
    // a path of over 300.
    const QString folder = home.File(QString(150, 'f') + "/" + QString(150, 'g'));
    gstrProgramPath = folder + "/line.k47";
    EXPECT_THROW(handOver.Open(), Failure);
    EXPECT_FALSE(QFile::exists(folder + "/line.LAD"));
}
