// The device's packed program and the device image file, against values worked out by hand from the record layouts.
#include "core/device_image.h"

#include <gtest/gtest.h>

#include <QFile>

#include "core/ladder_program.h"
#include "platform/failure.h"
#include "support/ladder_builder.h"
#include "support/program_generator.h"
#include "support/temp_home.h"

namespace {

// The bytes are widened to int so that they compare with plain number lists and a mismatch prints
// as numbers. The range from offset to offset + count must lie inside the image.
std::vector<int> Bytes(const DeviceProgramImage& image, int offset, int count) {
    return {image.begin() + offset, image.begin() + offset + count};
}

// Packing reads the global program tables and decoding writes them back, so each test starts from
// a reset program. The tests change those tables, pack them in one byte order and compare bytes,
// or decode an image and look at the tables.
class DeviceImage : public testing::Test {
protected:
    void SetUp() override { ResetLadderProgram(); }
    TempHome home;
};

TEST_F(DeviceImage, NewProgram) {
    const DeviceProgramImage image = PackDeviceImage(false);
    // A ladder line takes 12 bytes, so the first 3000 bytes hold 250 lines, all of them empty
    // here.
    EXPECT_TRUE(std::all_of(image.begin(), image.begin() + 3000, [](Byte b) { return b == 128; }));
    EXPECT_TRUE(std::all_of(image.begin() + 3000, image.begin() + 3304, [](Byte b) { return b == 0; }));
    EXPECT_EQ(Bytes(image, ImageOffset::Analogs, 6), (std::vector<int>{8, 1, 1, 0, 128, 0}));
    // Compare records are 7 bytes long, so 7 * 15 is the start of the sixteenth one.
    EXPECT_EQ(Bytes(image, ImageOffset::Compares + 7 * 15, 7), (std::vector<int>{128, 1, 1, 0, 0, 0, 0}));
    EXPECT_TRUE(std::all_of(image.begin() + 3488, image.end(), [](Byte b) { return b == 0; }));
}

TEST_F(DeviceImage, ElementAndCoilNumbering) {
    EXPECT_EQ(ToDeviceElementIndex(OpenCode(ElementKind::I)), 0);
    EXPECT_EQ(ToDeviceElementIndex(114), 31);  // X normally closed
    EXPECT_EQ(ToDeviceElementIndex(kTimeSwitchClosed), 15);
    EXPECT_EQ(ToDeviceElementIndex(kJoiningLink), 133);
    EXPECT_EQ(ToDeviceElementIndex(200), 0);
    EXPECT_EQ(FromDeviceElementIndex(21), ClosedCode(ElementKind::M));
    EXPECT_EQ(FromDeviceElementIndex(40), 0);

    // The device numbers coil functions separately for each group of elements: Reset is 1 for T, 2
    // for C and 3 for M, U or X. The number alone is therefore ambiguous, and the way back needs
    // the element too.
    struct Case {
        CoilFunction function;
        ElementKind element;
        int device;
    };
    const std::vector<Case> cases{
        {CoilFunction::Trigger, ElementKind::T, 0}, {CoilFunction::Reset, ElementKind::T, 1},
        {CoilFunction::Count, ElementKind::C, 0},   {CoilFunction::Direction, ElementKind::C, 1},
        {CoilFunction::Reset, ElementKind::C, 2},   {CoilFunction::Direct, ElementKind::Q, 0},
        {CoilFunction::Pulse, ElementKind::M, 1},   {CoilFunction::Set, ElementKind::W, 2},
        {CoilFunction::Reset, ElementKind::U, 3},   {CoilFunction::Direct, ElementKind::X, 0},
        {CoilFunction::Reset, ElementKind::X, 3}};
    for (const Case& c : cases) {
        const Byte device = ToDeviceCoilFunction(Code(c.function), OpenCode(c.element));
        EXPECT_EQ(device, c.device) << Code(c.function);
        EXPECT_EQ(FromDeviceCoilFunction(device, ToDeviceElementIndex(OpenCode(c.element))), Code(c.function));
    }
    EXPECT_EQ(ToDeviceCoilFunction(Code(CoilFunction::None), kEmptyCell), 128);
}

TEST_F(DeviceImage, CellsTakeTheDeviceNumbering) {
    Load({Rung("/M64").And("X2").Coil("C3", CoilFunction::Direction)});
    const DeviceProgramImage image = PackDeviceImage(false);
    // The cells in order: 21 and 64 for /M64, 133 for the wire, 30 and 2 for X2, 133 for the wire,
    // two bytes of 133 for the link in the unused third contact, 133 for the wire, then 1 for
    // Direction, 12 for C and the operand 3.
    EXPECT_EQ(Bytes(image, 0, 12), (std::vector<int>{21, 64, 133, 30, 2, 133, 133, 133, 133, 1, 12, 3}));
}

TEST_F(DeviceImage, TwoPresetTimerSwapsItsValues) {
    auto& timer = gbytTimerParams[0];
    timer[TimerField::Mode] = 4;
    timer[TimerField::TimeBases] = 0x10;
    std::copy_n(std::array<Byte, 4>{0, 1, 0, 0}.begin(), 4, &timer[TimerField::Preset1]);  // 10.0 s
    std::copy_n(std::array<Byte, 4>{0, 1, 3, 0}.begin(), 4, &timer[TimerField::Preset2]);  // 01:30
    const DeviceProgramImage image = PackDeviceImage(true);
    // The second preset comes first: 01:30 is stored as 1 and 30, or 0x01 0x1E. Then follows 10.0
    // s as 100 tenths, or 0x00 0x64. The halves of the time base byte change places with them, so
    // 0x10 becomes 0x01.
    EXPECT_EQ(Bytes(image, ImageOffset::Timers, 7), (std::vector<int>{0, 0x01, 4, 0x01, 0x1E, 0x00, 0x64}));
}

TEST_F(DeviceImage, WideFieldsInBothByteOrders) {
    SetCounter(1, 99999, true);
    auto& clock = gbytTimeSwitchParams[0];
    clock[TimeSwitchField::OnHour] = 7;
    clock[TimeSwitchField::OnMinute] = 30;
    clock[TimeSwitchField::OffHour] = 18;
    clock[TimeSwitchField::OffMinute] = 5;
    const DeviceProgramImage little = PackDeviceImage(false);
    const DeviceProgramImage big = PackDeviceImage(true);
    // 99999 is 0x0001869F, so its low byte 0x9F comes first in one order and last in the other.
    // The leading 4 is a single byte and stays the same in both.
    EXPECT_EQ(Bytes(little, ImageOffset::Counters, 5), (std::vector<int>{4, 0x9F, 0x86, 0x01, 0x00}));
    EXPECT_EQ(Bytes(big, ImageOffset::Counters, 5), (std::vector<int>{4, 0x00, 0x01, 0x86, 0x9F}));
    EXPECT_EQ(Bytes(big, ImageOffset::TimeSwitches + 3, 4), (std::vector<int>{0x07, 0x1E, 0x12, 0x05}));
}

TEST_F(DeviceImage, MessageItemsCountFromZeroAndBlanksBecome128) {
    auto& text = gbytSoftMessageText[0];
    const std::array<Byte, 12> row{'`', 1, 1, 1, ' ', 'A', ' ', '`', 7, ' ', 1, ' '};
    std::ranges::copy(row, text.begin());
    const DeviceProgramImage image = PackDeviceImage(false);
    // Only the number in the first item is lowered, from 1 to 0. The 1 at position 10 belongs to
    // the item of type 7 and stays, and each blank becomes 128, inside an item as well as between
    // letters.
    EXPECT_EQ(Bytes(image, ImageOffset::Messages, 12),
              (std::vector<int>{96, 1, 0, 1, 128, 'A', 128, 96, 7, 128, 1, 128}));
    EXPECT_EQ(text[2], 1);  // the program's own table stays
}

TEST_F(DeviceImage, GeneratedProgramsComeBackFromTheImage) {
    for (const std::uint32_t seed : {7u, 8u, 9u}) {
        GenerateProgram(seed);
        for (auto& timer : gbytTimerParams) {
            // Timers outside modes 3 to 6 have these four bytes cleared before the snapshot, so
            // the round trip is not compared on values left there by the generator.
            if (timer[TimerField::Mode] < 3 || timer[TimerField::Mode] > 6) std::fill_n(&timer[7], 4, 0);
        }
        for (auto& compare : gbytCompareParams) {
            // A compare with a constant keeps only the low half of this byte, for example 0x35
            // becomes 0x05, again before the snapshot is taken.
            if (compare[0] & BlockFlag::WithConstant) compare[CompareField::Counters] &= 0x0F;
        }
        UpdateBlockUsage();
        const ProgramSnapshot before = TakeSnapshot();
        for (const bool big : {false, true}) {
            const DeviceProgramImage image = PackDeviceImage(big);
            // The cells are emptied first, so equal cells afterwards must come from the image. The
            // second pass packs what the first one decoded, and both are held against the same
            // snapshot.
            ClearLadderData();
            DecodeDeviceImage(image, big);
            const ProgramSnapshot after = TakeSnapshot();
            EXPECT_EQ(after.cells, before.cells) << seed;
            EXPECT_EQ(after.timers, before.timers) << seed;
            EXPECT_EQ(after.counters, before.counters) << seed;
            EXPECT_EQ(after.compares, before.compares) << seed;
            EXPECT_EQ(after.analogs, before.analogs) << seed;
            EXPECT_EQ(after.timeSwitches, before.timeSwitches) << seed;
            EXPECT_EQ(after.messages, before.messages) << seed;
        }
    }
}

TEST_F(DeviceImage, DecodingInheritsNothingFromThePreviousProgram) {
    const DeviceProgramImage image = PackDeviceImage(false);
    // The image was packed before this change, so decoding has to put the default back over 0x2E.
    gbytAnalogParams[3][AnalogField::Operands] = 0x2E;
    DecodeDeviceImage(image, false);
    EXPECT_EQ(gbytAnalogParams[3][AnalogField::Operands], 0x80);
}

TEST_F(DeviceImage, DamagedMessageIsRefusedWhole) {
    DeviceProgramImage image = PackDeviceImage(false);
    // A message row is 36 bytes long. The item mark 96 at byte 34 of the third row leaves only one
    // more byte, too few for an item with its type and number.
    image[ImageOffset::Messages + 36 * 2 + 34] = 96;
    image[ImageOffset::Messages + 36 * 2 + 35] = 2;
    image[0] = 22;  // would be Q1
    EXPECT_THROW(DecodeDeviceImage(image, false), Failure);
    // The changed first cell must not arrive either: a refused image leaves the ladder as it was,
    // even though the damage lies far behind the cells.
    EXPECT_EQ(gintLadderCells[0], kEmptyCell);
}

TEST_F(DeviceImage, FileKeepsWhatTheEmulatorStoredBeyondTheImage) {
    const QString path = home.File("pump.LAD");
    {
        // The inner block closes the file, so all 8164 bytes are on disk before the image is
        // written over its front.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(8164, '\x55'));
    }
    gintExtModules = {1, 0, 1};
    Load({Rung("I1").Coil("Q2")});
    BuildDeviceImage(false, path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    ASSERT_EQ(content.size(), 8164);
    // The modules are packed as bits: {1, 0, 1} gives 1 + 4 = 5 at byte 4 of the 16-byte header.
    // The first ladder cell follows at byte 16.
    EXPECT_EQ(content.left(16), QByteArray("\0\0\0\0\x05\0\0\0\0\0\0\0\0\0\0\0", 16));
    EXPECT_EQ(static_cast<Byte>(content[16]), 0);  // I1
    EXPECT_EQ(content.mid(4082), QByteArray(8164 - 4082, '\x55'));

    // Cells and modules are cleared so that the values checked below can come only from the file.
    ClearLadderData();
    gintExtModules = {0, 0, 0};
    ReadDeviceImageFile(path);
    EXPECT_EQ(gintExtModules, (std::array<std::int16_t, 3>{1, 0, 1}));
    EXPECT_EQ(gintLadderCells[CellIndex(0, 10)], OpenCode(ElementKind::Q));
}

TEST_F(DeviceImage, ShortImageFileChangesNothing) {
    const QString path = home.File("short.LAD");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4000, '\0'));
    file.close();
    Load({Rung("I1").Coil("Q2")});
    const auto before = gintLadderCells;
    EXPECT_THROW(ReadDeviceImageFile(path), Failure);
    EXPECT_EQ(gintLadderCells, before);
}

TEST(ByteSwap, WordsAndLongs) {
    EXPECT_EQ(SwapWord(0x1234), 0x3412);
    // The swapped word is 0x8000, which reads as -32768 because the result is a signed 16-bit
    // number.
    EXPECT_EQ(SwapWord(0x0080), -32768);
    EXPECT_EQ(SwapLong(0x12345678), 0x78563412);
    EXPECT_EQ(SwapLong(-1), -1);
    DeviceSettings settings{1, 2, 3, 4, 5, 6, 7, 8};
    // Without the flag the settings stay as they are; with it the first two bytes change places.
    SwapSettingsPassword(settings, false);
    EXPECT_EQ(settings[0], 1);
    SwapSettingsPassword(settings, true);
    EXPECT_EQ(settings[0], 2);
    EXPECT_EQ(settings[1], 1);
}

}  // namespace
