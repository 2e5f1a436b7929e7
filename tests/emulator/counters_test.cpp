// Counters, retentive counters across a power cycle, and "RET.LAD" with a damaged copy.
#include "device_fixture.h"
#include "emulator/blocks.h"
#include "emulator/scan.h"
#include "emulator/screens.h"

namespace devemu::testing {
namespace {

class Counters : public DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        SetLine(0, ContactToCoil(kRowI, 1, kCount, kRowC, 1));
        SetLine(1, ContactToCoil(kRowI, 2, kDirection, kRowC, 1));
        SetLine(2, ContactToCoil(kRowI, 3, kCounterReset, kRowC, 1));
        SetLine(3, ContactToCoil(kRowC, 1, kDirectCoil, kRowQ, 1));
        Program().counters[0].preset.Set(3);
    }
    void StartRunning() {
        WriteImageAndPowerUp();
        ASSERT_EQ(CheckDeviceProgram(), 0);
        Device().gbytModeFlags |= ModeFlag::kRun;
    }
    // One scan with the inputs given, then one with them off, so a count input makes one edge.
    void Pulse(uint8_t inputs, uint8_t held = 0) {
        SetInputs(static_cast<uint8_t>(inputs | held));
        RunScan();
        RunScan();
        SetInputs(held);
        RunScan();
        RunScan();
    }
    uint32_t Value() const { return gDevice.glngCounterValues[0]; }
    // As the PC writes it: the used bit comes with the program.
    void Retentive() { Program().counters[0].flags = BlockFlag::kUsed | BlockFlag::kRetentive; }
};

TEST_F(Counters, CountsRisingEdgesUpToThePresetAndDownToZero) {
    StartRunning();
    Pulse(1);
    Pulse(1);
    EXPECT_EQ(Value(), 2u);
    EXPECT_FALSE(OutputOn(1));
    Pulse(1);
    EXPECT_EQ(Value(), 3u);
    EXPECT_TRUE(OutputOn(1));
    SetInputs(1);
    for (int i = 0; i < 5; ++i) RunScan();
    EXPECT_EQ(Value(), 4u) << "a held input counts once";
    SetInputs(0);
    RunScan();
    for (int i = 0; i < 5; ++i) Pulse(1, 2);
    EXPECT_EQ(Value(), 0u) << "with the direction input on it counts down and stops at 0";
    EXPECT_FALSE(OutputOn(1));
}

TEST_F(Counters, ResetClearsTheValue) {
    StartRunning();
    Pulse(1);
    Pulse(1);
    Pulse(4);
    EXPECT_EQ(Value(), 0u);
}

TEST_F(Counters, CountingStopsAtTheTop) {
    StartRunning();
    Device().glngCounterValues[0] = 99999;
    Pulse(1);
    EXPECT_EQ(Value(), 99999u);
}

TEST_F(Counters, ARetentiveCountSurvivesAPowerCycle) {
    Retentive();
    StartRunning();
    for (int i = 0; i < 7; ++i) Pulse(1);
    ASSERT_EQ(Value(), 7u);
    // The host closes the window and opens it again: the image file is written anew and the device powers up.
    WriteImageAndPowerUp();
    EXPECT_EQ(Value(), 7u);
    StopRun();
    EXPECT_EQ(Value(), 7u) << "STOP keeps retentive counts";
}

TEST_F(Counters, ACountThatIsNotRetentiveStartsAtZero) {
    StartRunning();
    for (int i = 0; i < 2; ++i) Pulse(1);
    WriteImageAndPowerUp();
    EXPECT_EQ(Value(), 0u);
}

TEST_F(Counters, OneDamagedCopyLosesNoCount) {
    Retentive();
    StartRunning();
    for (int i = 0; i < 7; ++i) Pulse(1);
    const std::vector<uint8_t> intact = ReadFile(RetPath());
    ASSERT_GE(intact.size(), 92u);
    EXPECT_EQ(intact[20], 7);
    EXPECT_EQ(intact[24] | intact[25] << 8, 5 + 7) << "the check word: 5 plus the byte sum";
    EXPECT_EQ(intact[86], 7);

    for (uint16_t damaged : {20, 86}) {
        SCOPED_TRACE(damaged == 20 ? "copy A damaged" : "copy B damaged");
        std::vector<uint8_t> file = intact;
        file[damaged] = 9;
        WriteFile(RetPath(), file);
        WriteImageAndPowerUp();
        EXPECT_EQ(Value(), 7u);
    }
    std::vector<uint8_t> both = intact;
    both[20] = both[86] = 9;
    WriteFile(RetPath(), both);
    WriteImageAndPowerUp();
    EXPECT_EQ(Value(), 0u) << "with both copies damaged every counter starts at 0";
}

TEST_F(Counters, ACopyThatDiffersFromAGoodCopyAIsRepaired) {
    Retentive();
    StartRunning();
    for (int i = 0; i < 4; ++i) Pulse(1);
    std::vector<uint8_t> file = ReadFile(RetPath());
    file[86] = 1;
    file[90] = 6;  // copy B holds 1 with a correct check word
    WriteFile(RetPath(), file);
    WriteImageAndPowerUp();
    EXPECT_EQ(Value(), 4u);
    EXPECT_EQ(ReadFile(RetPath())[86], 4) << "copy A is written over copy B";
}

TEST_F(Counters, RunResetSetsEveryCountToZero) {
    Retentive();
    StartRunning();
    for (int i = 0; i < 5; ++i) Pulse(1);
    ResetRetentiveCounters();
    EXPECT_EQ(Value(), 0u);
    WriteImageAndPowerUp();
    EXPECT_EQ(Value(), 0u);
}

TEST_F(Counters, AMissingOrShortFileStartsAtZero) {
    Retentive();
    WriteFile(RetPath(), {0, 0, 0});
    WriteImageAndPowerUp();
    EXPECT_EQ(Value(), 0u);
}

}  // namespace
}  // namespace devemu::testing
