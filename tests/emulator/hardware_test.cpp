// What stands in for the hardware: the tick, the clock copy, the analog inputs, the image file's blocks, the
// paths of the files and "RET.LAD"'s primitives.
#include <cstring>
#include <string>

#include "device_fixture.h"
#include "emulator/screens.h"

namespace devemu::testing {
namespace {

class Hardware : public DeviceTest {};

TEST_F(Hardware, TwentyTicksMakeASecond) {
    WriteImageAndPowerUp();
    Device().gbytSecondsCountdown = 3;
    Tick(20);
    EXPECT_EQ(Device().gbytSecondFlag, 1);
    EXPECT_EQ(Device().gbytBlinkCount, 10);
    EXPECT_EQ(Device().gbytTenthsCount, 0);
    EXPECT_EQ(Device().gbytTickParity, 0);
    EXPECT_EQ(Device().gbytSecondsCountdown, 2);
}

TEST_F(Hardware, RunMillisecondsCountOnlyInRunAndAcrossTheWrap) {
    WriteImageAndPowerUp();
    Tick(10);
    EXPECT_EQ(Device().glngRunMillis, 0u);
    Device().gbytModeFlags |= ModeFlag::kRun;
    Tick();
    EXPECT_EQ(Device().glngRunMillis, 50u) << "the first tick in RUN adds only the time since the tick before";
    Device().gbytModeFlags = 0;
    TestClock::milliseconds = 0xFFFFFFF0u;
    TickCallback();
    Device().gbytModeFlags |= ModeFlag::kRun;
    TestClock::milliseconds = 0x20;
    TickCallback();
    EXPECT_EQ(Device().glngRunMillis, 50u + 0x30u) << "a wrap of the platform count adds the true difference";
}

TEST_F(Hardware, TheClockCopyTakesThePcsLocalTimeOnceASecond) {
    WriteImageAndPowerUp();
    const struct {
        HostTime now;
        uint8_t weekday, year;
    } cases[] = {
        {{.year = 2026, .month = 3, .day = 1, .weekday = 0, .hour = 1, .minute = 2, .second = 3}, 7, 26},
        {{.year = 2012, .month = 3, .day = 5, .weekday = 1, .hour = 1, .minute = 2, .second = 3}, 1, 12},
        {{.year = 2000, .month = 1, .day = 1, .weekday = 6, .hour = 23, .minute = 59, .second = 59}, 6, 0},
    };
    for (const auto& c : cases) {
        TestClock::now = c.now;
        CopyClock();
        EXPECT_NE(Device().clock.year, c.year) << "nothing before the second flag";
        Device().gbytSecondFlag = 1;
        CopyClock();
        EXPECT_EQ(Device().gbytSecondFlag, 0);
        EXPECT_EQ(Device().clock.weekday, c.weekday);
        EXPECT_EQ(Device().clock.year, c.year);
        EXPECT_EQ(Device().clock.hour, c.now.hour);
        EXPECT_EQ(Device().clock.day, c.now.day);
        Device().clock.year = 99;
    }
}

TEST_F(Hardware, AnalogValuesSwitchInputsSevenAndEightWithABand) {
    WriteImageAndPowerUp();
    SetAnalogPair(0, 149, 236);
    EXPECT_EQ(Device().gbytInputBytes[0], 0x80);
    SetAnalogPair(0, 150, 235);
    EXPECT_EQ(Device().gbytInputBytes[0], 0x80) << "inside the band the inputs keep their state";
    EXPECT_EQ(Device().gintAnalogValues[0], 150);
    EXPECT_EQ(Device().gintAnalogValues[1], 235);
    SetAnalogPair(2, 1023, 0);
    EXPECT_EQ(Device().gbytInputBytes[2], 0x40);
    EXPECT_EQ(Device().gintAnalogValues[4], 1023);
    SetAnalogPair(7, 1, 1);  // no such module
    SetInputByte(-1, 1);
    EXPECT_EQ(OutputByte(9), 0);
}

TEST_F(Hardware, AMissingImageFileIsCreatedAndAShortOneExtendedByTheModbusBlock) {
    PowerUp();
    std::vector<uint8_t> file = ReadFile(ImagePath());
    ASSERT_EQ(file.size(), 8164u) << "4096 zero bytes, then the corrected Modbus block written at 8148";
    EXPECT_EQ(file[8148 + 12], 1) << "slave ID 0 becomes 1";
    EXPECT_EQ(Device().gbytModbusSettings.baudIndex, 0);

    WriteImageFile();  // 4082 bytes over the 8164: the host never shortens the file
    file = ReadFile(ImagePath());
    file[8148 + 12] = 300 & 0xFF;
    file[8148 + 13] = 300 >> 8;
    WriteFile(ImagePath(), file);
    PowerUp();
    EXPECT_EQ(Device().gbytModbusSettings.slaveId.Get(), 1);
    file = ReadFile(ImagePath());
    EXPECT_EQ(file[8148 + 12] | file[8148 + 13] << 8, 1);
}

TEST_F(Hardware, PathsThatDoNotFitTouchNoFile) {
    const std::string tooLong(kPathBytes, 'a');
    const struct {
        const char* path;
        const char* image;
        const char* ret;
    } cases[] = {
        {nullptr, "", ""},
        {"", "", ""},
        {tooLong.c_str(), "", ""},
        {"PLAIN.LAD", "PLAIN.LAD", "RET.LAD"},
        {"/a/b/PROG.LAD", "/a/b/PROG.LAD", "/a/b/RET.LAD"},
    };
    for (const auto& c : cases) {
        SetImagePaths(c.path);
        EXPECT_STREQ(ImageFilePath(), c.image);
        EXPECT_STREQ(RetFilePath(), c.ret);
    }
    // A folder so long that "RET.LAD" does not fit beside the file: the image works, the counters are not kept.
    const std::string deep = "/" + std::string(kPathBytes - 8, 'd') + "/X";
    SetImagePaths(deep.c_str());
    EXPECT_STREQ(ImageFilePath(), deep.c_str());
    EXPECT_STREQ(RetFilePath(), "");
    SetImagePaths(nullptr);
    uint8_t area[16] = {7};
    EXPECT_EQ(ReadImageBlock(area, 0, sizeof area), 0);
    EXPECT_EQ(area[0], 7) << "an image file that cannot be opened leaves the area unchanged";
    EXPECT_EQ(WriteRetFile(area, 0, 16), 0);
}

TEST_F(Hardware, RetFilePrimitives) {
    const struct {
        std::vector<uint8_t> bytes;
        uint16_t sum;
    } sums[] = {{{}, 5}, {{97, 98, 99}, 299}, {std::vector<uint8_t>(64, 255), 16325}};
    for (const auto& c : sums) EXPECT_EQ(RetChecksum(c.bytes.data(), static_cast<int>(c.bytes.size())), c.sum);
    SetImagePaths(ImagePath().c_str());
    uint8_t buffer[4] = {1, 2, 3, 4};
    ReadRetFile(buffer, 0, 4);
    EXPECT_EQ(buffer[0], 1) << "a missing file leaves the buffer";
    WriteRetFile(buffer, 30, 4);
    const std::vector<uint8_t> file = ReadFile(RetPath());
    ASSERT_EQ(file.size(), 34u);
    EXPECT_EQ(file[0], 0);
    EXPECT_EQ(file[33], 4);
}

TEST_F(Hardware, LadderBytesOutsideTheLadderReadAsMarkers) {
    WriteImageAndPowerUp();
    Device().gbytDeviceProgram.ladder[2999] = 42;
    EXPECT_EQ(ReadLadderByte(2999), 42);
    EXPECT_EQ(ReadLadderByte(3000), 127);
    EXPECT_EQ(ReadLadderByte(-1), 127);
}

}  // namespace
}  // namespace devemu::testing
