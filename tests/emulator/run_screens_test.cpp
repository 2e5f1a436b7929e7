// What RUN shows and offers: the soft text messages on the I/O status screen, a preset changed from a message,
// the Z keys, and RUN > RESET with the retentive counters.
#include <cstring>

#include "device_fixture.h"
#include "emulator/screens.h"

namespace devemu::testing {
namespace {

constexpr uint8_t kItem = 96;
constexpr uint8_t B = kEmptyCell;

class RunScreens : public DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        SetLine(0, ContactToCoil(kRowI, 1, kCount, kRowC, 1));
        SetLine(1, ContactToCoil(kRowI, 2, kDirectCoil, kRowX, 1));
        SetLine(2, ContactToCoil(kRowZ, 1, kDirectCoil, kRowQ, 1));
        Program().counters[0] = {.flags = BlockFlag::kUsed | BlockFlag::kRetentive, .preset = {}};
        Program().counters[0].preset.Set(50);
        // "COUNT", the counter's value (kind 2, C1, field 1) in six cells, then its preset on the next row.
        const uint8_t message[kMessageBytes] = {'C', 'O', 'U', 'N', 'T', B, kItem, 2, 0, 1, B, B,
                                                'S', 'E', 'T', B,   B,   B, kItem, 2, 0, 0, B, B,
                                                B,   B,   B,   B,   B,   B, B,     B, B, B, B, B};
        std::memcpy(Program().messages[0].data(), message, kMessageBytes);
    }
    void StartRunning() {
        WriteImageAndPowerUp();
        Press(kKeyDown);
        Press(kKeyOk);  // RUN
        Press(kKeyOk);  // CONTINUE
        Step();
        ASSERT_TRUE(IsRunning());
    }
    void Count(int times) {
        for (int i = 0; i < times; ++i) {
            SetInputs(static_cast<uint8_t>(gDevice.gbytInputBytes[0] | 1));
            Step();
            SetInputs(static_cast<uint8_t>(gDevice.gbytInputBytes[0] & ~1));
            Step();
        }
    }
};

TEST_F(RunScreens, TheStatusScreenShowsAnActiveMessageWithItsValues) {
    StartRunning();
    Count(7);
    EXPECT_EQ(Row(0).substr(0, 1), "I");
    SetInputs(2);  // X1 on
    Step(2);
    EXPECT_EQ(Row(0), "COUNT 00007");
    EXPECT_EQ(CellCode(0, 11), kBlankGlyph) << "the item's sixth cell stays blank";
    EXPECT_EQ(Row(1), "SET   00050");
    EXPECT_EQ(Row(3).substr(7), "01/01");
    SetInputs(0);
    Step(2);
    EXPECT_EQ(Row(0).substr(0, 1), "I") << "the inputs are back when the message goes off";
}

TEST_F(RunScreens, UpAndDownChooseTheMessageShownUntilTheCountdownRunsOut) {
    SetLine(3, ContactToCoil(kRowI, 3, kDirectCoil, kRowX, 2));
    const char second[] = "SECOND";
    std::memset(Program().messages[1].data(), kEmptyCell, kMessageBytes);
    std::memcpy(Program().messages[1].data(), second, 6);
    StartRunning();
    SetInputs(2 | 4);
    Step(2);
    EXPECT_EQ(Row(0), "SECOND") << "position 1 shows the highest-numbered active message";
    EXPECT_EQ(Row(3).substr(7), "01/02");
    Press(kKeyUp);
    Step();
    EXPECT_EQ(Row(0), "COUNT 00000");
    EXPECT_EQ(Row(3).substr(7), "02/02");
    Press(kKeyDown, 2);
    Step();
    EXPECT_EQ(Row(0).substr(0, 1), "I") << "position 0 shows the inputs and outputs";
    RunFor(11000);
    EXPECT_EQ(Row(0), "SECOND") << "when the countdown runs out the display falls back to position 1";
}

