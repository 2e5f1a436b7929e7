// The parameter and settings screens, walked by key.
#include "emulator/parameter_editor.h"

#include "device_fixture.h"
#include "emulator/screens.h"

namespace devemu::testing {
namespace {

class ParameterEditor : public DeviceTest {
protected:
    void OpenUtility(int item) {
        Press(kKeyUp);  // UTILITIES
        Press(kKeyOk);
        Press(kKeyDown, item);
        Press(kKeyOk);
        Step();
    }
    void OpenModbus() {
        Press(kKeyOk);  // PROGRAM
        Press(kKeyUp);  // MODBUS COFG
        Press(kKeyOk);
        Step();
        ASSERT_EQ(Device().gbytScreenType, kModbusType);
    }
    uint16_t SlaveId() const { return gDevice.gbytModbusSettings.slaveId.Get(); }
};

TEST_F(ParameterEditor, ACounterPresetChangedWhileBrowsingIsSaved) {
    SetLine(0, ContactToCoil(kRowI, 1, kCount, kRowC, 2));
    Program().counters[1].preset.Set(3);
    WriteImageAndPowerUp();
    Press(kKeyDown, 2);
    Press(kKeyOk);  // PARAMETERS
    Step();
    EXPECT_EQ(Row(2).substr(7, 2), "C2") << "the first used block from C1 on";
    EXPECT_EQ(Row(0).substr(1, 5), "00003");
    Press(kKeyRight, 2);  // the preset
    Press(kKeyAlt);
    Press(kKeyRight, 3);
    Press(kKeyUp, 2);
    Press(kKeyAlt);
    EXPECT_EQ(Row(0).substr(1, 5), "00023");
    EXPECT_EQ(Device().gbytDeviceProgram.counters[1].preset.Get(), 23u);
    Press(kKeyOk);
    WaitOutNotice();
    EXPECT_EQ(Device().currentScreen, kMainMenu);
    EXPECT_EQ(Device().gbytItem, 2);
    const std::vector<uint8_t> file = ReadFile(ImagePath());
    EXPECT_EQ(file[16 + 3112 + 5 + 1], 23) << "C2's preset in the image file";
}

TEST_F(ParameterEditor, ChoosingABlockNumberMovesToTheNextUsedBlockThatWay) {
    SetLine(0, ContactToCoil(kRowI, 1, kCount, kRowC, 2));
    SetLine(1, ContactToCoil(kRowI, 1, kCount, kRowC, 5));
    SetLine(2, ContactToCoil(kRowI, 1, kCount, kRowC, 9));
    WriteImageAndPowerUp();
    Press(kKeyDown, 2);
    Press(kKeyOk);  // PARAMETERS
    Step();
    ASSERT_EQ(Device().parameters.shownBlock, 2);
    Press(kKeyRight);  // the number
    const struct {
        Key key;
        int shown;
    } steps[] = {{kKeyUp, 5}, {kKeyUp, 9}, {kKeyUp, 2}, {kKeyDown, 9}, {kKeyDown, 5}};
    for (const auto& step : steps) {
        Press(kKeyAlt);
        Press(step.key);
        Press(kKeyAlt);
        EXPECT_EQ(Device().parameters.shownBlock, step.shown);
    }
    EXPECT_EQ(Device().gbytScreenType, kCounterType);
}

TEST_F(ParameterEditor, SlaveIdDigitsStayWithinTheirLimits) {
    WriteImageAndPowerUp();
    OpenModbus();
    EXPECT_EQ(Row(0), "SLV ID  001");
    const struct {
        uint16_t from;
        int place;
        bool up;
        uint16_t to;
    } cases[] = {{199, 0, true, 200},  {247, 0, true, 47},  {1, 2, false, 9},
                 {100, 2, false, 109}, {240, 2, true, 241}, {5, 0, false, 205}};
    for (const auto& c : cases) {
        gDevice.gbytModbusSettings.slaveId.Set(c.from);
        Press(kKeyAlt);
        Press(kKeyRight, c.place);
        Press(c.up ? kKeyUp : kKeyDown);
        Press(kKeyAlt);
        EXPECT_EQ(SlaveId(), c.to) << c.from << " place " << c.place << (c.up ? " up" : " down");
        EXPECT_GE(SlaveId(), 1);
        EXPECT_LE(SlaveId(), 247);
    }
}

TEST_F(ParameterEditor, BaudRatesCycleAndOkWritesTheModbusBlock) {
    WriteImageAndPowerUp();
    OpenModbus();
    Press(kKeyRight);
    Press(kKeyAlt);
    EXPECT_EQ(Row(1), "BAUD    9600");
    Press(kKeyDown);
    EXPECT_EQ(Row(1), "BAUD    0300");
    Press(kKeyUp, 2);
    EXPECT_EQ(Row(1), "BAUD    4800");
    Press(kKeyAlt);
    Press(kKeyOk);
    WaitOutNotice();
    EXPECT_EQ(Device().currentScreen, kProgramMenu);
    EXPECT_EQ(Device().gbytItem, 3);
    const std::vector<uint8_t> file = ReadFile(ImagePath());
    ASSERT_EQ(file.size(), 8164u);
    EXPECT_EQ(file[8148 + 11], 1);
}

TEST_F(ParameterEditor, SettingTheClockLimitsTheDayAndSetsTheWeekday) {
    TestClock::now = {.year = 2026, .month = 1, .day = 31, .weekday = 6, .hour = 9, .minute = 5, .second = 0};
    WriteImageAndPowerUp();
    Tick(20);  // the clock is copied once a second
    OpenUtility(0);
    EXPECT_EQ(Screen(), "DD/MM/YY/31/01/26/HH:MM/09:05");
    Press(kKeyRight);
    Press(kKeyAlt);
    Press(kKeyRight);
    Press(kKeyUp);  // month 02
    Press(kKeyAlt);
    EXPECT_EQ(Row(1), "28/02/26") << "31 February becomes the 28th";
    Press(kKeyOk);
    EXPECT_EQ(Device().clock.setWeekday, 6) << "28 February 2026 is a Saturday";
    WaitOutNotice();
    EXPECT_EQ(Device().currentScreen, kUtilitiesMenu);
    EXPECT_EQ(Device().gbytItem, 0);
}

TEST_F(ParameterEditor, AClockSetOnTheDeviceRunsOnFromTheTimeSetAndOutlastsAPowerCycle) {
    TestClock::now = {.year = 2026, .month = 12, .day = 31, .weekday = 4, .hour = 23, .minute = 58, .second = 30};
    WriteImageAndPowerUp();
    Tick(20);
    OpenUtility(0);
    EXPECT_EQ(Row(3), "23:58");
    Press(kKeyRight, 3);  // to the hour
    Press(kKeyAlt);
    Press(kKeyDown);  // the tens digit: 13
    Press(kKeyAlt);
    EXPECT_EQ(Row(3), "13:58");
    Press(kKeyOk);
    WaitOutNotice();
    // A minute and a half later on the PC: 13:58 was set with second 0, so 13:59:30 on the device.
    TestClock::now = {.year = 2027, .month = 1, .day = 1, .weekday = 5, .hour = 0, .minute = 0, .second = 0};
    Tick(20);
    Step();
    EXPECT_EQ(Device().clock.hour, 13);
    EXPECT_EQ(Device().clock.minute, 59);
    EXPECT_EQ(Device().clock.second, 30);
    EXPECT_EQ(Device().clock.day, 31) << "the device's date did not turn with the PC's";
    EXPECT_EQ(Device().clock.year, 26);
    EXPECT_EQ(Device().clock.weekday, 4);
    PowerUp();
    Tick(20);
    Step();
    EXPECT_EQ(Device().clock.hour, 13) << "the device's clock keeps its time without power";
}

TEST_F(ParameterEditor, WeekdaysOfTheDevice) {
    const struct {
        uint8_t day, month, year, weekday;
    } cases[] = {{1, 1, 0, 6}, {29, 2, 0, 2}, {1, 3, 0, 3}, {31, 12, 99, 4}, {29, 12, 26, 2}, {1, 1, 24, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(ComputeWeekday(c.day, c.month, c.year), c.weekday)
            << int(c.day) << "." << int(c.month) << "." << int(c.year);
    }
}

TEST_F(ParameterEditor, ExtensionModulesToggleTheirBitsAndOkWritesTheSettings) {
    WriteImageAndPowerUp();
    OpenUtility(2);
    EXPECT_EQ(Row(0), " EXTENSION");
    Press(kKeyAlt);
    Press(kKeyUp);
    Press(kKeyAlt);
    Press(kKeyRight, 2);
    Press(kKeyAlt);
    Press(kKeyUp);
    Press(kKeyAlt);
    EXPECT_EQ(CellCode(3, 1), 151) << "A fitted shows inverse";
    EXPECT_EQ(CellCode(3, 4), 'B');
    EXPECT_EQ(Device().gbytDeviceSettings.extensionModules, 5);
    Press(kKeyOk);
    WaitOutNotice();
    EXPECT_EQ(ReadFile(ImagePath())[4], 5);
    EXPECT_EQ(Device().currentScreen, kUtilitiesMenu);
    EXPECT_EQ(Device().gbytItem, 2);
}

TEST_F(ParameterEditor, EscFromASettingOffersSaveAndExit) {
    WriteImageAndPowerUp();
    OpenUtility(3);
    Press(kKeyAlt);
    Press(kKeyUp);
    Press(kKeyAlt);
    EXPECT_EQ(Row(3), "    ON");
    Press(kKeyEsc);
    EXPECT_EQ(Screen(), "EDIT/SAVE & EXIT/EXIT");
    Press(kKeyDown, 2);
    Press(kKeyOk);  // EXIT discards
    EXPECT_EQ(Device().gbytDeviceSettings.backlight, 0);
    EXPECT_EQ(Device().currentScreen, kUtilitiesMenu);
    EXPECT_EQ(Device().gbytItem, 3);
}

TEST_F(ParameterEditor, ATimerInModeDChoosesWhichPresetItEdits) {
    SetLine(0, ContactToCoil(kRowT, 1, kTrigger, kRowT, 1));
    Program().timers[0] = {.flags = BlockFlag::kUsed, .timeBases = 0x10, .mode = 3, .preset1 = {}, .preset2 = {}};
    Program().timers[0].preset1.Set(20);
    Program().timers[0].preset2.Set(0x0130);
    WriteImageAndPowerUp();
    Press(kKeyDown, 2);
    Press(kKeyOk);
    Step();
    ASSERT_EQ(Device().gbytScreenType, kTimerType);
    EXPECT_EQ(Row(0).substr(0, 1), "D");
    EXPECT_EQ(Row(3), "S  |002.0|OF");
    gDevice.timerRuns[0].presetShown = 1;
    BindAndDrawFields();
    EXPECT_EQ(Row(3), "M:S|01:48|ON") << "preset 2 in minutes and seconds";
}

}  // namespace
}  // namespace devemu::testing
