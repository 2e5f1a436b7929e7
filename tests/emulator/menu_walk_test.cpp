// Walks through the device's menus by key, reading the display back as text.
#include "device_fixture.h"
#include "emulator/screens.h"

namespace devemu::testing {
namespace {

class MenuWalk : public DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        SetLine(0, ContactToCoil(kRowI, 1, kDirectCoil, kRowQ, 1));
    }
    // Types a number on the password screen: ALT, the digits with up, ALT.
    void TypePassword(const std::string& digits) {
        Press(kKeyAlt);
        for (size_t place = 0; place < digits.size(); ++place) {
            Press(kKeyUp, digits[place] - '0');
            if (place + 1 < digits.size()) Press(kKeyRight);
        }
        Press(kKeyAlt);
    }
};

TEST_F(MenuWalk, PowerUpShowsTheMainMenu) {
    WriteImageAndPowerUp();
    EXPECT_EQ(Screen(), "PROGRAM/RUN/PARAMETERS/UTILITIES");
    EXPECT_EQ(Device().currentScreen, kMainMenu);
}

TEST_F(MenuWalk, UpAndDownWrapAroundTheItems) {
    WriteImageAndPowerUp();
    Press(kKeyUp);
    EXPECT_EQ(Device().gbytItem, 3);
    Press(kKeyDown);
    EXPECT_EQ(Device().gbytItem, 0);
    Press(kKeyEsc);
    EXPECT_EQ(Device().currentScreen, kMainMenu);
    EXPECT_EQ(Device().gbytItem, 0);
}

TEST_F(MenuWalk, RunPauseContinueAndStop) {
    WriteImageAndPowerUp();
    Press(kKeyDown);
    Press(kKeyOk);
    EXPECT_EQ(Screen(), "CONTINUE/RESET");
    Press(kKeyOk);  // CONTINUE
    Step();
    EXPECT_TRUE(IsRunning());
    EXPECT_EQ(Row(0).substr(0, 1), "I");
    EXPECT_EQ(Row(2).substr(0, 1), "Q");
    SetInputs(1);
    Step();
    EXPECT_TRUE(OutputOn(1));

    Press(kKeyEsc);  // the RUN menu
    EXPECT_EQ(Screen(), "PAUSE/STOP/PAR RUN/PRG RUN");
    Press(kKeyOk);  // PAUSE
    EXPECT_FALSE(IsRunning());
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(Screen(), "CONTINUE/RESET");
    SetInputs(0);
    Step();
    EXPECT_TRUE(OutputOn(1)) << "a paused scan changes nothing";
    Press(kKeyEsc);
    EXPECT_EQ(Device().currentScreen, kRunStartMenu) << "ESC does nothing while paused";

    Press(kKeyOk);  // CONTINUE
    Step();
    EXPECT_TRUE(IsRunning());
    EXPECT_FALSE(IsPaused());
    EXPECT_FALSE(OutputOn(1));

    SetAnalogPair(0, 500, 600);
    Press(kKeyEsc);
    Press(kKeyDown);
    Press(kKeyOk);  // STOP
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(Device().gintAnalogValues[0], 0) << "the analog values read 0 until the host sends new ones";
    EXPECT_EQ(Screen(), "PROGRAM/RUN/PARAMETERS/UTILITIES");
    EXPECT_EQ(Device().gbytOutputBytes[0], 0);
}

TEST_F(MenuWalk, EscOnTheRunMenuReturnsToTheStatusScreen) {
    WriteImageAndPowerUp();
    Press(kKeyDown);
    Press(kKeyOk);
    Press(kKeyOk);
    Step();
    Press(kKeyEsc);
    EXPECT_EQ(Device().currentScreen, kRunMenu);
    Press(kKeyEsc);
    EXPECT_EQ(Device().currentScreen, kParameterHost);
    EXPECT_EQ(Device().gbytScreenType, kStatusType);
}

TEST_F(MenuWalk, StartInRunSkipsTheMenus) {
    Settings().startFlags = kStartInRun;
    WriteImageAndPowerUp();
    Step(2);
    EXPECT_TRUE(IsRunning());
    EXPECT_EQ(Device().gbytScreenType, kStatusType);
}

TEST_F(MenuWalk, AnEmptyProgramCannotRun) {
    Program().ladder.fill(kEmptyCell);
    WriteImageAndPowerUp();
    Press(kKeyDown);
    Press(kKeyOk);
    Press(kKeyOk);
    Step();
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(Device().currentScreen, kErrorList);
    EXPECT_EQ(Row(0).substr(0, 5), "Er-50");
}