TEST_F(RunScreens, APresetChangedFromAMessageAppliesAtOnceButIsNotSaved) {
    StartRunning();
    SetInputs(2);
    Step(2);
    ASSERT_EQ(Row(1), "SET   00050");
    Press(kKeyRight, 2);  // from row 3 to the first item, then to the preset
    ASSERT_EQ(Device().gbytItem, 1);
    Press(kKeyAlt);
    Step();
    ASSERT_EQ(Device().gbytScreenType, kCounterType);
    EXPECT_EQ(Device().parameters.fieldIndex, 2) << "the cursor stands on the preset";
    Press(kKeyAlt);
    Press(kKeyRight, 3);
    Press(kKeyDown);  // 00040
    Press(kKeyAlt);
    EXPECT_EQ(Device().gbytDeviceProgram.counters[0].preset.Get(), 40u);
    EXPECT_EQ(ReadFile(ImagePath())[16 + 3112 + 1], 50) << "the image file keeps the old preset";
    Press(kKeyEsc);
    Press(kKeyEsc);
    Press(kKeyDown);
    Press(kKeyOk);  // STOP reads the program block again
    EXPECT_EQ(Device().gbytDeviceProgram.counters[0].preset.Get(), 50u);
}

TEST_F(RunScreens, ABlockOpenedFromAMessageReturnsAfterTenSecondsWithoutAKey) {
    StartRunning();
    SetInputs(2);
    Step(2);
    Press(kKeyRight, 2);
    Press(kKeyAlt);
    Step();
    ASSERT_EQ(Device().currentScreen, kProtectedHost);
    RunFor(9000);
    EXPECT_EQ(Device().currentScreen, kProtectedHost);
    RunFor(1500);
    EXPECT_EQ(Device().currentScreen, kParameterHost);
    EXPECT_EQ(Device().gbytScreenType, kStatusType);
}

TEST_F(RunScreens, ALockedBlockOpenedFromAMessageShowsANotice) {
    Program().counters[0].flags |= BlockFlag::kLocked;
    StartRunning();
    SetInputs(2);
    Step(2);
    Press(kKeyRight, 2);
    Press(kKeyAlt);
    Step();
    EXPECT_EQ(Screen(), "PARAMETER/LOCKED");
    RunFor(1000);
    EXPECT_EQ(Screen(), "PARAMETER/LOCKED");
    RunFor(1500);
    EXPECT_NE(Screen(), "PARAMETER/LOCKED") << "the notice ends after two seconds";
    EXPECT_FALSE(Device().parameters.lockNotice);
}

TEST_F(RunScreens, TheArrowKeysActAsZKeysInZKeyMode) {
    StartRunning();
    Press(kKeyAlt);
    Step();
    EXPECT_EQ(Device().currentScreen, kZKeyScreen);
    EXPECT_EQ(Row(0).substr(0, 1), "Z");
    gDevice.gbytKeyState = kNewKey;
    gDevice.gbytKeyCode = kKeyLeft;  // Z1
    Step(2);
    EXPECT_TRUE(OutputOn(1));
    gDevice.gbytKeyState = kNoKey;
    Step();
    EXPECT_FALSE(OutputOn(1)) << "released, the Z key goes off";
    Press(kKeyAlt);
    EXPECT_FALSE(Device().gbytZKeyMode);
    Press(kKeyLeft);
    Step();
    EXPECT_FALSE(OutputOn(1)) << "outside Z-key mode the arrows are no Z keys";
}

TEST_F(RunScreens, RunResetClearsTheRetentiveCountsAndStartInRunKeepsThem) {
    StartRunning();
    Count(4);
    ASSERT_EQ(Device().glngCounterValues[0], 4u);
    Settings().startFlags = kStartInRun;
    WriteImageAndPowerUp();
    Step(2);
    EXPECT_TRUE(IsRunning());
    EXPECT_EQ(Device().glngCounterValues[0], 4u) << "starting in RUN keeps the retentive counts";
    Press(kKeyEsc);
    Press(kKeyOk);  // PAUSE
    Press(kKeyDown);
    Press(kKeyOk);  // RESET
    Step();
    EXPECT_TRUE(IsRunning());
    EXPECT_EQ(Device().glngCounterValues[0], 0u);
    WriteImageAndPowerUp();
    EXPECT_EQ(Device().glngCounterValues[0], 0u);
}

}  // namespace
}  // namespace devemu::testing