TEST_F(MenuWalk, PasswordSetWrongFourTimesAndRemoved) {
    WriteImageAndPowerUp();
    Press(kKeyUp);  // UTILITIES
    Press(kKeyOk);
    EXPECT_EQ(Screen(), "SET CLOCK/PASSWORD/EXT MOD/BACKLIT CONF");
    Press(kKeyDown);
    Press(kKeyOk);  // PASSWORD
    EXPECT_EQ(Row(0), "  PASSWORD");
    EXPECT_EQ(Row(3), "          $") << "no password: an open lock";
    Press(kKeyOk);
    EXPECT_EQ(Device().gbytDeviceSettings.passwordFlag, 0) << "OK with nothing typed does nothing";
    TypePassword("1234");
    EXPECT_EQ(Row(2), "    1234");
    Press(kKeyOk);
    EXPECT_EQ(Screen(), "PASSWORD/ENABLED...");
    WaitOutNotice();
    EXPECT_EQ(Device().gbytDeviceSettings.passwordFlag, kPasswordOn);
    EXPECT_EQ(Device().gbytDeviceSettings.password.Get(), 1234);
    EXPECT_EQ(Device().currentScreen, kUtilitiesMenu);
    EXPECT_EQ(Device().gbytItem, 1);
    const std::vector<uint8_t> file = ReadFile(ImagePath());
    EXPECT_EQ(file[2], kPasswordOn) << "the settings block is written";
    EXPECT_EQ(file[0] | file[1] << 8, 1234);

    Press(kKeyEsc);  // back to the main menu, on UTILITIES
    Press(kKeyUp, 3);
    ASSERT_EQ(Device().gbytItem, 0);
    for (int attempt = 1; attempt <= 4; ++attempt) {
        Press(kKeyOk);  // PROGRAM asks for the password
        EXPECT_EQ(Row(3), "          @") << "a password is set: a closed lock";
        TypePassword("0007");
        Press(kKeyOk);
        EXPECT_EQ(Screen(), "INVALID/PASSWORD/...try later");
        WaitOutNotice();
        if (attempt < 4) {
            EXPECT_EQ(Device().currentScreen, kMainMenu) << attempt;
            EXPECT_EQ(Device().gbytItem, 0);
        }
    }
    EXPECT_EQ(Device().currentScreen, kDeleteAllConfirm);
    EXPECT_EQ(Row(0), "DELETE ALL!");
    Press(kKeyEsc);
    EXPECT_EQ(Device().currentScreen, kMainMenu);
    EXPECT_EQ(Device().gbytDeviceSettings.passwordFlag, kPasswordOn) << "ESC deletes nothing";

    Press(kKeyOk);
    TypePassword("1234");
    Press(kKeyOk);
    EXPECT_EQ(Screen(), "EDIT/DELETE/TRANSFER/MODBUS COFG");
    EXPECT_EQ(Device().gbytItem, 0);

    Press(kKeyEsc);
    Press(kKeyUp);
    Press(kKeyOk);  // UTILITIES, behind the password
    TypePassword("1234");
    Press(kKeyOk);
    ASSERT_EQ(Device().currentScreen, kUtilitiesMenu);
    Press(kKeyDown);
    Press(kKeyOk);
    TypePassword("1111");
    Press(kKeyOk);
    EXPECT_EQ(Device().gbytDeviceSettings.passwordFlag, kPasswordOn) << "another number does nothing";
    Press(kKeyEsc);
    Press(kKeyOk);
    TypePassword("1234");
    Press(kKeyOk);
    EXPECT_EQ(Device().gbytDeviceSettings.passwordFlag, 0);
    EXPECT_EQ(Device().gbytDeviceSettings.password.Get(), 0);
    EXPECT_EQ(ReadFile(ImagePath())[2], 0);
}

TEST_F(MenuWalk, MovingTheMenuCursorRestartsTheCountOfWrongPasswords) {
    Settings().passwordFlag = kPasswordOn;
    Settings().password.Set(42);
    WriteImageAndPowerUp();
    for (int attempt = 0; attempt < 6; ++attempt) {
        Press(kKeyOk);
        TypePassword("0007");
        Press(kKeyOk);
        if (attempt == 2) {
            Press(kKeyDown);
            Press(kKeyUp);
        }
    }
    EXPECT_EQ(Device().currentScreen, kMainMenu);
}

TEST_F(MenuWalk, DeleteAllEmptiesProgramSettingsAndCounters) {
    Settings().passwordFlag = kPasswordOn;
    Settings().password.Set(42);
    Settings().extensionModules = 5;
    Program().counters[0].flags = BlockFlag::kUsed | BlockFlag::kRetentive;
    SetLine(0, ContactToCoil(kRowI, 1, kCount, kRowC, 1));
    WriteImageAndPowerUp();
    for (int attempt = 0; attempt < 4; ++attempt) {
        Press(kKeyOk);
        TypePassword("0007");
        Press(kKeyOk);
    }
    ASSERT_EQ(Device().currentScreen, kDeleteAllConfirm);
    Press(kKeyOk);
    EXPECT_EQ(Device().currentScreen, kMainMenu);
    const std::vector<uint8_t> file = ReadFile(ImagePath());
    for (int i = 0; i < 8; ++i) EXPECT_EQ(file[i], 0) << "settings byte " << i;
    for (int i = 0; i < kLadderBytes; ++i) ASSERT_EQ(file[16 + i], kEmptyCell) << i;
    EXPECT_EQ(file[16 + 3112], 0) << "the counter records are zero";
    const std::vector<uint8_t> ret = ReadFile(RetPath());
    ASSERT_GE(ret.size(), 22u);
    EXPECT_EQ(ret[20] | ret[21] << 8, 5) << "no retentive counter is left: the check word of nothing";
}

TEST_F(MenuWalk, MemoryCardOperationsFail) {
    WriteImageAndPowerUp();
    Press(kKeyOk);  // PROGRAM
    Press(kKeyDown, 2);
    Press(kKeyOk);  // TRANSFER
    EXPECT_EQ(Screen(), "CARD>DEVICE/DEVICE>CARD/DELETE CARD");
    Press(kKeyOk);
    EXPECT_EQ(Screen(), "OPERATION/FAILED");
    Press(kKeyEsc);
    EXPECT_EQ(Device().currentScreen, kTransferMenu);
}

TEST_F(MenuWalk, ParametersWithNoBlockUsed) {
    Settings().passwordFlag = kPasswordOn;
    Settings().password.Set(42);
    WriteImageAndPowerUp();
    Press(kKeyDown, 2);
    Press(kKeyOk);
    EXPECT_EQ(Screen(), "SPECIAL/FUNCTIONS/NOT USED.");
    WaitOutNotice();
    EXPECT_EQ(Device().currentScreen, kMainMenu);
    EXPECT_EQ(Screen(), "PROGRAM/RUN/PARAMETERS/UTILITIES");
}

}  // namespace
}  // namespace devemu::testing
